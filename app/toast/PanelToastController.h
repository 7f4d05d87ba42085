#pragma once
// Shows toasts in one panel, built on the first toast and reused: measured
// to its texts, 12 points under the top of the available area of the screen
// under the pointer, visible on the next turn of the main queue, dismissed
// 2.5 seconds plus the fade later, ordered out a fade after that. Every show
// bumps a generation; delayed steps of an older show do nothing.

#include <functional>
#include <memory>

#include "app/services/ToastController.h"
#include "app/toast/ToastPanel.h"
#include "platform/Scheduler.h"

namespace bexo {

class PanelToastController final : public ToastController {
public:
    using PanelFactory = std::function<std::unique_ptr<ToastPanel>(ToastModel&)>;

    // `reduceMotion` is read at every show.
    PanelToastController(std::shared_ptr<Scheduler> scheduler, PanelFactory makePanel, std::function<bool()> reduceMotion);
    ~PanelToastController() override;

    void show(const std::string& title, const std::string& detail) override;

    const ToastModel& model() const { return model_; }
    int generation() const { return generation_; }
    bool hasPanel() const { return panel_ != nullptr; }

    // Where the panel goes for a face of height `faceHeight` in `area`:
    // beside the banners' place where the desktop shows them at the top
    // centre.
    static ToastRect placement(const ToastRect& area, double faceHeight, bool bannersAtTopCentre = false);

    // The desktop shows its banners at the top centre (GNOME Shell).
    bool bannersAtTopCentre = false;

private:
    ToastPanel& ensurePanel();
    void dismiss(int token);

    std::shared_ptr<Scheduler> scheduler_;
    PanelFactory makePanel_;
    std::function<bool()> reduceMotion_;
    ToastModel model_;
    std::unique_ptr<ToastPanel> panel_;
    ScheduledWork showWork_;
    ScheduledWork hideWork_;
    ScheduledWork orderOutWork_;
    int generation_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
