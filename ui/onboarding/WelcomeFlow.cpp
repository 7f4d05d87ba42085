#include "ui/onboarding/WelcomeFlow.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "app/model/TimerModel.h"
#include "app/onboarding/WelcomeTexts.h"
#include "app/onboarding/OnboardingMotion.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/KeyboardFocusRing.h"
#include "ui/controls/PillButton.h"
#include "ui/design/QtString.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/StillPicture.h"
#include "ui/onboarding/OnboardingParts.h"
#include "ui/onboarding/OnboardingStepAreas.h"
#include "ui/pomodoro/PomodoroIdle.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;
using F = DesignTokens::Fonts;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;

} // namespace

WelcomeFlow::WelcomeFlow(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , hooks_(std::move(hooks))
    , column_(new QVBoxLayout(this))
{
    setObjectName("welcomeFlow");
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    OnboardingFlow::Hooks flowHooks;
    flowHooks.relayout = hooks_.onRelayout;
    flowHooks.locale = hooks_.locale;
    const StillPicture* picture = stillPicture();
    flow_ = std::make_unique<OnboardingFlow>(
        model_, picture && picture->welcomeStep ? *picture->welcomeStep : 0, std::move(flowHooks));

    subscriptions_.push_back(flow_->changed.connect([this] { scheduleRebuild(); }));
    // The controls show the model's values: a change from anywhere redraws.
    subscriptions_.push_back(model_->settings().showBexo.changed().connect([this](const bool&) { scheduleRebuild(); }));
    subscriptions_.push_back(
        model_->settings().workMinutes.changed().connect([this](const int&) { scheduleRebuild(); }));
    subscriptions_.push_back(
        model_->settings().breakScreen.changed().connect([this](const bool&) { scheduleRebuild(); }));
    subscriptions_.push_back(model_->water().log.changed().connect([this](const WaterLog&) { scheduleRebuild(); }));
    subscriptions_.push_back(model_->notifications().objectWillChange.connect([this] { scheduleRebuild(); }));
    subscriptions_.push_back(model_->reminders().objectWillChange.connect([this] { scheduleRebuild(); }));

    // The app coming to the front reads the notification permission again.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) flow_->appBecameActive();
    });

    // Escape skips, except on the last step; Return presses the step's main button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (flow_->frame().showsSkip) flow_->finish();
    });
    for (const int key : { int(Qt::Key_Return), int(Qt::Key_Enter) }) {
        auto* next = new QShortcut(QKeySequence(key), this);
        connect(next, &QShortcut::activated, this, [this] { flow_->pressReturn(); });
    }
    rebuildNow();
}

WelcomeFlow::~WelcomeFlow() = default;

QWidget* WelcomeFlow::skipButton() const
{
    return skip_ && skip_->isVisibleTo(this) ? skip_ : nullptr;
}

void WelcomeFlow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (appeared_) return;
    appeared_ = true;
    flow_->appeared();
    // The water answer seeded from the log is where the step starts, not a
    // change to animate.
    builtWater_ = flow_->water();
}

void WelcomeFlow::scheduleRebuild()
{
    if (rebuildQueued_) return;
    rebuildQueued_ = true;
    std::weak_ptr<int> alive = alive_;
    // On the next turn: the click that asked for it may come from a button
    // of the content being replaced.
    QTimer::singleShot(0, this, [this, alive] {
        if (alive.expired()) return;
        rebuildNow();
    });
}

bool WelcomeFlow::moves() const
{
    // A still picture of a step draws the settled state at once.
    const StillPicture* picture = stillPicture();
    return isVisible() && !(picture && picture->welcomeStep);
}

const StillPicture* WelcomeFlow::stillPicture() const
{
    return hooks_.still ? hooks_.still.get() : StillPicture::of(this);
}

