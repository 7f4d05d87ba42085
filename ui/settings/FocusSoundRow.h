#pragma once
// The Focus-sound row of the row builder: "During Do Not Disturb" with a menu button
// showing the current Focus sound (its frame tells the page where to open
// the menu), then the caption that says whether the app may read the Focus
// state, with its Allow or Open link. The menu itself is drawn over the page.

#include <functional>
#include <memory>

#include <QWidget>

#include "app/focus/FocusGate.h"
#include "app/focus/FocusSound.h"
#include "ui/controls/PressScaleButton.h"

namespace bexo {

class TimerModel;

class FocusMenuButton final : public PressScaleButton {
    Q_OBJECT
public:
    FocusMenuButton(const QString& title, QWidget* parent = nullptr);
    QString title() const { return title_; }
    QSize sizeHint() const override;
    std::function<void(QWidget*)> moved;

protected:
    QPainterPath hitShape() const override;
    void paintContent(QPainter& painter, const QRectF& bounds) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString title_;
};

// "Bexo can't see Do Not Disturb yet. Allow" and the like; nothing once allowed.
class FocusCaptionView final : public QWidget {
    Q_OBJECT
public:
    FocusCaptionView(std::shared_ptr<TimerModel> model, FocusPermission permission,
        std::function<void(std::function<void(FocusPermission)>)> requestFocus, std::function<void()> openSettings,
        QWidget* parent = nullptr);
    void show(FocusPermission permission);
    QAbstractButton* link() const { return link_; }

private:
    std::shared_ptr<TimerModel> model_;
    std::function<void(std::function<void(FocusPermission)>)> requestFocus_;
    std::function<void()> openSettings_;
    QWidget* line_ = nullptr;
    QAbstractButton* link_ = nullptr;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class FocusSoundRow final : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> toggleMenu;
        // The menu button moved: where it stands now.
        std::function<void(QWidget*)> pillMoved;
        std::function<void(std::function<void(FocusPermission)>)> requestFocus;
        std::function<void()> openFocusSettings;
        std::function<void()> rebuild;
    };
    // `current`: the choice the menu button shows.
    FocusSoundRow(std::shared_ptr<TimerModel> model, FocusSound current, Hooks hooks, QWidget* parent = nullptr);
    FocusMenuButton* button() const { return button_; }
    FocusCaptionView* caption() const { return caption_; }

private:
    FocusMenuButton* button_;
    FocusCaptionView* caption_;
};

} // namespace bexo
