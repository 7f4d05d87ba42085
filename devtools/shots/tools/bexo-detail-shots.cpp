// Renders the Reminders, Keep awake, Quick timers and About pages of the
// settings, and the older card form of the two reminders, light and dark:
//   bexo-detail-shots <directory> <language>
// writes settings-<kind>[-dark]-<language>.png.

#include <cstdio>
#include <memory>
#include <string>

#include <QApplication>
#include <QLocale>
#include <QVBoxLayout>

#include "app/services/memory/MemoryNotificationService.h"
#include "app/services/memory/MemoryReminderScheduler.h"
#include "app/settings/MemorySyncSetup.h"
#include "app/updates/AppUpdater.h"
#include "core/presets/PresetStore.h"
#include "core/text/TextLookup.h"
#include "devtools/shots/ShotLaunch.h"
#include "devtools/shots/ShotOutput.h"
#include "devtools/shots/ShotToolStart.h"
#include "platform/AtomicFile.h"
#include "platform/linux/PackageManagedUpdater.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/StillPicture.h"
#include "ui/popover/PopoverView.h"
#include "ui/settings/ReminderRows.h"
#include "ui/settings/SettingsPageView.h"
#include "ui/testkit/ShotFrame.h"
#include "ui/testkit/ShotImage.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;

namespace {

// The cast is unchecked, so it holds only as long as ShotModel builds its model over the in-memory
// notification service.
MemoryNotificationService& centreOf(ShotModel& shot)
{
    return static_cast<MemoryNotificationService&>(shot.model->notifications());
}

// Relies in the same way on the model having the in-memory reminder scheduler.
MemoryReminderScheduler& remindersOf(ShotModel& shot)
{
    return static_cast<MemoryReminderScheduler&>(shot.model->reminders());
}

// The settings page on the sub-page a kind names, over a prepared model.
std::unique_ptr<QWidget> detailPage(ShotModel& shot, const std::string& kind, const std::string& language)
{
    // The kind steers everything below, by exact name for a single look and by prefix for a group.
    // A kind that matches no exact name, such as reminders-off, shows the model as it was made.
    PopoverView::Options options;
    options.still
        = std::make_shared<StillPicture>(StillPicture { .page = "settings-" + kind, .updater = shotAppUpdater() });
    options.startOnSettings = true;
    MemoryReminderScheduler& reminders = remindersOf(shot);
    if (kind == "reminders-water") {
        // A quiet nudge nobody can see: notifications are denied.
        reminders.water = true;
        reminders.waterInterval = 45;
        centreOf(shot).present(NotificationAuthorization::denied, std::nullopt);
        shot.model->water().setVolumeUnit(std::string("ml"));
        // A drink's name is the user's own text, so the language is chosen here by hand. The
        // second drink has no name, only an amount.
        shot.model->water().setDrinks({ Drink { Uuid::random(), language == "es" ? "Botella" : "Flask", 750 },
            Drink { Uuid::random(), "", 500 } });
    }
    if (kind == "reminders-eyes") {
        reminders.eyes = true;
        centreOf(shot).present(NotificationAuthorization::authorized, std::nullopt);
        // Ounces here and millilitres on the water page, so the set shows both units.
        shot.model->water().setVolumeUnit(std::string("oz"));
    }
    // Empties the list for this kind only; plain "timers" keeps the presets the model came with.
    if (kind == "timers-none") shot.model->presets().presets.set({});
    if (kind.starts_with("about")) shot.model->settings().showBexo = kind != "about-plain";
    auto view = std::make_unique<PopoverView>(shot.model, std::move(options));
    // The settings page is opened first and the sub-page chosen after it, which is also why
    // settingsPage is asked for only further down.
    view->setPage(PopoverPage::settings);
    if (kind.starts_with("reminders")) view->setSettingsSub(SettingsSection::reminders);
    if (kind == "keep-awake") view->setSettingsSub(SettingsSection::keepAwake);
    if (kind.starts_with("sync")) {
        // The page's set-up only remembers: nothing reaches a keyring or a server.
        static MemorySyncSetup setup;
        // The set-up is static, so it outlives this call and still holds what the previous sync
        // picture left. Clearing the line drops an earlier folderMissing before the new state is
        // filled in.
        setup.line = {};
        setup.stored = kind == "sync-webdav" ? "https://ana@cloud.example.org/remote.php/dav/files/ana/Bexo/"
            : kind == "sync-folder"          ? "/home/ana/Sync"
                                             : "";
        // 150 seconds is two and a half minutes. It is set for all three sync kinds, including
        // sync-off.
        setup.line.sinceLastSync = std::chrono::seconds(150);
        if (kind == "sync-folder") setup.line.trouble = SyncTrouble::folderMissing;
        // Registered before the sync sub-page is opened, so the page can find it.
        SyncSetup::setRunning(&setup);
        view->setSettingsSub(SettingsSection::sync);
    }
    if (kind.starts_with("timers")) view->setSettingsSub(SettingsSection::timers);
    // All about kinds open the same page, and only about-drawer passes true. Without a settings
    // page the step is skipped instead of following a null pointer.
    if (kind.starts_with("about") && view->settingsPage()) view->settingsPage()->openAbout(kind == "about-drawer");
    return view;
}

// The row builder's reminder cards: water on with its caution, eyes off.
std::unique_ptr<QWidget> reminderRows(ShotModel& shot)
{
    remindersOf(shot).water = true;
    centreOf(shot).present(NotificationAuthorization::authorized, std::nullopt);
    // The system allows notifications but the app's own switch is off, so the caution has a
    // different cause here than in reminders-water, where the system denies them.
    shot.model->settings().notificationsEnabled = false;
    auto sheet = std::make_unique<QWidget>();
    // Given the sheet as parent, the layout belongs to it, and addWidget hands the cards to the
    // sheet too. Whoever holds the returned pointer therefore owns them all, and nothing is
    // deleted by hand.
    auto* column = new QVBoxLayout(sheet.get());
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(12);
    column->addWidget(new ReminderRowCard(shot.model, ReminderRowCard::Kind::water, nullptr));
    column->addWidget(new ReminderRowCard(shot.model, ReminderRowCard::Kind::eyes, nullptr));
    return sheet;
}

} // namespace

