#pragma once
// The drop-down pieces of the settings rows: the choice button that opens a
// menu (the current choice and a chevron on a paper capsule), one item of a
// menu (its title and a checkmark on the current one), a menu's column of
// items, and the in-row copy of an open menu that reports where it stands
// so the page can draw the real menu over it.

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "ui/controls/PressScaleButton.h"
#include "ui/settings/SettingsCard.h"

namespace bexo {

class SettingsChoiceButton final : public PressScaleButton {
    Q_OBJECT
public:
    SettingsChoiceButton(const QString& title, QWidget* parent = nullptr);
    QString title() const { return title_; }
    QSize sizeHint() const override;

protected:
    void paintContent(QPainter& painter, const QRectF& bounds) override;
    QPainterPath hitShape() const override;

private:
    QString title_;
};

class SettingsMenuItem final : public PressScaleButton {
    Q_OBJECT
public:
    // `focusLook`: the Focus-sound menu's tighter spacing.
    SettingsMenuItem(const QString& title, bool current, bool focusLook, QWidget* parent = nullptr);
    bool isCurrent() const { return current_; }
    QString title() const { return title_; }
    QSize sizeHint() const override;

protected:
    void paintContent(QPainter& painter, const QRectF& bounds) override;

private:
    QString title_;
    bool current_;
    bool focusLook_;
};

struct SettingsMenuChoice {
    QString title;
    bool current = false;
    std::function<void()> pick;
};

// A menu: its items in a column (spacing 4, 4 points above and below) on the
// paper colour in a rounded rectangle of radius 14.
class SettingsMenuPanel : public SettingsCard {
    Q_OBJECT
public:
    SettingsMenuPanel(const std::vector<SettingsMenuChoice>& choices, QWidget* parent = nullptr);
    const std::vector<SettingsMenuItem*>& items() const { return items_; }

private:
    std::vector<SettingsMenuItem*> items_;
};

// The copy of an open menu inside its row: it takes the menu's room, so the
// rows below move down, and tells where it stands in the page's
// coordinates. Once the page draws the menu there, the copy turns
// transparent and hidden from screen readers.
class SettingsMenuCopy final : public SettingsMenuPanel {
    Q_OBJECT
public:
    SettingsMenuCopy(std::string id, const std::vector<SettingsMenuChoice>& choices, bool drawnByPage,
        std::function<void(const std::string&, QWidget*)> report, QWidget* parent = nullptr);

    const std::string& menuId() const { return id_; }
    bool showsItself() const { return !drawnByPage_; }
    // The page measured the copy and draws the menu there now.
    void setDrawnByPage(bool drawn);
    // Tells the frame again (the page scrolled, the layout moved).
    void reportFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::string id_;
    bool drawnByPage_;
    std::function<void(const std::string&, QWidget*)> report_;
};

} // namespace bexo
