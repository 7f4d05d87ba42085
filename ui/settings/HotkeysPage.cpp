/*
 * Lists one row for each action in HotkeyRecorder::rows, in a form chosen once, at construction,
 * from the controller's route. In the command form each row also shows its command, and a button
 * below may add or remove the whole set in GNOME's shortcuts. The views are kept in rows_ in the
 * order shown, for an owner to refresh; the page does not refresh them itself. The controller must
 * outlive the page, because the rows and the button's handler hold on to it.
 */
#include "ui/settings/HotkeysPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/hotkeys/HotkeyController.h"
#include "app/hotkeys/HotkeyRoute.h"
#include "app/hotkeys/HotkeyRecorder.h"
#include "app/settings/SettingsRowTexts.h"
#include "app/settings/HotkeyRows.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/PillStyleButton.h"
#include "ui/controls/RowDivider.h"
#include "ui/controls/SettingsIcon.h"
#include "ui/controls/SectionBox.h"
#include "ui/hotkeys/GnomeCustomShortcuts.h"
#include "ui/settings/HotkeyRowView.h"

namespace bexo {

HotkeysPage::HotkeysPage(std::shared_ptr<TimerModel> model, HotkeyController& hotkeys, HotkeyRecorder& recorder,
    QWidget* parent)
    : QWidget(parent)
{
    setObjectName("shortcutsPage");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Where no way takes keys pressed in other apps, each row also gives the
    // command the desktop's own shortcut can run.
    const bool commands = hotkeys.route() == HotkeyRoute::desktopCommands;
    const std::string footer = commands
        ? settingsRowText("This desktop doesn't let apps take keys pressed in other apps. Add each row's command as "
                          "a shortcut in your desktop's keyboard settings.")
        : settingsRowText("They work from any app. Click one, then press the new keys.");
    auto* section = new SectionBox(std::nullopt, QString::fromStdString(footer), this);
    bool first = true;
    for (const HotkeyAction action : HotkeyRecorder::rows) {
        // A divider goes before each row but the first, so three rows get two and none hangs at
        // either end.
        if (!first) section->addRow(new RowDivider(36));
        first = false;
        auto* entry = new QWidget;
        auto* row = new QHBoxLayout(entry);
        row->setContentsMargins(0, 6, 0, 6);
        row->setSpacing(10);
        auto* iconHolder = new QWidget(entry);
        auto* iconBox = new QVBoxLayout(iconHolder);
        iconBox->setContentsMargins(0, 3, 0, 0);
        iconBox->addWidget(new SettingsIcon(HotkeyRows::symbol(action), DesignTokens::Swatches::paperCard));
        // Takes up the spare height, so the icon stays level with the title when a warning or a
        // command makes the row taller.
        iconBox->addStretch(1);
        row->addWidget(iconHolder, 0, Qt::AlignTop);
        auto* view = new HotkeyRowView(action, model, hotkeys, recorder, entry);
        if (commands) {
            auto* stack = new QVBoxLayout;
            stack->setContentsMargins(0, 0, 0, 0);
            stack->setSpacing(2);
            stack->addWidget(view);
            auto* command = new KitLabel(QString::fromStdString(HotkeyRoutes::command(action)),
                { DesignTokens::Fonts::text(12, DesignTokens::Weight::medium, DesignTokens::TextStyle::body),
                    DesignTokens::Swatches::inkSoft },
                entry);
            command->setObjectName("shortcutCommand");
            stack->addWidget(command);
            // The stack was made without a parent; adding it here hands it to the row's layout.
            row->addLayout(stack, 1);
        } else {
            row->addWidget(view, 1, Qt::AlignTop);
        }
        rows_.push_back(view);
        section->addRow(entry);
    }
    column->addWidget(section);
    // Tested in this order, so the desktop is looked at only in the command form, and GNOME's
    // shortcuts are asked for only on a desktop that takes them. An unset variable reads as an
    // empty string.
    if (commands && HotkeyRoutes::desktopTakesCustomShortcuts(qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString())
        && GnomeCustomShortcuts::available())
        addGnomeShortcutsButton(column, hotkeys);
}

void HotkeysPage::addGnomeShortcutsButton(QVBoxLayout* column, HotkeyController& hotkeys)
{
    // GNOME lets the app put the commands under their keys itself.
    const auto title = [] {
        return QString::fromStdString(GnomeCustomShortcuts::added() ? settingsRowText("Remove from GNOME's shortcuts")
                                                                    : settingsRowText("Add to GNOME's shortcuts"));
    };
    auto* button = new PillStyleButton(
        ButtonLabel::textOnly(title(), DesignTokens::Fonts::button(13)), PillLook::outline, this);
    button->setObjectName("gnomeShortcutsButton");
    // As wide as the page, as the settings' Quit pill.
    button->setFaceHeight(34);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* failure = new KitLabel(QString::fromStdString(settingsRowText("GNOME's shortcuts could not be changed.")),
        { DesignTokens::Fonts::text(12, DesignTokens::Weight::medium, DesignTokens::TextStyle::body), DesignTokens::Swatches::coral },
        this);
    failure->setObjectName("gnomeShortcutsFailure");
    failure->hide();
    column->addSpacing(8);
    column->addWidget(button);
    column->addWidget(failure);
    // title is copied because it is a local, while hotkeys is held by reference so that the click
    // uses the combinations set at that moment, not those from when the page was built.
    connect(button, &QAbstractButton::clicked, this, [this, button, failure, title, &hotkeys] {
        bool done = false;
        // The state is asked again instead of being read off the label, since it may have changed
        // elsewhere since the label was set.
        if (GnomeCustomShortcuts::added()) {
            done = GnomeCustomShortcuts::remove();
        } else {
            std::vector<GnomeCustomShortcuts::Entry> entries;
            for (const HotkeyAction action : HotkeyRecorder::rows) {
                const std::optional<HotkeyCombo> combo = hotkeys.combo(action);
                const std::optional<std::string> binding = combo ? GnomeCustomShortcuts::binding(*combo) : std::nullopt;
                // Leaves out an action without keys, or with keys that have no binding. If two of
                // five rows have none, three entries are added; if none has one, add() gets an
                // empty list.
                if (!binding) continue;
                entries.push_back({ action, "Bexo: " + HotkeyActions::title(action), HotkeyRoutes::command(action),
                    *binding });
            }
            done = GnomeCustomShortcuts::add(entries);
        }
        // Set both ways, so a later success takes away an earlier failure message.
        failure->setVisible(!done);
        // Runs after a failure too: the title then still names the action that remains to be done.
        button->setLabel(ButtonLabel::textOnly(title(), DesignTokens::Fonts::button(13)));
        button->updateGeometry();
    });
}

} // namespace bexo
