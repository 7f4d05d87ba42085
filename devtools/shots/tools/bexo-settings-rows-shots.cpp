// Renders the settings pages built from rows: the Shortcuts page (idle,
// recording, a refused key, a taken key), the general sub-page (Linux lists
// nothing on the look sub-page: no notch and no phone to place a timer on),
// the Pomodoro tile and a sheet of the other rows with an open menu, light
// and dark:
//   bexo-settings-rows-shots <directory> <language>
// writes settings-<kind>[-dark]-<language>.png.

#include <cstdio>
#include <memory>
#include <string>

#include <QApplication>
#include <QLocale>
#include <QVBoxLayout>

#include "app/hotkeys/HotkeyController.h"
#include "app/hotkeys/HotkeyRecorder.h"
#include "app/services/AppNotificationCenter.h"
#include "app/services/LoginItemStore.h"
#include "app/settings/SettingsFrame.h"
#include "core/text/TextLookup.h"
#include "devtools/shots/ShotLaunch.h"
#include "devtools/shots/ShotOutput.h"
#include "devtools/shots/ShotToolStart.h"
#include "platform/AtomicFile.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/StillPicture.h"
#include "ui/popover/PopoverView.h"
#include "ui/settings/SettingsPageView.h"
#include "ui/settings/SettingsRowBuilder.h"
#include "ui/settings/SettingsRowDelegates.h"
#include "ui/testkit/ShotFrame.h"
#include "ui/testkit/ShotImage.h"
#include "ui/testkit/ShotModel.h"

using namespace bexo;

namespace {

struct Keys {
    MemoryHotkeys registrar;
    std::shared_ptr<HotkeyController> controller;
};

// The settings page on one sub-page, over hot keys that live in memory.
std::unique_ptr<QWidget> subPage(ShotModel& shot, Keys& keys, const std::string& kind)
{
    keys.controller
        = std::make_shared<HotkeyController>(shot.model->defaults(), keys.registrar, *AppNotificationCenter::shared());
    keys.controller->registerAll();
    PopoverView::Options options;
    options.still = std::make_shared<StillPicture>(StillPicture { .page = "settings-" + kind });
    options.startOnSettings = true;
    options.hotkeys = [controller = keys.controller] { return controller; };
    if (kind == "shortcuts-taken") {
        // Another action's keys: refused, so the row says they are taken.
        keys.controller->save(HotkeyAction::pomodoro, keys.controller->combo(HotkeyAction::open));
        keys.controller->registerAll();
    }
    auto view = std::make_unique<PopoverView>(shot.model, std::move(options));
    view->setPage(PopoverPage::settings);
    if (kind.starts_with("shortcuts")) view->setSettingsSub(SettingsSection::shortcuts);
    if (kind == "sub-general") view->setSettingsSub(SettingsSection::general);
    HotkeyRecorder* recorder = view->settingsPage() ? view->settingsPage()->recorder() : nullptr;
    if (recorder && kind == "shortcuts-recording") recorder->beginRecording(HotkeyAction::open);
    if (recorder && kind == "shortcuts-rejected") {
        recorder->beginRecording(HotkeyAction::toggle);
        recorder->handleRecorded(HotkeyAction::toggle, 38, HotkeyCombo::shift); // Shift-J
    }
    return view;
}

// The rows the sub-pages leave out, each as the row builder draws it: the
// Pomodoro tile of a band built with no skip set, the sound rows with the
// stop-after menu open, the accent, tray and place rows, the login
// warning and the footer.
std::unique_ptr<QWidget> rowsSheet(ShotModel& shot, const std::string& kind, PopoverState& state,
    SettingsHaptics& haptics, std::shared_ptr<SettingsRowState> rowState)
{
    auto sheet = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(sheet.get());
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(12);
    SettingsRowBuilder::Context context;
    context.model = shot.model;
    context.state = &state;
    context.haptics = &haptics;
    context.rowState = std::move(rowState);
    context.login.warning
        = [] { return std::optional<std::string>(LoginItemStore::approvalWarning()); };
    // The rows other pages lend: the footer's About entry among them.
    SettingsRowDelegates::fillIn(context.delegates, shot.model, &haptics, {});
    auto* builder = new SettingsRowBuilder(context);
    // The sheet owns the builder through a child object's lifetime.
    QObject::connect(sheet.get(), &QObject::destroyed, [builder] { delete builder; });
    const SettingsListing listing { false, true };
    if (kind == "pomodoro-tile") {
        for (const SettingsBand& band : SettingsCatalogue::bands(SettingsSection::pomodoro, {}, listing))
            column->addWidget(builder->settingsBand(band, sheet.get()));
        // A band of only the two break lengths: the wells, nothing under them.
        column->addWidget(
            builder->settingsPomodoroTile({ SettingsRowID::breakLength, SettingsRowID::longLength }, sheet.get()));
        return sheet;
    }
    state.stopMenu = true;
    for (const SettingsBand& band : SettingsCatalogue::bands(SettingsSection::sound, {}, listing))
        column->addWidget(builder->settingsBand(band, sheet.get()));
    // The running-timer place is left out: Linux never lists it (no notch, no phone).
    for (const SettingsRowID row :
        { SettingsRowID::accent, SettingsRowID::bar, SettingsRowID::loginWarning, SettingsRowID::quit })
        if (QWidget* view = builder->settingsRowView(row, sheet.get())) column->addWidget(view);
    return sheet;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ShotToolStart start = startShotTool("bexo-settings-rows-shots", argc, argv);
    if (start.exitStatus != 0) return start.exitStatus;
    const std::filesystem::path& directory = start.directory;
    const std::string& language = start.language;
    ShotOutput& output = ShotOutput::standard();
    ensureDirectory(directory, 0755);
    for (const std::string kind : { "shortcuts", "shortcuts-recording", "shortcuts-rejected", "shortcuts-taken",
             "sub-general", "pomodoro-tile", "rows" })
        for (const bool dark : { false, true }) {
            const Appearance appearance = dark ? Appearance::dark : Appearance::light;
            ThemeColors::forceAppearance(appearance);
            // The refused key shows its red outline, which reduced motion keeps still.
            DrawPreferences::force(DrawPreferences::Flag::reduceMotion,
                kind == "shortcuts-rejected" ? std::optional<bool>(true) : std::nullopt);
            ShotModel shot = ShotModel::make("bexo.settings.rows.shot." + language + "." + kind);
            Keys keys;
            PopoverState state;
            SettingsHaptics haptics([] { return false; }, nullptr, nullptr);
            auto rowState = std::make_shared<SettingsRowState>();
            rowState->alarmVolume = 0.48;
            rowState->alarmAutoStop = 300;
            auto view = kind == "pomodoro-tile" || kind == "rows"
                ? rowsSheet(shot, kind, state, haptics, rowState)
                : subPage(shot, keys, kind);
            ShotFrame frame(std::move(view), 360, appearance, QLocale(QString::fromStdString(language)));
            frame.settle();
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
