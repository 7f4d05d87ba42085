/*
 * Draws the welcome flow as one column that is thrown away and built again from the flow's current
 * frame whenever the flow or a watched model value changes. Buttons and shortcuts only call the
 * flow; its change signal then queues the rebuild for the next turn of the event loop. The Skip
 * pill is the exception: it is made once, floats above the column and is only shown, hidden and
 * moved. The flow has to exist before the subscriptions are made and the first rebuild runs.
 */
#include "ui/onboarding/MacOnboarding.h"

#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/model/TimerModel.h"
#include "app/onboarding/MacOnbText.h"
#include "ui/controls/SoftIconButton.h"
#include "ui/controls/SoftPillButton.h"
#include "ui/design/SoftEnvironment.h"
#include "ui/onboarding/OnboardingParts.h"
#include "ui/onboarding/OnboardingStepAreas.h"
#include "ui/pomodoro/SoftPomodoroIdle.h"

namespace bexo {

namespace {

using C = BexoSoft::Swatches;
using F = BexoSoft::Fonts;
using W = BexoSoft::Weight;
using T = BexoSoft::TextStyle;

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// Both are static, so they apply to every instance. shotStep is read once, in the constructor, and
// picks the first step; shotAsks is read at each rebuild.
std::optional<int> MacOnboarding::shotStep;
bool MacOnboarding::shotAsks = false;

MacOnboarding::MacOnboarding(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , hooks_(std::move(hooks))
    , column_(new QVBoxLayout(this))
{
    setObjectName("welcomeFlow");
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    OnboardingFlow::Hooks flowHooks;
    // Copied, not moved: hooks_ is read again for the context at each rebuild.
    flowHooks.relayout = hooks_.onRelayout;
    flowHooks.locale = hooks_.locale;
    flow_ = std::make_unique<OnboardingFlow>(model_, shotStep.value_or(0), std::move(flowHooks));

    // Several signals in the same turn, say two settings changed together, lead to a single
    // rebuild.
    subscriptions_.push_back(flow_->changed.connect([this] { scheduleRebuild(); }));
    // The controls show the model's values: a change from anywhere redraws.
    subscriptions_.push_back(model_->showBexo.changed().connect([this](const bool&) { scheduleRebuild(); }));
    subscriptions_.push_back(model_->workMinutes.changed().connect([this](const int&) { scheduleRebuild(); }));
    subscriptions_.push_back(model_->breakScreen.changed().connect([this](const bool&) { scheduleRebuild(); }));
    subscriptions_.push_back(model_->waterLog.changed().connect([this](const BexoWaterLog&) { scheduleRebuild(); }));
    subscriptions_.push_back(model_->notifications().objectWillChange.connect([this] { scheduleRebuild(); }));
    subscriptions_.push_back(model_->reminders().objectWillChange.connect([this] { scheduleRebuild(); }));

    // The app coming to the front reads the notification permission again.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) flow_->appBecameActive();
    });

    // Escape skips and Return presses Next, except on the last step.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        // The frame is asked at the moment of the key press, so the shortcut follows the same rule
        // as the visible Skip button.
        if (flow_->frame().showsSkip) flow_->finish();
    });
    // Qt has separate key codes for the main Return key and for Enter on the number pad.
    for (const int key : { int(Qt::Key_Return), int(Qt::Key_Enter) }) {
        auto* next = new QShortcut(QKeySequence(key), this);
        connect(next, &QShortcut::activated, this, [this] {
            if (flow_->frame().nextTitle) flow_->advance();
        });
    }
    // Called directly rather than queued, so the widget has its content and a size before it is
    // first shown.
    rebuildNow();
}

MacOnboarding::~MacOnboarding() = default;

// isVisibleTo(this) asks whether the pill itself is hidden, not whether it is on screen, so the
// result is right even before the window is shown.
QWidget* MacOnboarding::skipButton() const
{
    return skip_ && skip_->isVisibleTo(this) ? skip_ : nullptr;
}

void MacOnboarding::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The flow hears of its appearance once; hiding and showing the window again does not repeat
    // it.
    if (appeared_) return;
    appeared_ = true;
    flow_->appeared();
}

void MacOnboarding::scheduleRebuild()
{
    if (rebuildQueued_) return;
    rebuildQueued_ = true;
    // The callback holds only a weak copy, so a queued rebuild keeps nothing alive and returns
    // without touching a member once the token has expired.
    std::weak_ptr<int> alive = alive_;
    // On the next turn: the click that asked for it may come from a button
    // of the content being replaced.
    QTimer::singleShot(0, this, [this, alive] {
        if (alive.expired()) return;
        rebuildNow();
    });
}

