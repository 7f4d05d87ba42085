// Renders the settings page in the states the page set does not cover, and
// the settings tiles and the home column's warning row, light and dark:
//   bexo-settings-shots <directory> <language>
// writes settings-<kind>[-dark]-<language>.png.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include "app/popover/PopoverTexts.h"
#include "app/services/LoginItemStore.h"
#include "app/services/memory/MemoryNotificationService.h"
#include "core/text/TextLookup.h"
#include "devtools/shots/ShotLaunch.h"
#include "devtools/shots/ShotOutput.h"
#include "devtools/shots/ShotToolStart.h"
#include "platform/AtomicFile.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/StillPicture.h"
#include "ui/popover/PopoverView.h"
#include "ui/settings/SettingsTiles.h"
#include "ui/settings/WarningRow.h"
#include "ui/testkit/ShotFrame.h"
#include "ui/testkit/ShotImage.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;

namespace {

// Both the blocked page's model and the sheet's WarningRow take this text, so the two pictures
// show the same warning.
constexpr const char* kDenied = NotificationService::kDeniedWarning;

// The cast is unchecked. It holds only while the shot's model is built on a
// MemoryNotificationService; with another service behind it, using the returned reference would be
// undefined behaviour.
MemoryNotificationService& centreOf(ShotModel& shot)
{
    return static_cast<MemoryNotificationService&>(shot.model->notifications());
}

// The settings page over a model the kind prepares.
std::unique_ptr<QWidget> settingsPage(ShotModel& shot, const std::string& kind)
{
    PopoverView::Options options;
    // main builds the file name from the same "settings-" + kind, so the still page and its
    // picture share a name.
    options.still = std::make_shared<StillPicture>(StillPicture { .page = "settings-" + kind });
    options.startOnSettings = true;
    if (kind == "login-warning")
        options.loginWarning = [] { return std::optional<std::string>(LoginItemStore::approvalWarning()); };
    if (kind == "no-replay") {
        // A finished timer blocks the intro.
        Timer::Restored done;
        // A timer of 300 seconds that ends at this very moment. The end is read from the shot's
        // own clock, not the system's, so it agrees with the time the model sees.
        done.id = Uuid::random();
        done.armed = 300;
        done.phase = TimerPhase::finished;
        done.runLength = 300;
        done.alarming = true;
        done.phaseEnd = shot.clock->now();
        auto timer = std::make_shared<Timer>(done);
        // The list is copied, extended and assigned back whole, which keeps the slots already
        // there. bindSlots comes after the assignment so that it runs with the new timer in the
        // list.
        TimerModel::Slots slots = shot.model->slots.get();
        slots.push_back(timer);
        shot.model->slots = slots;
        shot.model->bindSlots();
    }
    // A denied state travels with its warning text; the allowed kind below passes nullopt, so no
    // warning goes with it.
    if (kind == "blocked") centreOf(shot).present(NotificationAuthorization::denied, std::string(kDenied));
    if (kind == "allowed") {
        centreOf(shot).present(NotificationAuthorization::authorized, std::nullopt);
        shot.model->settings().ropeEnabled = true;
        shot.model->settings().bexoTalks = true;
    }
    // The sound page in each state of the Focus caption.
    const auto focusIs = [&](FocusPermission permission) {
        // The permission is captured by value because the reading is called after focusIs has
        // returned, when a reference to its parameter would dangle.
        shot.model->focusAccess().reading = [permission] { return FocusReading { permission, false }; };
    };
    if (kind == "sound-undecided") focusIs(FocusPermission::notDetermined);
    if (kind == "sound-denied") focusIs(FocusPermission::denied);
    if (kind == "sound-allowed") focusIs(FocusPermission::authorized);
    // The view is built only after the model is prepared, so its first layout already finds the
    // timer, permission or Focus reading of this kind. The options are moved from here and must
    // not be read afterwards.
    auto view = std::make_unique<PopoverView>(shot.model, std::move(options));
    view->setPage(PopoverPage::settings);
    // The prefix matches the three Focus kinds; the others stay on the main settings page.
    if (kind.starts_with("sound-")) view->setSettingsSub(SettingsSection::sound);
    return view;
}

// The notifications tile in its three states and a toggle tile, and the
// warning row, as the band pages and the home column show them.
std::unique_ptr<QWidget> tilesSheet(ShotModel& shot)
{
    auto sheet = std::make_unique<QWidget>();
    // The layout belongs to the sheet, and the widgets added to it become the sheet's children, so
    // the plain new calls below are freed along with the returned pointer.
    auto* column = new QVBoxLayout(sheet.get());
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(12);
    column->addWidget(new WarningRow(QString::fromStdString(popoverText(kDenied)), nullptr));
    const Tint accent = ThemeColors::accent(shot.model->settings().accent.get());
    auto* row = new QWidget;
    auto* pair = new QHBoxLayout(row);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(8);
    // Equal stretch gives both tiles half of the row, and the top alignment lets each keep its own
    // height instead of growing to match a taller neighbour.
    pair->addWidget(new NotificationsTile({ NotificationAuthorization::authorized, true, accent }, nullptr, nullptr), 1,
        Qt::AlignTop);
    pair->addWidget(
        new NotificationsTile({ NotificationAuthorization::denied, true, accent }, nullptr, nullptr), 1, Qt::AlignTop);
    column->addWidget(row);
    auto* second = new QWidget;
    auto* pair2 = new QHBoxLayout(second);
    pair2->setContentsMargins(0, 0, 0, 0);
    pair2->setSpacing(8);
    // Static, so the flag outlives this function: the tile bound to it is drawn later, from main.
    // The light and dark passes share the one flag.
    static bool on = true;
    pair2->addWidget(
        new NotificationsTile({ NotificationAuthorization::notDetermined, true, accent }, nullptr, nullptr), 1,
        Qt::AlignTop);
    pair2->addWidget(new ToggleTile(QString::fromUtf8("Start typed timers right away, even a long title here"),
                         Binding<bool>::over(on), accent, nullptr),
        1, Qt::AlignTop);
    column->addWidget(second);
    return sheet;
}

} // namespace

