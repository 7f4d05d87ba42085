/*
 * Supplies the widget factories for the settings rows that are built outside the row builder.
 * `make` wraps the model, the haptics and the page's hooks in closures, and a row widget comes
 * into being only when its factory is called with a parent. `fillIn` builds the same set and
 * copies over just the factories the caller has not set, so a page can replace single rows and
 * keep the rest.
 */
#include "ui/settings/SettingsRowDelegates.h"

#include "ui/settings/AboutPage.h"
#include "ui/settings/KeepAwakeSettingsPage.h"
#include "ui/settings/QuickTimersSettingsPage.h"
#include "ui/settings/ReminderRows.h"

namespace bexo {

SettingsRowBuilder::Delegates SettingsRowDelegates::make(
    std::shared_ptr<TimerModel> model, SettingsHaptics* haptics, Page page)
{
    // The closures that use the model each hold a shared_ptr to it, so it lives as long as they
    // do. The haptics and commit pointers are copied raw and must still be valid when a factory
    // runs.
    SettingsRowBuilder::Delegates delegates;
    delegates.waterReminderRow = [model, haptics](QWidget* parent) -> QWidget* {
        return new ReminderRowCard(model, ReminderRowCard::Kind::water, haptics, parent);
    };
    delegates.eyesReminderRow = [model, haptics](QWidget* parent) -> QWidget* {
        return new ReminderRowCard(model, ReminderRowCard::Kind::eyes, haptics, parent);
    };
    delegates.presetsRow = [model, haptics, commit = page.commit](QWidget* parent) -> QWidget* {
        return new PresetFieldsRow(model, haptics, commit, parent);
    };
    delegates.aboutEntry = [open = page.openAbout](QWidget* parent) -> QWidget* {
        auto* entry = new AboutEntry(aboutVersion(), parent);
        // The entry is also the context of the connection, so the handler goes when the entry
        // does. `openAbout` may be empty, and calling an empty std::function throws.
        QObject::connect(entry, &QAbstractButton::clicked, entry, [open] {
            if (open) open();
        });
        return entry;
    };
    delegates.keepAwakeMinutesRow
        = [model, commit = page.commit](const std::string& title, Binding<int> minutes, QWidget* parent) -> QWidget* {
        return new KeepAwakeMinutesRow(QString::fromStdString(title), std::move(minutes), model, commit, parent);
    };
    return delegates;
}

void SettingsRowDelegates::fillIn(
    SettingsRowBuilder::Delegates& delegates, std::shared_ptr<TimerModel> model, SettingsHaptics* haptics, Page page)
{
    const SettingsRowBuilder::Delegates made = make(std::move(model), haptics, std::move(page));
    if (!delegates.waterReminderRow) delegates.waterReminderRow = made.waterReminderRow;
    if (!delegates.eyesReminderRow) delegates.eyesReminderRow = made.eyesReminderRow;
    if (!delegates.presetsRow) delegates.presetsRow = made.presetsRow;
    if (!delegates.aboutEntry) delegates.aboutEntry = made.aboutEntry;
    if (!delegates.keepAwakeMinutesRow) delegates.keepAwakeMinutesRow = made.keepAwakeMinutesRow;
}

} // namespace bexo
