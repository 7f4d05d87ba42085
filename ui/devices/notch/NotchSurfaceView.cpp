/*
 * Paints the notch from the player's outline and opacities, the controller's and model's timers
 * for the ears, and the card given to setCard() for the body under the housing. The card list and
 * its layout are rebuilt for each paint, press and button query, so the areas that react match
 * what is drawn. rewatch() picks the timers whose ticks cause a repaint and runs the breathing, so
 * it must follow every change of what is shown.
 */
#include "ui/devices/notch/NotchSurfaceView.h"

#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "app/model/TimerModel.h"
#include "app/devices/notch/NotchController.h"
#include "core/design/Accent.h"
#include "core/duration/DurationFormat.h"
#include "core/text/TextLookup.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/Typefaces.h"
#include "ui/devices/notch/NotchBlob.h"
#include "ui/devices/notch/NotchMotionPlayer.h"
#include "ui/devices/notch/NotchPictures.h"
#include "ui/tray/TrayIconRing.h"

namespace bexo {

namespace {

constexpr qreal earWidth = NotchGeometry::earWidth;
constexpr qreal markSide = 18;

QFont earFont()
{
    return Typefaces::font(DesignTokens::Fonts::text(13, DesignTokens::Weight::medium, DesignTokens::TextStyle::body));
}

QColor rgb(std::uint32_t hex)
{
    return QColor(QRgb(0xFF000000u | hex));
}

} // namespace

NotchSurfaceView::NotchSurfaceView(
    NotchController& notch, NotchMotionPlayer& player, std::function<bool()> reduceMotion, QWidget* parent)
    : QWidget(parent)
    , notch_(notch)
    , model_(notch.model())
    , player_(player)
    , reduceMotion_(std::move(reduceMotion))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    connect(&player_, &NotchMotionPlayer::changed, this, qOverload<>(&QWidget::update));
    modelWatch_ = model_.objectWillChange.connect([this] {
        // After the change has been applied.
        QMetaObject::invokeMethod(this, [this] { rewatch(); }, Qt::QueuedConnection);
    });
    breathClock_.start();
    // 20 redraws a second, and only while the ringing ear breathes; the opacity comes from
    // `breathClock_`, not from counting ticks.
    breath_.setInterval(50);
    connect(&breath_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    rewatch();
    KitAccessibility::adopt(this);
}

void NotchSurfaceView::setCard(std::optional<Uuid> slotID, bool done, std::map<Uuid, MascotRemark> remarks)
{
    slotID_ = slotID;
    done_ = done;
    remarks_ = std::move(remarks);
    // Without this the previous timer's ticks would go on redrawing and the new card's time would
    // stand still.
    rewatch();
}

// A value freezes the ringing ear at that opacity and stops the breathing timer; none lets it
// breathe again.
void NotchSurfaceView::holdBreath(std::optional<double> opacity)
{
    heldBreath_ = opacity;
    rewatch();
}

double NotchSurfaceView::breathOpacity(double t)
{
    // Ease in and out from 1 to 0.35 and back, one way per breath.
    const double phase = std::fmod(t / breathSeconds, 2.0);
    // `phase` runs from 0 to 2 and is folded back after 1. One and a half breaths in, `oneWay` is
    // 0.5, the easing gives 0.5 and the opacity is 1 - 0.65 × 0.5 = 0.675.
    const double oneWay = phase <= 1 ? phase : 2 - phase;
    const double eased = 0.5 - 0.5 * std::cos(oneWay * M_PI);
    return 1 - (1 - dimmedOpacity) * eased;
}

bool NotchSurfaceView::earRings() const
{
    const auto slot = NotchCardText::earSlot(model_, std::set<Uuid>(notch_.notchAlarms()));
    std::set<Uuid> ids;
    for (const auto& s : notch_.alarmSlots()) ids.insert(s->id);
    return slot && NotchCardText::earRings(*slot, ids);
}

void NotchSurfaceView::rewatch()
{
    // Only the shown timers' times make a redraw; nothing ticks otherwise.
    timeWatches_.clear();
    std::set<Uuid> ids;
    for (const auto& s : notch_.alarmSlots()) ids.insert(s->id);
    std::vector<std::shared_ptr<Timer>> shown;
    if (auto ear = NotchCardText::earSlot(model_, ids)) shown.push_back(ear);
    // Ear and card may show the same timer, which is then watched twice; Qt merges the two
    // update() calls into one paint.
    if (slotID_)
        if (auto card = model_.slot(*slotID_)) shown.push_back(card);
    for (const auto& s : shown)
        timeWatches_.push_back(s->remaining.changed.connect([this](const double&) { update(); }));
    // Breathing needs a ringing ear, no held opacity and no wish for reduced motion; a missing
    // `reduceMotion_` counts as no such wish.
    const bool breathes = earRings() && !heldBreath_ && !(reduceMotion_ && reduceMotion_());
    // Restarted only when breathing begins, so it starts at full opacity. A rewatch in the middle
    // of a breath must not make it jump.
    if (breathes && !breath_.isActive()) breathClock_.restart();
    if (breathes)
        breath_.start();
    else
        breath_.stop();
    update();
    paintedButtonsChanged(this);
}

std::vector<NotchCardPainter::Card> NotchSurfaceView::cards() const
{
    return cardsFor(notch_, slotID_, done_, remarks_);
}

// Static, with everything passed in, so the window can measure a card's height before the surface
// has been given that card.
std::vector<NotchCardPainter::Card> NotchSurfaceView::cardsFor(
    const NotchController& notch, std::optional<Uuid> slotID, bool done, const std::map<Uuid, MascotRemark>& remarks)
{
    const TimerModel& model = notch.model();
    std::vector<NotchCardPainter::Card> list;
    const bool soft = accentSoftCoral();
    // When done, `slotID` plays no part: each timer of the done stack gets its own card, with a
    // remark if one is stored under its id.
    if (done) {
        std::set<Uuid> ids;
        for (const auto& s : notch.alarmSlots()) ids.insert(s->id);
        for (const auto& s : NotchCardText::doneStackSlots(model, ids)) {
            std::optional<MascotRemark> remark;
            if (auto found = remarks.find(s->id); found != remarks.end()) remark = found->second;
            list.push_back({ s, true, remark, model.settings().showBexo.get(), soft });
        }
    } else if (slotID) {
        // A timer no longer in the model gives an empty list, hence a body height of 0 and no
        // buttons.
        if (auto s = model.slot(*slotID))
            list.push_back({ s, false, std::nullopt, model.settings().showBexo.get(), soft });
    }
    return list;
}

qreal NotchSurfaceView::bodyHeight(const std::vector<NotchCardPainter::Card>& cards)
{
    qreal height = 0;
    for (const auto& c : cards) height += NotchCardPainter::layout(c).height;
    return height;
}

void NotchSurfaceView::paintEars(QPainter& p, qreal notchWidth, qreal notchHeight)
{
    std::set<Uuid> ids;
    for (const auto& s : notch_.alarmSlots()) ids.insert(s->id);
    const auto slot = NotchCardText::earSlot(model_, ids);
    if (!slot) return;
    // The ears sit on either side of the housing: in a 360 wide view with a 180 wide notch the
    // left one ends at x = 90 and the right one begins at 270.
    const qreal centre = width() / 2.0;
    const QRectF left(centre - notchWidth / 2 - earWidth, 0, earWidth, notchHeight);
    const QRectF right(centre + notchWidth / 2, 0, earWidth, notchHeight);
    const QColor ink = rgb(NotchCardText::ink(*slot, accentSoftCoral()));

    const QRectF mark(left.center().x() - markSide / 2, left.center().y() - markSide / 2, markSide, markSide);
    const QImage head = NotchCardText::earShowsHead(*slot, model_.settings().showBexo.get())
        ? NotchPictures::image("BexoNotchHead")
        : QImage();
    // The ring mark also stands in when the head picture is wanted but cannot be loaded.
    if (!head.isNull()) {
        p.drawImage(mark, head);
    } else {
        p.save();
        p.translate(mark.topLeft());
        // drawMark() works in a square of TrayIconRing::side, which this scales to the 18 × 18
        // mark.
        p.scale(markSide / TrayIconRing::side, markSide / TrayIconRing::side);
        TrayIconRing::drawMark(p, QRectF(0, 0, TrayIconRing::side, TrayIconRing::side), 0, 0, 1, false, ink);
        p.restore();
    }

    QFont font = earFont();
    if (NotchCardText::earRings(*slot, ids)) {
        const bool steady = reduceMotion_ && reduceMotion_();
        // A held opacity comes first, then the steady 1.0 of reduced motion, then the breath.
        const double opacity
            = heldBreath_ ? *heldBreath_ : steady ? 1.0 : breathOpacity(breathClock_.elapsed() / 1000.0);
        p.save();
        // setOpacity() replaces the old value, so the shell's and ear's opacity already on the
        // painter is multiplied in. Otherwise a ringing ear would ignore their fade.
        p.setOpacity(p.opacity() * opacity);
        p.setPen(ink);
        MonoDigits::drawCentered(p, right, QStringLiteral("0:00"), font);
        p.restore();
        return;
    }
    const QString time = QString::fromStdString(DurationFormat::clock(slot->displayedSeconds()));
    // The digits are centred, so the 6 kept back below leave 3 free on each side as long as the
    // 0.7 floor is not reached.
    const qreal natural = MonoDigits::width(time, font);
    // One line, scaling down to 0.7 of its size.
    if (natural > right.width() - 6) font.setPointSizeF(font.pointSizeF() * std::max(0.7, (right.width() - 6) / natural));
    p.setPen(Qt::white);
    MonoDigits::drawCentered(p, right, time, font);
}

void NotchSurfaceView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const NotchOutline o = player_.outline();
    const auto& g = notch_.geometry();
    // Until the controller has a geometry, a 180 × 32 housing is assumed; cardButtons() uses the
    // same height.
    const qreal notchWidth = g ? g->notch.width : 180;
    const qreal notchHeight = g ? g->notch.height : 32;
    const QRectF shape((width() - o.width) / 2, 0, o.width, notchHeight + o.bodyHeight);
    const QPainterPath blob = NotchBlob::path(shape, o.bottomRadius);