// A picture that cannot be made is reported and skipped, and the rest are still tried. The exit
// status is 1 if the output counted a failure, or the starter's own status if the start did not
// succeed.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ShotToolStart start = startShotTool("bexo-settings-shots", argc, argv);
    if (start.exitStatus != 0) return start.exitStatus;
    const std::filesystem::path& directory = start.directory;
    const std::string& language = start.language;
    ShotOutput& output = ShotOutput::standard();
    ensureDirectory(directory, 0755);
    // Each kind is a std::string so that the comparison with "tiles" below is by content; with a
    // plain character pointer it would compare addresses.
    for (const std::string kind : { "allowed", "no-replay", "login-warning", "blocked", "tiles", "sound-undecided",
             "sound-denied", "sound-allowed" })
        for (const bool dark : { false, true }) {
            const Appearance appearance = dark ? Appearance::dark : Appearance::light;
            // The appearance is forced before the model and the widgets exist, so whatever reads a
            // colour while being built gets the right one.
            ThemeColors::forceAppearance(appearance);
            ShotModel shot = ShotModel::make("bexo.settings.shot." + language + "." + kind);
            auto view = kind == "tiles" ? tilesSheet(shot) : settingsPage(shot, kind);
            // The frame takes over the view. It is declared after the shot and so destroyed before
            // it, which means the widgets go while the model they show is still there.
            ShotFrame frame(std::move(view), 360, appearance, QLocale(QString::fromStdString(language)));
            frame.settle();
            // The kind "blocked" in the dark pass with language "es" ends up as
            // settings-blocked-dark-es.png.
            const std::string name = "settings-" + kind + (dark ? "-dark" : "");
            const auto png = ShotImage::png(frame, 2, true);
            if (!png) {
                output.failure("SHOT FAILED " + language + " " + name);
                continue;
            }
            output.writeFileOrFrame(directory / (name + "-" + language + ".png"), *png);
        }
    return output.failures() > 0 ? 1 : 0;
}
