#pragma once
// About and updates, shown inside the settings page under its header (Back
// and "About") in place of its scroll: the updates drawer (when the process
// has an updater) and the card with the app's name and version, on the
// mascot's cloud or plain. Also the About entry row that opens it.

#include <functional>
#include <memory>
#include <string>

#include <QWidget>

#include "ui/controls/PressScaleButton.h"
#include "ui/controls/Tint.h"

namespace bexo {

class AppUpdater;
class KitLabel;
class TileSwitch;
class TimerModel;

// The row that opens About: the mascot's head, "Bexo" over the version and
// a chevron, on a card-paper card.
class AboutEntry : public PressScaleButton {
    Q_OBJECT
public:
    AboutEntry(std::string version, QWidget* parent = nullptr);

    QSize sizeHint() const override { return { 320, 52 }; }

protected:
    void paintContent(QPainter& painter, const QRectF& bounds) override;
    QPainterPath hitShape() const override;

private:
    QString version_;
};

// The mascot card: the mascot at the bottom left, the cloud with the name
// and version at the top right.
class AboutBexoTile : public QWidget {
    Q_OBJECT
public:
    AboutBexoTile(std::string version, QWidget* parent = nullptr);
    static constexpr int kHeight = 220;
    static constexpr double kCloudWidth = 156;
    static constexpr double kCloudHeight = 156.0 * 362.0 / 599.0;
    QString cloudText() const;
    QSize sizeHint() const override { return { 320, kHeight }; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString version_;
};

// The plain card: "Bexo" over the version.
class AboutPlainTile : public QWidget {
    Q_OBJECT
public:
    AboutPlainTile(std::string version, QWidget* parent = nullptr);
};

class CheckForUpdatesButton : public QAbstractButton {
    Q_OBJECT
public:
    CheckForUpdatesButton(std::shared_ptr<AppUpdater> updater, QWidget* parent = nullptr);
    void refresh();
    QSize sizeHint() const override { return { 300, 48 }; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::shared_ptr<AppUpdater> updater_;
};

class InstallUpdatesToggle : public QAbstractButton {
    Q_OBJECT
public:
    InstallUpdatesToggle(std::shared_ptr<AppUpdater> updater, Tint accent, QWidget* parent = nullptr);
    void refresh();
    bool available() const;
    TileSwitch* tileSwitch() const { return switch_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::shared_ptr<AppUpdater> updater_;
    KitLabel* title_ = nullptr;
    TileSwitch* switch_ = nullptr;
};

// The updates drawer: a header with the summary (while closed) and a
// chevron; open, the check button and the install switch below it.
class UpdatesDrawer : public QWidget {
    Q_OBJECT
public:
    UpdatesDrawer(std::shared_ptr<AppUpdater> updater, bool* isOpen, Tint accent, std::function<void()> onRelayout,
        QWidget* parent = nullptr);
    ~UpdatesDrawer() override;

    bool isOpen() const { return isOpen_ && *isOpen_; }
    void toggle();
    QString summary() const;
    QAbstractButton* header() const { return header_; }
    CheckForUpdatesButton* checkButton() const { return check_; }
    InstallUpdatesToggle* installToggle() const { return install_; }

private:
    void refresh();

    std::shared_ptr<AppUpdater> updater_;
    bool* isOpen_;
    Tint accent_;
    std::function<void()> onRelayout_;
    QAbstractButton* header_ = nullptr;
    QWidget* body_ = nullptr;
    CheckForUpdatesButton* check_ = nullptr;
    InstallUpdatesToggle* install_ = nullptr;
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

// The About body: the drawer (when there is an updater) over the card.
class AboutBody : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        std::shared_ptr<AppUpdater> updater; // none: no drawer
        bool* drawerOpen = nullptr;
        std::function<void()> relayout;
    };
    AboutBody(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent = nullptr);

    UpdatesDrawer* drawer() const { return drawer_; }
    QWidget* card() const { return card_; }

private:
    UpdatesDrawer* drawer_ = nullptr;
    QWidget* card_ = nullptr;
};

// The version About shows: the build information's version text, or empty.
std::string aboutVersion();

} // namespace bexo
