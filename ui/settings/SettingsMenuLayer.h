#pragma once
// The layer over the settings page that draws the open drop-down menu of a
// settings row where that row's copy of it was measured (alarm sound,
// stop-after), or the Focus-sound menu beside its button, over a clear
// layer that closes the menus on a click anywhere else.

#include <functional>
#include <vector>

#include <QWidget>

#include "app/popover/PopoverState.h"
#include "ui/settings/SettingsDropDown.h"
#include "ui/settings/SettingsRowBuilder.h"

namespace bexo {

class SettingsMenuLayer final : public QWidget {
    Q_OBJECT
public:
    struct Input {
        const PopoverState* state = nullptr;
        const SettingsMenuFrames* frames = nullptr;
        // The position of the current Focus sound (0 to 2) and the page's height limit.
        int focusIndex = 0;
        double heightLimit = 600;
    };

    SettingsMenuLayer(std::function<void()> dismiss, QWidget* parent);

    // Shows what is open now; hides itself when nothing is.
    void refresh(const Input& input, const std::vector<SettingsRowBuilder::Choice>& alarm,
        const std::vector<SettingsRowBuilder::Choice>& stop, const std::vector<SettingsRowBuilder::Choice>& focus);
    QWidget* alarmMenu() const { return alarm_; }
    QWidget* stopMenu() const { return stop_; }
    QWidget* focusMenu() const { return focus_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent*) override { }

private:
    void clear();

    std::function<void()> dismiss_;
    QWidget* alarm_ = nullptr;
    QWidget* stop_ = nullptr;
    QWidget* focus_ = nullptr;
};

} // namespace bexo