    p.setOpacity(player_.shellOpacity());
    p.fillPath(blob, Qt::black);
    // Stays in force for ears and cards alike. The rectangles below are intersected with it, so
    // nothing spills over the rounded corners.
    p.setClipPath(blob);

    // The ears, cut to the shape's width (closed, they hide in the housing).
    p.save();
    p.setClipRect(QRectF(shape.left(), 0, shape.width(), notchHeight), Qt::IntersectClip);
    // The shell's opacity applies to everything: with shell and ear both at 0.5 the ear shows at
    // 0.25.
    p.setOpacity(player_.shellOpacity() * player_.earOpacity());
    paintEars(p, notchWidth, notchHeight);
    p.restore();

    // The card area below the housing band.
    if (o.bodyHeight > 0) {
        p.save();
        // Cards are laid out at full height whatever the motion; the growing body uncovers them
        // from the top.
        p.setClipRect(QRectF(shape.left(), notchHeight, shape.width(), o.bodyHeight), Qt::IntersectClip);
        p.setOpacity(player_.shellOpacity() * player_.cardOpacity());
        p.translate((width() - NotchCardPainter::width) / 2, notchHeight);
        qreal top = 0;
        for (const auto& card : cards()) {
            const auto layout = NotchCardPainter::layout(card, top);
            NotchCardPainter::paint(p, card, layout);
            top += layout.height;
        }
        p.restore();
    }
}

