#include "app/tray/StatusItemChoice.h"

namespace bexo {

StatusItemChoice StatusItemChoice::of(StatusChipSetting setting, bool trayEmbeds)
{
    switch (setting) {
    case StatusChipSetting::always:
        return { false, true };
    case StatusChipSetting::never:
        return { true, false };
    case StatusChipSetting::automatic:
        break;
    }
    // The icon stays offered, so that a tray that starts later takes it.
    return { true, !trayEmbeds };
}

} // namespace bexo
