#pragma once
// The first-run welcome flow inside the popover: nine short steps, one at a
// time, each with its art card, title and lede, its controls and a footer
// with Back, Next and the progress capsules; Skip (Escape) over the top
// right. The popover shows it in place of its pages while the onboarding
// notes' `showsWelcomeCard()` holds. Built fresh each time the popover inserts it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "app/onboarding/OnboardingFlow.h"
#include "core/foundation/Signal.h"
#include "ui/onboarding/OnboardingParts.h"
#include "ui/settings/MainSettingsPage.h"

class QVBoxLayout;

namespace bexo {

class SkipPill;
class TimerModel;
struct StillPicture;

class WelcomeFlow final : public QWidget {
    Q_OBJECT
public:
    struct Hooks {
        LoginRowSource login;
        // Drawn as a still picture (its welcome step, settled); none: the
        // one the parent is drawn in, if any.
        std::shared_ptr<const StillPicture> still;
        // Asks the host popover to measure its content again.
        std::function<void()> onRelayout;
        std::function<void()> openNotificationSettings;
        // The locale of amounts (and of ounces when the log has no unit).
        std::string locale;
    };

    WelcomeFlow(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent = nullptr);
    ~WelcomeFlow() override;

    OnboardingFlow& flow() { return *flow_; }
    // Builds the current step now rather than on the next turn of the queue.
    void rebuildNow();
    QWidget* skipButton() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void scheduleRebuild();
    void placeSkip();
    // Whether changes may move at all: shown, and not in a still picture
    // of a welcome step.
    bool moves() const;
    const StillPicture* stillPicture() const;

    std::shared_ptr<TimerModel> model_;
    Hooks hooks_;
    std::unique_ptr<OnboardingFlow> flow_;
    QVBoxLayout* column_;
    QWidget* content_ = nullptr;
    SkipPill* skip_ = nullptr;
    bool rebuildQueued_ = false;
    bool appeared_ = false;
    // What the content on show was built from, for moving on from it.
    std::optional<int> builtStep_;
    std::optional<OnboardingFrame> builtFrame_;
    std::optional<OnboardingArtCard::Look> builtArt_;
    std::optional<OnboardingWater> builtWater_;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace bexo