std::vector<NotchSurfaceView::CardButton> NotchSurfaceView::cardButtons() const
{
    const auto& g = notch_.geometry();
    const qreal notchHeight = g ? g->notch.height : 32;
    // Must equal the translation in paintEvent(), as the layout's rectangles are in card space and
    // presses arrive in view space.
    const QPointF origin((width() - NotchCardPainter::width) / 2, notchHeight);
    std::vector<CardButton> buttons;
    qreal top = 0;
    for (const auto& card : cards()) {
        const auto layout = NotchCardPainter::layout(card, top);
        top += layout.height;
        for (std::size_t i = 0; i < layout.buttons.size(); ++i)
            buttons.push_back(
                { layout.buttonRects[i].translated(origin), card.slot, card.done, layout.buttons[i].title });
    }
    return buttons;
}

void NotchSurfaceView::press(const CardButton& button)
{
    const Uuid id = button.slot->id;
    // Compares the untranslated title; translation happens only in paintedButtons(). "Stop"
    // silences the alarm on a done card and stops the timer on another, and any other title
    // toggles the run.
    if (button.title == "Stop") {
        if (button.done)
            model_.silenceDismissedAlarm(id);
        else
            model_.stop(id);
    } else {
        model_.toggleRun(id);
    }
}

std::vector<KitPaintedButtons::Button> NotchSurfaceView::paintedButtons() const
{
    std::vector<Button> buttons;
    // Kept in the order of cardButtons(), because pressPaintedButton() uses the position in this
    // list as its index.
    for (const auto& b : cardButtons())
        buttons.push_back({ QString::fromStdString(localized(b.title)), b.rect.toAlignedRect() });
    return buttons;
}

void NotchSurfaceView::pressPaintedButton(std::size_t index)
{
    const auto buttons = cardButtons();
    // The list is rebuilt at the press and may have become shorter since the index was handed out,
    // so an index past its end does nothing.
    if (index < buttons.size()) press(buttons[index]);
}

void NotchSurfaceView::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (hole_.contains(at)) return; // the housing takes nothing
    // The first button under the pointer wins. A press elsewhere has no effect, and as the event
    // stays accepted it does not pass on to the parent.
    for (const auto& button : cardButtons()) {
        if (!button.rect.contains(at)) continue;
        press(button);
        return;
    }
}

} // namespace bexo
