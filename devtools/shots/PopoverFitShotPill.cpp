// The floating pill of the page set, in five states on a plain desktop
// colour: a focus run (folded and revealed, light and dark), a break and a
// timer that has just run out. Each is drawn from a throwaway model of its
// own and printed as a frame.

#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include "app/pill/PillState.h"
#include "core/text/TextLookup.h"
#include "ui/design/ThemeColors.h"
#include "ui/pill/PillView.h"
#include "devtools/shots/PopoverFitShot.h"
#include "ui/testkit/ShotImage.h"
#include "ui/testkit/ShotModel.h"

namespace bexo {

namespace {

// The desktop behind the pill, centred in it.
class PillBackdrop final : public QWidget {
public:
    PillBackdrop(QColor colour, const QLocale& locale)
        : colour_(colour)
    {
        setAttribute(Qt::WA_DontShowOnScreen);
        setLocale(locale);
        box_ = new QVBoxLayout(this);
        box_->setContentsMargins(0, 0, 0, 0);
        setFixedSize(PopoverFitShot::kPillWidth, PopoverFitShot::kPillHeight);
    }

    void hold(QWidget* pill) { box_->addWidget(pill, 0, Qt::AlignCenter); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), colour_);
    }

private:
    QColor colour_;
    QVBoxLayout* box_;
};

} // namespace

double PopoverFitShot::seedPill(ShotModel& shot, const std::string& variant, const std::string& language)
{
    TimerModel& model = *shot.model;
    if (variant == "break") {
        model.startPomodoro();
        model.skipPhase(model.focusedID.get());
        return 48;
    }
    if (variant == "timesup") {
        model.focused()->arm(60);
        model.storedTimers().persist();
        model.start(model.focusedID.get(), shotName("Eggs", language));
        return 61;
    }
    // "focus", "hover", "focus-dark" and any other variant.
    model.intention = shotName("Onboarding copy", language);
    model.startPomodoro();
    return 377;
}

void PopoverFitShot::writePill(const std::string& variant, const std::string& language, ShotOutput& output)
{
    const bool dark = variant.ends_with("-dark");
    const Appearance appearance = dark ? Appearance::dark : Appearance::light;
    ThemeColors::forceAppearance(appearance);
    TextTables::setCurrentLanguage(languageFromCode(language));

    ShotModel shot = ShotModel::make("bexo.pill.fit." + variant);
    TimerModel& model = *shot.model;
    // Stored in the throwaway suite only.
    model.settings().notificationsEnabled = false;
    model.settings().bexoTalks = false;
    model.settings().breakScreen = false;
    model.settings().confirmOnRelease = false;
    // Time moves once, then the model ticks.
    shot.advance(seedPill(shot, variant, language));

    PillState state;
    state.hovering = false;
    state.revealed = false;
    state.onDrag = [](bool) {};
    state.revealed = variant == "hover";

    PillBackdrop backdrop(ThemeColors::fromHex(dark ? 0x3A3F4A : 0xD9DEE6), QLocale(QString::fromStdString(language)));
    ThemeColors::setAppearance(&backdrop, appearance);
    auto* pill = new PillView(
        model, state, [] {}, [] {}, &backdrop);
    backdrop.hold(pill);
    backdrop.show();
    backdrop.layout()->activate();
    const auto png = ShotImage::png(backdrop, 2, false);
    if (!png) {
        output.failure("PILL SHOT FAILED " + variant);
        return;
    }
    output.frame("mac-pill-" + variant + "-" + language + ".png", *png);
}

} // namespace bexo
