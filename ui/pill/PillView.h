#pragma once
// The floating pill's content, 280 × 40 points (wider when a ringing
// pill's texts need it): the live pill of a running
// or paused timer (the mascot's head, the time that opens the popover, the
// caption, or the pause and hide buttons once revealed, over the progress
// fill) or the ringing pill of a timer whose time is up (a coral capsule
// with dark text and one Continue or Stop button). While the live pill's
// controls are folded away a tap anywhere reveals them and does nothing
// else. A press moved 3 points or more is a drag, reported through the
// pill state; the window's movement is the controller's. Redraws on model
// changes (once per turn), when the shown time or caption changes and when
// the fill's edge moves on screen.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QStaticText>
#include <QWidget>

#include "app/model/TimerModel.h"
#include "app/pill/PillContent.h"
#include "core/foundation/Signal.h"
#include "ui/cards/ProgressFill.h"
#include "ui/controls/EasedValue.h"
#include "ui/controls/KitAccessibility.h"

namespace bexo {

struct PillState;

// Its buttons are painted, so a screen reader finds them as the pill's own
// push buttons.
class PillView : public QWidget, public KitPaintedButtons {
    Q_OBJECT
public:
    // What a tap at a point reaches.
    enum class Target { nothing, reveal, time, pause, hide, ringingButton };

    // Where the parts of the pill stand, in the view's points.
    struct Layout {
        bool ringing = false;
        std::optional<QRectF> head;
        QRectF time; // the live time, or "Time's up"
        std::optional<QRectF> caption; // the caption, or the ringing name
        std::optional<QRectF> pause;
        std::optional<QRectF> hide;
        std::optional<QRectF> ringingButton;
        qreal timeScale = 1; // "Time's up" shrinks to 0.7 when short of room
    };

    PillView(TimerModel& model, PillState& state, std::function<void()> onHide, std::function<void()> onOpen,
        QWidget* parent = nullptr);
    ~PillView() override;

    // The timer the pill shows (also the controller's).
    static TimerModel::Slot subject(const TimerModel& model) { return PillContent::subject(model); }

    // An outline drawn as QPainter strokes it: on a painter that scales
    // evenly, with a pen wider than a device pixel, it is stroked once (per
    // box size, colour, width, scale and place between device pixels) into
    // a clear image standing on whole device pixels and laid from it, which
    // gives the same pixels (the same coverage, blended by the same
    // formula); otherwise it is stroked in place. A hairline (a pen no
    // wider than a device pixel) blends some pixels twice where its
    // segments meet, so it is laid only where the part drawn keeps clear
    // of them: between a capsule's rounded ends.
    class StrokeLayer {
    public:
        enum class Shape { circle, capsule };
        explicit StrokeLayer(Shape shape)
            : shape_(shape)
        {
        }
        // `box`: the shape's box, its pen centred on its edge; `part`: the
        // only part of it that shows, in the painter's points (none: all).
        void draw(QPainter& p, const QRectF& box, const QColor& color, qreal width, const QRectF& part = {});

    private:
        void stroke(QPainter& p, const QRectF& box) const;
        Shape shape_;
        QSizeF side_;
        QColor color_;
        qreal width_ = 0, ratio_ = 0;
        QPointF within_;
        QPainterPath path_;
        QImage image_;
    };

    // The parts as laid out now; none without a subject.
    std::optional<Layout> layout() const;
    // What a new second of the live time draws again: its cells, with room
    // for the ink past their edges.
    static QRectF clockArea(const QRectF& time);
    // What a new second of the same width draws again: from the ink of the
    // first character that changed to the end of the clock's area (the
    // whole area when the texts differ in length, none when they match).
    static QRectF clockChange(const QRectF& time, const QString& before, const QString& after);
    Target targetAt(QPointF point) const;
    // Draws the live time centred in `rect` in the painter's pen, its
    // digits in cells of one width; only the characters whose ink reaches
    // `repainted` (none: all). Its glyphs go out in one run, or one
    // character at a time (as drawn before, which shows the same).
    enum class ClockRun { oneRun, oneByOne };
    static void drawClock(QPainter& p, const QRectF& rect, const QString& text, const QRectF& repainted = {},
        ClockRun how = ClockRun::oneRun);

    std::vector<Button> paintedButtons() const override;
    void pressPaintedButton(std::size_t index) override;
    // Runs what a tap at the point does.
    void tap(QPointF point);
    // What the window cut to the capsule shows under the capsule's soft
    // edge (the desktop beside it); none on a translucent window.
    void setBackdrop(QImage backdrop);
    const QImage& backdrop() const { return backdrop_; }

