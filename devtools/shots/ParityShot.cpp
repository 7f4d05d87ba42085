// The parity set: each page hosted in a real top-level window off every
// screen, left to settle for a second in a local event loop, then grabbed
// and printed as a frame. No file is written.

#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

#include "app/popover/MenuOpeningChoice.h"
#include "core/text/TextLookup.h"
#include "devtools/shots/PopoverFitShot.h"
#include "devtools/shots/ParityShotPages.h"
#include "devtools/shots/PopoverShotView.h"
#include "devtools/shots/ShotLaunch.h"
#include "ui/design/ThemeColors.h"
#include "ui/journal/ParkThought.h"
#include "ui/onboarding/WelcomeFlow.h"
#include "ui/popover/PopoverView.h"
#include "ui/testkit/ShotImage.h"
#include "ui/testkit/ShotModel.h"

namespace bexo {

namespace {

constexpr int kHeight = 720;
constexpr int kSettleMilliseconds = 1000;

// The window's content: the light paper under the whole frame, the view on
// top of it at the popover's width.
class ParityWindow final : public QWidget {
public:
    ParityWindow(std::unique_ptr<QWidget> view, const QLocale& locale)
    {
        setWindowTitle(QStringLiteral("Bexo parity"));
        setLocale(locale);
        ThemeColors::setAppearance(this, Appearance::light);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, ThemeColors::color(DesignTokens::Swatches::paper, Appearance::light));
        setPalette(colours);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view.release(), 0, Qt::AlignTop);
        layout->addStretch(1);
        setFixedSize(PopoverFitShot::kWidth, kHeight);
    }
};

std::unique_ptr<QWidget> pageView(const ParityShotPage& page, const std::shared_ptr<TimerModel>& model)
{
    // The page's welcome step, settled, and its parked thought.
    StillPicture picture;
    picture.welcomeStep = page.welcomeStep;
    picture.welcomeAsks = page.welcomeStep == 7;
    picture.parkedThought = page.parkedThought;
    picture.updater = shotAppUpdater();
    if (page.kind) {
        PopoverShotPlan plan = PopoverShotPlan::of(*page.kind);
        plan.hidesDoneBy = false;
        plan.still = std::move(picture);
        return makePopoverShotView(model, plan);
    }
    // Without a kind the menu opens as the app's does, on its opening
    // choice; the shot's dictation is idle.
    PopoverView::Options options;
    options.onDismiss = [] {};
    options.onRelayout = [](double) {};
    options.onSettingsOpen = [](bool) {};
    options.dictating = [] { return false; };
    options.still = std::make_shared<StillPicture>(std::move(picture));
    auto view = std::make_unique<PopoverView>(model, std::move(options));
    view->setPage(MenuOpeningChoice::of(*model, false).page);
    return view;
}

void settle()
{
    QEventLoop loop;
    QTimer::singleShot(kSettleMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

void PopoverFitShot::writeParity(const std::string& language, ShotOutput& output)
{
    ThemeColors::forceAppearance(Appearance::light);
    TextTables::setCurrentLanguage(languageFromCode(language));
    for (const ParityShotPage& page : ParityShotPages::all()) {
        ShotModel shot = ShotModel::make("bexo.popover.parity." + page.name);
        ParityShotPages::prepare(shot);
        page.setUp(shot);

        ParityWindow window(pageView(page, shot.model), QLocale(QString::fromStdString(language)));
        window.move(-4000, -4000);
        window.show();
        settle();
        window.layout()->activate();
        const auto png = ShotImage::png(window, window.devicePixelRatioF(), true);
        // A page that yields no image is left out without a word.
        if (png) output.frame(page.imageName(language), *png);
        window.hide();
    }
}

} // namespace bexo
