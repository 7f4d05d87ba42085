#include "ui/pomodoro/PomodoroIdle.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>

#include "app/cards/CardTexts.h"
#include "app/pomodoro/PomodoroCycle.h"
#include "core/text/TextLookup.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitButton.h"
#include "ui/controls/PillStyleButton.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/design/StillPicture.h"
#include "ui/pomodoro/PomodoroCard.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;
constexpr qreal kTop = 130; // the big number's row
constexpr qreal kBar = 8;

PomodoroCycle cycleOf(const TimerModel& model)
{
    return PomodoroCycle::of(model.settings().workMinutes.get(), model.settings().breakMinutes.get(),
        model.settings().longBreakMinutes.get(), model.settings().pomodoroRounds.get());
}

// The cycle bar with its hover line; a click opens the lengths.
class CycleButton final : public KitButton {
public:
    CycleButton(std::shared_ptr<TimerModel> model, std::function<void()> onLengths, QWidget* parent)
        : KitButton(ButtonLabel {}, parent)
        , model_(std::move(model))
    {
        setFixedHeight(int(kBar + 6 + 16));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setToolTip(q(cardText("Change Pomodoro lengths")));
        connect(this, &QAbstractButton::clicked, this, [onLengths = std::move(onLengths)] {
            if (onLengths) onLengths();
        });
        refresh();
    }
    void refresh()
    {
        setAccessibleName(q(PomodoroCycle::accessibilityLabel(model_->settings().workMinutes.get(),
            model_->settings().breakMinutes.get(), model_->settings().longBreakMinutes.get(),
            model_->settings().pomodoroRounds.get())));
        update();
    }

protected:
    QPainterPath hitShape() const override
    {
        QPainterPath all;
        all.addRect(QRectF(rect()));
        return all;
    }
    void paintButton(QPainter& painter) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const PomodoroCycle cycle = cycleOf(*model_);
        const auto widths = cycle.barWidths(width());
        qreal x = 0;
        for (std::size_t i = 0; i < widths.size(); ++i) {
            painter.fillPath(Shapes::capsule(QRectF(x, 0, widths[i], kBar)),
                ThemeColors::color(DesignTokens::paint(cycle.phases[i].kind).accent, this));
            x += widths[i] + 3;
        }
        if (hoverAmount() > 0.01) {
            painter.setOpacity(hoverAmount());
            TextDrawing::drawLine(painter, QRectF(0, kBar + 6, width(), 16), q(cycle.hoverLine()),
                Typefaces::font(DesignTokens::Fonts::caption(12)), ThemeColors::color(S::inkSoft, this),
                Qt::AlignLeft | Qt::AlignVCenter, 0.7);
        }
    }

private:
    std::shared_ptr<TimerModel> model_;
};

class StartButton final : public PillStyleButton {
public:
    StartButton(const QString& title, QWidget* parent)
        : PillStyleButton(
            ButtonLabel::textOnly(title, DesignTokens::Fonts::button(15)), PillLook::coral, parent)
    {
        setFixedHeight(44);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(title);
    }

protected:
    void paintButton(QPainter& painter) override
    {
        PillStyleButton::paintButton(painter);
        // The return glyph beside the centred title, at 0.6.
        const QFont glyph
            = Typefaces::font(DesignTokens::Fonts::text(13, DesignTokens::Weight::regular, DesignTokens::TextStyle::body));
        const qreal titleWidth = label().idealSize().width();
        painter.save();
        painter.setOpacity(0.6);
        TextDrawing::drawLine(painter, QRectF(width() / 2 + titleWidth / 2 + 8, 0, 20, height()), "↵", glyph,
            ThemeColors::color(S::onAccent, this), Qt::AlignLeft | Qt::AlignVCenter);
        painter.restore();
    }
};

// One side of the mode switch: its title over an ink capsule while chosen.
class ModeSide final : public KitButton {
public:
    ModeSide(const QString& title, QWidget* parent)
        : KitButton(ButtonLabel::textOnly(title, DesignTokens::Fonts::label(12)), parent)
    {
        setCheckable(true);
        setAccessibleName(title);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void nextCheckState() override { }
    QPainterPath hitShape() const override { return Shapes::capsule(QRectF(rect())); }
    void paintButton(QPainter& painter) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        if (isChecked()) painter.fillPath(Shapes::capsule(r), ThemeColors::color(S::ink, this));
        TextDrawing::drawLine(painter, r, label().text, Typefaces::font(label().font),
            ThemeColors::color(isChecked() ? S::paper : S::ink, this), Qt::AlignCenter, 0.8);
    }
};

} // namespace

QAbstractButton* makeSoftStartButton(const QString& title, std::function<void()> action, QWidget* parent)
{
    auto* button = new StartButton(title, parent);
    QObject::connect(button, &QAbstractButton::clicked, button, [action = std::move(action)] {
        if (action) action();
    });
    return button;
}

