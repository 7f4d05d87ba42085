#include "ui/accessibility/AccessibleAnnouncer.h"

#include <QAccessible>
#include <QWidget>

#include "app/services/AssistiveSettings.h"
#include "ui/accessibility/ScreenReaderStatus.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/design/DesktopPortal.h"
#include "ui/design/DrawPreferences.h"

namespace bexo {

AccessibleAnnouncer::AccessibleAnnouncer() = default;
AccessibleAnnouncer::~AccessibleAnnouncer() = default;

void AccessibleAnnouncer::announce(const std::string& text, int)
{
    // Without a screen reader nobody listens; building the label costs.
    if (!QAccessible::isActive()) return;
    if (!note_) {
        note_ = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        note_->setAttribute(Qt::WA_DontShowOnScreen);
        KitAccessibility::setRole(note_.get(), QAccessible::Notification);
    }
    // Hidden first, so that each announcement is a new showing.
    note_->hide();
    note_->setAccessibleName(QString::fromStdString(text));
    note_->show();
}

void DesktopAssistiveSettings::install()
{
    AssistiveSettings::reader() = [] {
        AssistiveSettings settings;
        settings.reduceMotion = DrawPreferences::reduceMotion(nullptr);
        settings.screenReader = ScreenReaderStatus::shared().enabled();
        return settings;
    };
    ScreenReaderStatus::shared().follow();
    DesktopPortal::shared().follow();
}

} // namespace bexo
