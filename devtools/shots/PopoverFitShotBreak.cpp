// The break screens of the page set: the Pomodoro handoff screen of each
// phase with fixed copy and colours, drawn without a model.

#include <QLocale>

#include "app/reminders/BreakScreenCopy.h"
#include "core/design/Accent.h"
#include "core/text/TextLookup.h"
#include "ui/screens/BreakScreenView.h"
#include "devtools/shots/PopoverFitShot.h"
#include "ui/testkit/ShotImage.h"

namespace bexo {

namespace {

std::string breakStill(PomodoroPhase phase)
{
    switch (phase) {
    case PomodoroPhase::work:
        return "bexo-work";
    case PomodoroPhase::shortBreak:
        return "bexo-break";
    case PomodoroPhase::longBreak:
        return "bexo-long-break";
    }
    return "bexo-break";
}

// Sets a language for as long as it lives.
class LanguageScope {
public:
    explicit LanguageScope(TextLanguage language)
        : saved_(TextTables::currentLanguage())
    {
        TextTables::setCurrentLanguage(language);
    }
    ~LanguageScope() { TextTables::setCurrentLanguage(saved_); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    TextLanguage saved_;
};

} // namespace

BreakScreenContent PopoverFitShot::breakContent(PomodoroPhase phase)
{
    // The headline and the phase label are the app's own copy, in the app's
    // language whatever the shot's.
    const LanguageScope app(languageFromEnvironment());
    BreakScreenContent content;
    content.phase = phase;
    content.line = BreakScreenCopy::line(phase);
    content.ink = accentSoftCoral() ? 0x2B2320 : 0x3B0F0A;
    content.showsBexo = true;
    content.still = breakStill(phase);
    content.nextLabel = BreakScreenCopy::nextLabel(phase, 25, 5, 15);
    content.moreTime = BreakScreenCopy::moreTime(phase);
    if (content.moreTime) content.timeLeft = BreakScreenCopy::timeLeft(phase == PomodoroPhase::longBreak ? 900 : 300);
    return content;
}

void PopoverFitShot::writeBreak(PomodoroPhase phase, const std::string& language, ShotOutput& output)
{
    const std::string name = std::string(toText(phase));
    // The texts the view looks up itself follow the shot's language; the
    // appearance is the one the page set left.
    const LanguageScope shot(languageFromCode(language));
    BreakScreenView view(breakContent(phase), [] {});
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.setLocale(QLocale(QString::fromStdString(language)));
    view.setFixedSize(kBreakWidth, kBreakHeight);
    view.show();
    const auto png = ShotImage::png(view, 1, false);
    if (!png) {
        output.failure("BREAK SHOT FAILED " + name);
        return;
    }
    output.frame("mac-break-" + name + "-" + language + ".png", *png);
}

} // namespace bexo