    QSize sizeHint() const override;
    // The width its texts need: 280 points, or more for a ringing pill
    // whose texts need it (up to 440).
    int wantedWidth() const;
    // Told when the wanted width differs from the view's; the window then
    // resizes both.
    std::function<void(int)> onWidth;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rewatch();
    void describe();
    // What the pill shows besides its fill and its time.
    struct Look {
        TimerPhase phase {};
        std::string words; // the caption, or the ringing pill's name
        std::string action; // the ringing pill's button
        bool head = false;
        TimerLookColor fill;
        bool operator==(const Look&) const = default;
    };
    std::optional<Look> look() const;
    QString shownTime() const;
    // Draws again what a change of the model changed on screen: nothing, the
    // time's cells, or the whole pill; `tick`: at once, when the tick
    // brought a new second.
    void redrawIfChanged(bool tick = false);
    static qreal layoutWidthOfTime(const QString& time);
    void followFill(bool animate);
    // `part`: the part of the pill drawn again (none: the whole pill).
    void paintLive(QPainter& p, const Timer& slot, const Layout& at, const QRectF& part);
    void drawBackdrop(QPainter& p);
    void followOpacity();
    struct Underlay;
    // The live pill under its texts (the backdrop, the fill, the outline and
    // the head): kept as an image, drawn again only when one of them changed.
    void paintUnderlay(QPainter& p, const Timer& slot, const Layout& at, bool part);
    Underlay underlayOf(const Timer& slot, const Layout& at, qreal ratio) const;
    // Copies the image onto the painter.
    void layUnderlay(QPainter& p);
    // `within`: the part drawn (none: all of it).
    void drawUnderlay(QPainter& p, const Underlay& key, const QRectF& within = {});
    // Makes the image anew where only the fill's edge moved; false when
    // the whole image has to be made.
    bool redrawFillStrip(Underlay key, QPainter::RenderHints hints);
    void paintRinging(QPainter& p, const Timer& slot, const Layout& at);
    void paintButton(QPainter& p, const QRectF& rect, const PillContent::Button& button);
    bool reduceMotion() const;
    static qreal ringingButtonWidth(const Timer& slot);
    // The mascot's head scaled to the circle once per size, not per paint.
    const QImage& headImage(const QSizeF& side);

    // Whether an opaque window of ours above everything (a break or
    // reminder screen) covers the pill: it then draws nothing until it shows.
    bool hiddenUnderOurs() const;
    void followCover();
    void drawCaption(QPainter& p, const QRectF& rect, const QString& text, const QColor& ink);

    TimerModel& model_;
    PillState& state_;
    std::function<void()> onHide_;
    std::function<void()> onOpen_;
    TimerModel::Slot shown_;
    Subscription modelWatch_;
    std::vector<Subscription> watches_;
    LinearFraction fill_;
    EasedValue controls_;
    std::optional<QPointF> pressAt_;
    bool dragging_ = false;
    bool rewatchQueued_ = false;
    // What the pill shows besides its fill, as last drawn: a tick or a
    // model change that leaves it as it was draws nothing.
    std::optional<Look> drawnLook_;
    // Whether drawnLook_ was read for the paint that comes: set with the
    // update a new second or a changed look asks for.
    bool lookRead_ = false;
    QString drawnTime_;
    QImage head_;
    struct Capsules {
        QSizeF size;
        QPainterPath shape;
    };
    Capsules capsules_;
    StrokeLayer headBorder_ { StrokeLayer::Shape::circle };
    StrokeLayer outline_ { StrokeLayer::Shape::capsule };
    // Text is laid out once per string: the caption as last elided.
    struct LaidLine {
        QString text;
        qreal width = -1;
        QStaticText laid;
    };
    LaidLine caption_;
    QString spokenName_, spokenDescription_;
    QImage backdrop_;
    bool backdropOpaque_ = false;
    struct Underlay {
        QSize size;
        qreal ratio = 0;
        double fill = -1;
        QColor fillColor, track, line, sticker;
        std::optional<QRectF> head;
        qint64 backdrop = 0;
        QImage image;
        bool sameBesideFill(const Underlay& o) const
        {
            return size == o.size && ratio == o.ratio && fillColor == o.fillColor && track == o.track
                && line == o.line && sticker == o.sticker && head == o.head && backdrop == o.backdrop;
        }
        bool sameAs(const Underlay& o) const { return fill == o.fill && sameBesideFill(o); }
    };
    Underlay underlay_;
    int underlayRenders_ = 0;
    mutable int lookBuilds_ = 0;
    // The clock's second as the last tick read it (-1: none shown).
    std::int64_t tickedSecond_ = -2;

public:
    // How often the live pill's underlay and its look were made: a new
    // second makes neither.
    int underlayRenders() const { return underlayRenders_; }
    int lookBuilds() const { return lookBuilds_; }
};

} // namespace bexo