// Draws thirteen kinds in two appearances, 26 pictures in all. Each gets its own model and frame,
// and one that fails is counted while the rest go on.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ShotToolStart start = startShotTool("bexo-detail-shots", argc, argv);
    if (start.exitStatus != 0) return start.exitStatus;
    const std::filesystem::path& directory = start.directory;
    const std::string& language = start.language;
    ShotOutput& output = ShotOutput::standard();
    // The owner may write to the folder; others may read and enter it.
    ensureDirectory(directory, 0755);
    // Linux has no self-updater: the drawer shows both controls off.
    shotAppUpdater() = AppUpdater::make(
        [](bool) { return std::make_unique<PackageManagedUpdater>(); }, [] { return Json::object(); }, nullptr);
    // The updater has to be in place before this loop, because detailPage reads it for each
    // picture.
    for (const std::string kind :
        { "reminders-off", "reminders-water", "reminders-eyes", "keep-awake", "sync-off", "sync-webdav", "sync-folder",
            "timers", "timers-none", "about-bexo", "about-plain", "about-drawer", "reminder-rows" })
        for (const bool dark : { false, true }) {
            const Appearance appearance = dark ? Appearance::dark : Appearance::light;
            ThemeColors::forceAppearance(appearance);
            // Declared before the frame and so destroyed after it, which keeps the model alive for
            // as long as the view inside the frame.
            ShotModel shot = ShotModel::make("bexo.detail.shot." + language + "." + kind);
            // "reminder-rows" is handled here because it has no settings page of its own; it would
            // not match the "reminders" prefix in detailPage either.
            auto view = kind == "reminder-rows" ? reminderRows(shot) : detailPage(shot, kind, language);
            ShotFrame frame(std::move(view), 360, appearance, QLocale(QString::fromStdString(language)));
            frame.settle();
            // The appearance comes before the language: about-drawer in dark and Spanish becomes
            // settings-about-drawer-dark-es.png.
            const std::string name = "settings-" + kind + (dark ? "-dark" : "");
            const auto png = ShotImage::png(frame, 2, true);
            if (!png) {
                output.failure("SHOT FAILED " + language + " " + name);
                continue;
            }
            output.writeFileOrFrame(directory / (name + "-" + language + ".png"), *png);
        }
    // Lets go of the shared updater while the application object still exists, instead of leaving
    // it to the end of the process. The frames that used it are gone by now.
    shotAppUpdater().reset();
    // One failed picture is enough for status 1, even when the others were written.
    return output.failures() > 0 ? 1 : 0;
}