void MacOnboarding::rebuildNow()
{
    // Cleared first, so a change signalled while the content is being built queues another rebuild
    // instead of being lost.
    rebuildQueued_ = false;
    if (content_) {
        column_->removeWidget(content_);
        // deleteLater keeps the old content alive until control is back in the event loop, so it
        // is hidden at once to keep it from showing along with the new one.
        content_->hide();
        content_->deleteLater();
    }
    // One frame serves the whole rebuild, so the title, the buttons and the progress dots belong
    // to the same step.
    const OnboardingFrame frame = flow_->frame();
    content_ = new QWidget(this);
    auto* stack = new QVBoxLayout(content_);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(12);

    stack->addWidget(new OnboardingArtCard(
        frame.cardHeight, frame.cardFill, frame.showsMascot, frame.picture, frame.symbol, content_));

    auto* header = new QWidget(content_);
    header->setObjectName("header");
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(6);
    auto* title = new TrackedText(q(frame.title), F::display(24, W::heavy, T::title), -0.5, C::ink, 0, header);
    title->setObjectName("title");
    headerColumn->addWidget(title);
    auto* lede = new TrackedText(q(frame.lede), F::text(13, W::medium, T::body), 0, C::inkSoft, 0, header);
    lede->setObjectName("lede");
    headerColumn->addWidget(lede);
    header->setAccessibleName(q(frame.title + " " + frame.lede));
    stack->addWidget(header);

    OnboardingAreaContext context { model_, flow_.get(), hooks_.login, hooks_.openNotificationSettings, shotAsks,
        hooks_.locale };
    // A step may have no area of its own; the column then goes straight on to the footer.
    if (QWidget* area = makeOnboardingArea(flow_->step(), context, content_)) {
        // An area that already has an object name keeps it; the others can be found as "area".
        area->setObjectName(area->objectName().isEmpty() ? QString("area") : area->objectName());
        stack->addWidget(area);
    }

    stack->addSpacing(4);
    auto* footer = new QVBoxLayout;
    footer->setSpacing(10);
    if (frame.nextTitle) {
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        // Back sits inside the Next branch, so a frame without a next title shows no Back button
        // either.
        if (frame.showsBack) {
            auto* back = new SoftIconButton("chevron.left", q(MacOnbText::t("Back")), 40, content_);
            back->setObjectName("back");
            connect(back, &QAbstractButton::clicked, this, [this] { flow_->back(); });
            buttons->addWidget(back);
        }
        auto* next = new SoftPillButton(q(*frame.nextTitle), SoftPillButton::Style::ink, 40, content_);
        next->setObjectName("next");
        connect(next, &QAbstractButton::clicked, this, [this] { flow_->advance(); });
        buttons->addWidget(next, 1);
        footer->addLayout(buttons);
    }
    if (frame.showsStartAndNotNow) {
        auto* start = makeSoftStartButton(
            q(MacOnbText::t("Start a Pomodoro")), [this] { flow_->startPomodoro(); }, content_);
        start->setObjectName("start");
        footer->addWidget(start);
        auto* notNow = new PlainTextButton(q(MacOnbText::t("Not now")), F::button(13), C::inkSoft, content_);
        notNow->setObjectName("notNow");
        connect(notNow, &QAbstractButton::clicked, this, [this] { flow_->finish(); });
        footer->addWidget(notNow, 0, Qt::AlignHCenter);
    }
    auto* progress
        = new OnboardingProgress(OnboardingSteps::kCount, frame.currentDot, q(frame.progressLabel), content_);
    progress->setObjectName("progress");
    footer->addWidget(progress);
    stack->addLayout(footer);
    // Room to spare stays below the footer.
    stack->addStretch(1);
    column_->addWidget(content_);
    // A new child of a shown widget shows at once, not a turn later.
    if (isVisible()) content_->show();
    // A new step fades in (0.18 s, ease in and out) unless motion is reduced.
    if (builtStep_ && *builtStep_ != flow_->step() && isVisible() && !SoftEnvironment::reduceMotion(this))
        fadeIn(content_);
    // Stored after the comparison above. It is empty at the first build and unchanged when only a
    // setting changed, so neither of these fades; going from step 1 to step 2 does.
    builtStep_ = flow_->step();

    if (!skip_) {
        skip_ = new SkipPill(q(MacOnbText::t("Skip")), this);
        skip_->setObjectName("skip");
        connect(skip_, &QAbstractButton::clicked, this, [this] { flow_->finish(); });
    }
    skip_->setVisible(frame.showsSkip);
    // The new content was added later and so lies above the pill; without raising it, the art card
    // would cover it and take its place under the pointer.
    skip_->raise();
    placeSkip();
    // The new step may need another height, so the layout around this widget has to ask for the
    // size again.
    updateGeometry();
}

// The effect and the animation are both children of the content, so a rebuild in the middle of a
// fade removes them together with it.
void MacOnboarding::fadeIn(QWidget* content)
{
    auto* effect = new QGraphicsOpacityEffect(content);
    // Transparent before the first paint, so the new step does not flash at full strength.
    effect->setOpacity(0);
    content->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", content);
    fade->setDuration(180);
    fade->setEasingCurve(QEasingCurve::InOutQuad);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    // Drawn plainly again once it is in.
    connect(fade, &QPropertyAnimation::finished, content, [content] { content->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void MacOnboarding::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSkip();
}

void MacOnboarding::placeSkip()
{
    if (!skip_) return;
    // The pill is in no layout, so its place is worked out by hand: at a width of 400 and a pill
    // 60 wide, x is 400 - 26 - 60 = 314.
    skip_->move(width() - 26 - skip_->width(), 26);
}

} // namespace bexo