PomodoroIdle::PomodoroIdle(
    std::shared_ptr<TimerModel> model, QWidget* task, std::function<void()> onLengths, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , task_(task)
    , cycle_(new CycleButton(model_, std::move(onLengths), this))
{
    if (task_) task_->setParent(this);
    const int taskHeight = task_ ? task_->sizeHint().height() + 4 + 8 : 0;
    setFixedHeight(int(kTop + 8 + cycle_->height() + taskHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto changed = [this](const int&) {
        static_cast<CycleButton*>(cycle_)->refresh();
        update();
    };
    subscriptions_.push_back(model_->settings().workMinutes.changed().connect(changed));
    subscriptions_.push_back(model_->settings().breakMinutes.changed().connect(changed));
    subscriptions_.push_back(model_->settings().longBreakMinutes.changed().connect(changed));
    subscriptions_.push_back(model_->settings().pomodoroRounds.changed().connect(changed));
    // The "Done by" time moves on at every minute.
    minute_.setSingleShot(true);
    connect(&minute_, &QTimer::timeout, this, [this] {
        update();
        minute_.start(int(60000 - QDateTime::currentMSecsSinceEpoch() % 60000));
    });
    minute_.start(int(60000 - QDateTime::currentMSecsSinceEpoch() % 60000));
}

PomodoroIdle::~PomodoroIdle() = default;

void PomodoroIdle::resizeEvent(QResizeEvent*)
{
    place();
}

void PomodoroIdle::place()
{
    cycle_->setGeometry(0, int(kTop + 8), width(), cycle_->height());
    if (task_) task_->setGeometry(0, cycle_->geometry().bottom() + 1 + 8 + 4, width(), task_->sizeHint().height());
}

void PomodoroIdle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const PomodoroCycle cycle = cycleOf(*model_);
    // The big number and "min", on one baseline.
    QFont big = Typefaces::font(DesignTokens::Fonts::hero(120));
    big.setLetterSpacing(QFont::AbsoluteSpacing, -2);
    const QString minutes = QString::number(PomodoroCycle::bigMinutes(model_->settings().workMinutes.get()));
    const QFont fitted = TextDrawing::fitted(minutes, big, width() * 0.55, 0.6);
    const QFontMetricsF metrics(fitted);
    const qreal baseline = kTop - 6;
    painter.setFont(fitted);
    painter.setPen(ThemeColors::color(S::ink, this));
    painter.drawText(QPointF(0, baseline), minutes);
    const QFont small
        = Typefaces::font(DesignTokens::Fonts::text(16, DesignTokens::Weight::medium, DesignTokens::TextStyle::body));
    painter.setFont(small);
    painter.setPen(ThemeColors::color(S::inkMuted, this));
    painter.drawText(QPointF(metrics.horizontalAdvance(minutes) + 8, baseline), q(cardText("min")));

    // The total and when the whole cycle would end, trailing, 10 points up.
    const QFont total
        = Typefaces::font(DesignTokens::Fonts::text(13, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body));
    const QFont caption = Typefaces::font(DesignTokens::Fonts::caption(12));
    const qreal right = width();
    const QRectF doneBy(right * 0.5, kTop - 10 - 16, right * 0.5, 16);
    const QRectF totalRect(right * 0.5, doneBy.top() - 2 - 18, right * 0.5, 18);
    TextDrawing::drawLine(painter, totalRect, q(PomodoroCycle::totalLine(cycle.totalMinutes())), total,
        ThemeColors::color(S::ink, this), Qt::AlignRight | Qt::AlignVCenter, 0.8);
    // A still picture may leave the time out: it moves with the wall clock.
    const StillPicture* picture = StillPicture::of(this);
    if (!picture || !picture->hidesDoneBy) {
        const Instant end
            = Instant::fromSecondsSince1970(QDateTime::currentSecsSinceEpoch() + cycle.totalMinutes() * 60.0);
        TextDrawing::drawLine(painter, doneBy, q(PomodoroCycle::doneByLine(PomodoroCard::shortTime(end))), caption,
            ThemeColors::color(S::inkSoft, this), Qt::AlignRight | Qt::AlignVCenter, 0.8);
    }
}

ModeSwitch::ModeSwitch(std::shared_ptr<TimerModel> model, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
{
    setFixedHeight(36);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(q(cardText("Mode")));
    KitAccessibility::setRole(this, QAccessible::Grouping);
    const std::pair<const char*, bool> titles[] { { shownText("Pomodoro"), false }, { shownText("Just once"), true } };
    for (const auto& [title, once] : titles) {
        auto* side = new ModeSide(q(cardText(title)), this);
        connect(side, &QAbstractButton::clicked, this, [this, once = once] { choose(once); });
        sides_[once ? 1 : 0] = side;
    }
    follow();
    subscription_ = model_->onboarding().idleOnce.changed().connect([this](const bool&) { follow(); });
}

void ModeSwitch::follow()
{
    const bool once = model_->onboarding().idleOnce.get();
    for (int i = 0; i < 2; ++i) {
        sides_[i]->setChecked(once == (i == 1));
        KitAccessibility::setSelected(sides_[i], once == (i == 1));
    }
    update();
}

ModeSwitch::~ModeSwitch() = default;

void ModeSwitch::choose(bool once)
{
    if (model_->onboarding().idleOnce.get() == once) return;
    model_->onboarding().idleOnce = once;
}

void ModeSwitch::resizeEvent(QResizeEvent*)
{
    // Two equal sides 4 points apart, inset 3 points on every edge.
    const qreal side = (width() - 6 - 4) / 2.0;
    for (int i = 0; i < 2; ++i) sides_[i]->setGeometry(QRectF(3 + i * (side + 4), 3, side, 30).toAlignedRect());
}

void ModeSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(Shapes::capsule(QRectF(rect())), ThemeColors::color(S::paperCard, this));
}

} // namespace bexo
