#include "app/onboarding/WhatsNewContent.h"

#include <mutex>

#include "app/model/TimerModel.h"
#include "app/text/MacText.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

// The redesign list, the eyebrow, the title and the buttons are in the
// app's text tables.
std::string appText(std::string_view english)
{
    static std::once_flag once;
    std::call_once(once, [] {
        TextTables::add(TextLanguage::spanish,
            {
                { "What's new", "Novedades" },
                { "New look.\nSame Bexo.", "Nuevo aspecto.\nEl mismo Bexo." },
                { "Open settings", "Abrir ajustes" },
                { "Got it", "Entendido" },
                { "Two pages", "Dos páginas" },
                { "One screen.", "Una pantalla." },
                { "Pomodoro on top, timers below.", "El Pomodoro arriba, los temporizadores abajo." },
                { "Timer length", "Duración" },
                { "A dial.", "Un dial." },
                { "Drag or scroll, down to 15 seconds. Click the time to type.",
                    "Arrastra o desplaza, hasta 15 segundos. Haz clic en la hora para escribirla." },
                { "Settings", "Ajustes" },
                { "Simpler.", "Más sencillos." },
                { "The gear, bottom right.", "El engranaje, abajo a la derecha." },
                { "Today strip", "Franja de hoy" },
                { "Journal.", "Diario." },
                { "Your week at a glance. Bottom right, by the gear.",
                    "Tu semana de un vistazo. Abajo a la derecha, junto al engranaje." },
                { "Accent colour", "Color de acento" },
                { "Coral only.", "Solo coral." },
                { "Colours now mean phases: coral focus, mint break, lavender long break.",
                    "Ahora los colores son fases: coral el foco, menta el descanso, lavanda el descanso largo." },
                { "New", "Nuevo" },
                { "Floating timer.", "Temporizador flotante." },
                { "Drag it anywhere. Hover to pause.", "Arrástralo a donde quieras. Pasa el puntero para pausar." },
            });
    });
    return localized(english);
}

} // namespace

std::vector<WhatsNewItem> WhatsNewContent::items(bool softSeen, bool hasNotch)
{
    if (softSeen) {
        const auto m = [](std::string_view english) { return MacText::t(english); };
        return {
            { m("Water"), m("One click."), m("Log a glass, or add your own bottle in Settings.") },
            { m("Focus"), m("Park a thought."), m("Type one line while you focus. It waits in the Journal.") },
            { m("Time\u2019s up"), m("+5 min."), m("For a longer break, or a timer that needs a bit more.") },
        };
    }
    std::vector<WhatsNewItem> list {
        { appText("Two pages"), appText("One screen."), appText("Pomodoro on top, timers below.") },
        { appText("Timer length"), appText("A dial."),
            appText("Drag or scroll, down to 15 seconds. Click the time to type.") },
        { appText("Settings"), appText("Simpler."), appText("The gear, bottom right.") },
        { appText("Today strip"), appText("Journal."), appText("Your week at a glance. Bottom right, by the gear.") },
        { appText("Accent colour"), appText("Coral only."),
            appText("Colours now mean phases: coral focus, mint break, lavender long break.") },
    };
    if (!hasNotch)
        list.push_back({ appText("New"), appText("Floating timer."), appText("Drag it anywhere. Hover to pause.") });
    return list;
}

std::string WhatsNewContent::title(bool softSeen)
{
    return softSeen ? MacText::t("New in 0.2.1.") : appText("New look.\nSame Bexo.");
}

std::string WhatsNewContent::eyebrow()
{
    return appText("What's new");
}

std::string WhatsNewContent::openSettings()
{
    return appText("Open settings");
}

std::string WhatsNewContent::gotIt()
{
    return appText("Got it") + "  \u21B5";
}

void WhatsNewContent::dismiss(TimerModel& model)
{
    model.whatsNewSoftSeen = true;
    model.whatsNew021Seen = true;
    model.welcomeV2Seen = true;
}

} // namespace bexo
