/*
 * Lays out the Shortcuts page as one section with an icon and a recording row for each entry of
 * `ShortcutRecorder::rows`, in that order. The page only arranges: every row view gets the same
 * model, hotkey controller and recorder and works with them itself.
 */
#include "ui/settings/ShortcutsPage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/hotkeys/ShortcutRecorder.h"
#include "app/settings/SettingsRowTexts.h"
#include "app/settings/ShortcutRows.h"
#include "ui/controls/SoftRowDivider.h"
#include "ui/controls/SoftSettingsIcon.h"
#include "ui/controls/SoftSettingsSection.h"
#include "ui/settings/ShortcutRowView.h"

namespace bexo {

ShortcutsPage::ShortcutsPage(std::shared_ptr<TimerModel> model, HotkeyController& hotkeys, ShortcutRecorder& recorder,
    QWidget* parent)
    : QWidget(parent)
{
    setObjectName("shortcutsPage");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* section = new SoftSettingsSection(std::nullopt,
        QString::fromStdString(settingsRowText("They work from any app. Click one, then press the new keys.")), this);
    bool first = true;
    for (const HotkeyAction action : ShortcutRecorder::rows) {
        // A divider goes before each row but the first, so three rows get two dividers and none
        // trails at the end.
        if (!first) section->addRow(new SoftRowDivider(36));
        first = false;
        auto* entry = new QWidget;
        auto* row = new QHBoxLayout(entry);
        row->setContentsMargins(0, 6, 0, 6);
        row->setSpacing(10);
        auto* iconHolder = new QWidget(entry);
        auto* iconBox = new QVBoxLayout(iconHolder);
        // The small top margin and the stretch below hold the icon near the first line when the
        // row view grows taller.
        iconBox->setContentsMargins(0, 3, 0, 0);
        iconBox->addWidget(new SoftSettingsIcon(ShortcutRows::symbol(action), BexoSoft::Swatches::paperCard));
        iconBox->addStretch(1);
        row->addWidget(iconHolder, 0, Qt::AlignTop);
        auto* view = new ShortcutRowView(action, model, hotkeys, recorder, entry);
        row->addWidget(view, 1, Qt::AlignTop);
        // Plain pointers for `rows()`; Qt's parent chain owns the views.
        rows_.push_back(view);
        section->addRow(entry);
    }
    column->addWidget(section);
}

} // namespace bexo
