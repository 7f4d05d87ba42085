#pragma once
// The what's-new sheet on the popover's home page: the eyebrow and title
// beside the mascot, one row per change (what it was, what it is now, a
// line of explanation), then "Open settings" and "Got it" (Return). It
// holds no state: what it lists follows the model's flags, and it rebuilds
// when they or the show-mascot setting change.

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "app/onboarding/WhatsNewContent.h"
#include "core/foundation/Signal.h"

class QVBoxLayout;

namespace bexo {

class TimerModel;

class WhatsNew final : public QWidget {
    Q_OBJECT
public:
    // `hasNotch`: a notch display shows the timer, so the floating timer
    // is not news (never on Linux).
    WhatsNew(std::shared_ptr<TimerModel> model, std::function<void()> onSettings, std::function<void()> onDone,
        bool hasNotch = false, QWidget* parent = nullptr);
    ~WhatsNew() override;

    int rowCount() const { return rows_; }
    // The list for the model's flags now.
    std::vector<WhatsNewItem> items() const;

private:
    void rebuild();
    void scheduleRebuild();

    std::shared_ptr<TimerModel> model_;
    std::function<void()> onSettings_;
    std::function<void()> onDone_;
    bool hasNotch_;
    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
    int rows_ = 0;
    bool queued_ = false;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
