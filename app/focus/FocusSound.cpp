/*
 * Gives the label of a focus sound setting, looked up through localized on each call.
 */
#include "app/focus/FocusSound.h"

#include "core/text/TextLookup.h"

namespace bexo {

std::string title(FocusSound value)
{
    switch (value) {
    case FocusSound::ring:
        return localized("Ring");
    case FocusSound::playOnce:
        return localized("Play once");
    case FocusSound::silent:
        return localized("Silent");
    }
    return {};
}

} // namespace bexo