void WelcomeFlow::rebuildNow()
{
    rebuildQueued_ = false;
    // The keyboard's focus goes to the button Return presses on every step,
    // with the ring when one showed in the welcome; a control of the step
    // that is built again for the same step (the water step's + and −)
    // keeps it. Held here while the old step goes, or it would move on to
    // the next control (Skip), ringed.
    QWidget* focused = window()->focusWidget();
    const bool focusHere = !focused || focused == this || isAncestorOf(focused);
    const bool ringHere = focusHere && KeyboardFocusRing::showsAround(focused);
    const bool focusInStep = content_ && focused && content_->isAncestorOf(focused);
    const QString focusedName = focusInStep && builtStep_ && *builtStep_ == flow_->step() ? focused->objectName() : QString();
    if (focusInStep) setFocus(Qt::OtherFocusReason);
    // Bottle sizes still fading out go with the old content: the popover
    // measures again for the room they leave.
    bool sizesCutShort = false;
    if (content_) {
        const QWidget* leaving = content_->findChild<QWidget*>("sizesLeaving");
        sizesCutShort = leaving && leaving->isVisibleTo(content_);
        column_->removeWidget(content_);
        content_->hide();
        content_->deleteLater();
    }
    const OnboardingFrame frame = flow_->frame();
    const int step = flow_->step();
    // What moves on from the content being replaced: a new step eases in
    // (unless motion is reduced); on the same water step the vessel switch
    // and the counter do.
    const bool stepChanged = builtStep_ && *builtStep_ != step;
    const OnboardingMotion::Animation ease = OnboardingMotion::stepChange(DrawPreferences::reduceMotion(this));
    const bool eases = moves() && ease.animates();
    const OnboardingMotion::StepChange change = stepChanged && eases && builtFrame_
        ? OnboardingMotion::between(*builtStep_, *builtFrame_, step, frame)
        : OnboardingMotion::StepChange {};
    const auto fade = [&](QWidget* widget, bool when) {
        if (widget && when) fadeOnboardingWidget(widget, true, ease.seconds);
    };

    content_ = new QWidget(this);
    auto* stack = new QVBoxLayout(content_);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(12);

    auto* art = new OnboardingArtCard(
        frame.cardHeight, frame.cardFill, frame.showsMascot, frame.picture, frame.symbol, content_);
    art->setObjectName("art");
    stack->addWidget(art);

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

    const StillPicture* picture = stillPicture();
    OnboardingAreaContext context { model_, flow_.get(), hooks_.login, hooks_.openNotificationSettings,
        picture && picture->welcomeAsks, hooks_.locale };
    if (!stepChanged && builtWater_ && moves()) {
        context.previousWater = builtWater_;
        context.vesselMotion = eases;
    }
    context.relayout = hooks_.onRelayout;
    QWidget* area = makeOnboardingArea(step, context, content_);
    if (area) {
        area->setObjectName(area->objectName().isEmpty() ? QString("area") : area->objectName());
        stack->addWidget(area);
    }

    stack->addSpacing(4);
    auto* footer = new QVBoxLayout;
    footer->setSpacing(10);
    QWidget* back = nullptr;
    QWidget* next = nullptr;
    QWidget* start = nullptr;
    QWidget* notNow = nullptr;
    if (frame.nextTitle) {
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        if (frame.showsBack) {
            auto* backButton = new IconButton("chevron.left", q(WelcomeTexts::t("Back")), 40, content_);
            backButton->setObjectName("back");
            connect(backButton, &QAbstractButton::clicked, this, [this] { flow_->back(); });
            buttons->addWidget(backButton);
            back = backButton;
        }
        auto* nextButton = new PillButton(q(*frame.nextTitle), PillButton::Style::ink, 40, content_);
        nextButton->setObjectName("next");
        connect(nextButton, &QAbstractButton::clicked, this, [this] { flow_->advance(); });
        buttons->addWidget(nextButton, 1);
        footer->addLayout(buttons);
        next = nextButton;
    }
    if (frame.showsStartAndNotNow) {
        start = makeSoftStartButton(
            q(WelcomeTexts::t("Start a Pomodoro")), [this] { flow_->startPomodoro(); }, content_);
        start->setObjectName("start");
        footer->addWidget(start);
        auto* notNowButton = new PlainTextButton(q(WelcomeTexts::t("Not now")), F::button(13), C::inkSoft, content_);
        notNowButton->setObjectName("notNow");
        connect(notNowButton, &QAbstractButton::clicked, this, [this] { flow_->finish(); });
        footer->addWidget(notNowButton, 0, Qt::AlignHCenter);
        notNow = notNowButton;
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

    // The new step moves in from the old one (0.18 s, ease in and out): the
    // art blends its fill and height and cross-fades to another picture,
    // what changed fades in, the wide capsule moves along.
    if (builtArt_ && (change.artCrossFades || change.artRefills || change.artResizes))
        art->animateFrom(*builtArt_, change.artCrossFades, ease.seconds);
    fade(header, change.headerFades);
    fade(area, change.areaFades);
    fade(back, change.backFades);
    fade(next, change.nextFades);
    fade(start, change.readyFades);
    fade(notNow, change.readyFades);
    if (change.progressMoves) progress->animateFrom(builtFrame_->currentDot, ease.seconds);
    builtStep_ = step;
    builtFrame_ = frame;
    builtArt_ = art->look();
    builtWater_ = flow_->water();
    if (sizesCutShort && hooks_.onRelayout) hooks_.onRelayout();

    if (!skip_) {
        skip_ = new SkipPill(q(WelcomeTexts::t("Skip")), this);
        skip_->setObjectName("skip");
        connect(skip_, &QAbstractButton::clicked, this, [this] { flow_->finish(); });
    }
    skip_->setVisible(frame.showsSkip);
    skip_->raise();
    placeSkip();
    QWidget* again = focusedName.isEmpty() ? nullptr : content_->findChild<QWidget*>(focusedName);
    if (again && !(again->focusPolicy() & Qt::TabFocus)) again = nullptr;
    if (QWidget* takes = again ? again : next ? next : start; takes && focusHere)
        takes->setFocus(ringHere ? Qt::TabFocusReason : Qt::OtherFocusReason);
    updateGeometry();
}

void WelcomeFlow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSkip();
}

void WelcomeFlow::placeSkip()
{
    if (!skip_) return;
    skip_->move(width() - 26 - skip_->width(), 26);
}

} // namespace bexo
