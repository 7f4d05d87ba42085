#include "app/pill/SoftPillTexts.h"

#include <mutex>

#include "app/cards/CardTexts.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

// Only the words the cards do not have: a key added here wins over every
// earlier table, so the cards' own words are left to them.
void registerSpanish()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            {
                { "Focus", "Enfoque" },
                { "Open Bexo", "Abrir Bexo" },
                { "Show timer controls", "Mostrar los controles del temporizador" },
                { "Hide until the next timer", "Ocultar hasta el próximo temporizador" },
            });
    });
}

} // namespace

std::string pillText(std::string_view english)
{
    registerSpanish();
    return cardText(english);
}

std::string pillText(std::string_view english, std::initializer_list<std::string> values)
{
    registerSpanish();
    return cardText(english, values);
}

} // namespace bexo
