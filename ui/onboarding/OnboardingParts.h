#pragma once
// Small drawn pieces of the welcome flow and the what's-new sheet: a
// wrapped title with tracking, the art card, the progress capsules, the
// rounded choice button (ink when chosen), the water counter's rolling
// number, the plain text button and the Skip pill, and the small animation
// runner they move with.

#include <functional>
#include <optional>
#include <string>

#include <QPointer>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

#include "core/design/DesignTokens.h"
#include "ui/controls/PressScaleButton.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/Tint.h"

namespace bexo {

// A text that wraps over as many lines as it needs (or `maxLines`), with
// letter spacing, shrinking to `minimumScale` before lines are cut.
class TrackedText final : public QWidget {
    Q_OBJECT
public:
    TrackedText(const QString& text, DesignTokens::FontRole font, qreal tracking, Tint color, int maxLines = 0,
        QWidget* parent = nullptr);
    const QString& text() const { return text_; }
    // With a line limit: the text shrinks, down to this share of its size,
    // before its last line is cut.
    void setMinimumScale(qreal scale);
    // The font the text is drawn in at `width`.
    QFont fontAt(qreal width) const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QFont font() const;

    QString text_;
    DesignTokens::FontRole role_;
    qreal tracking_;
    Tint color_;
    int maxLines_;
    qreal minimumScale_ = 1;
};

// The rounded card at the top of a step: the mascot still, fitted between
// 10-point margins above and below, or a symbol at 34 points. Coming from
// another step's card it can ease its fill and height over and cross-fade
// the old art into the new.
class OnboardingArtCard final : public QWidget {
    Q_OBJECT
public:
    struct Look {
        int height = 140;
        DesignTokens::Swatch fill = DesignTokens::Swatches::paperDeep;
        bool showsMascot = true;
        std::string picture;
        std::string symbol;
    };

    OnboardingArtCard(int height, DesignTokens::Swatch fill, bool showsMascot, std::string picture, std::string symbol,
        QWidget* parent = nullptr);
    bool showsMascot() const { return look_.showsMascot; }
    const std::string& picture() const { return look_.picture; }
    const std::string& symbol() const { return look_.symbol; }
    const Look& look() const { return look_; }

    // Moves from `previous` to this card's look over `seconds` (ease in and
    // out): the fill blends, the height follows, and the art cross-fades
    // when `crossFade` says it is another one.
    void animateFrom(const Look& previous, bool crossFade, double seconds);
    bool animating() const;
    // The new art's share of the drawing (1 once settled).
    qreal progress() const { return progress_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void drawArt(QPainter& painter, const QRectF& bounds, const Look& look, qreal opacity);

    Look look_;
    std::optional<Look> previous_;
    bool crossFade_ = false;
    qreal progress_ = 1;
    QPointer<QVariantAnimation> motion_;
};

// One capsule per step, the current one wide and ink; after a step change
// the capsules can ease from the old step's widths and colours.
class OnboardingProgress final : public QWidget {
    Q_OBJECT
public:
    OnboardingProgress(int count, int current, const QString& label, QWidget* parent = nullptr);
    int current() const { return current_; }
    QSize sizeHint() const override { return { 200, 6 }; }
    void animateFrom(int previous, double seconds);
    bool animating() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int count_;
    int current_;
    int previous_;
    qreal progress_ = 1;
    QPointer<QVariantAnimation> motion_;
};

// A pressable rounded rectangle: paper on ink when chosen, ink on the card
// colour otherwise. Its content is drawn by `paint` in the given colour. It
// can blend over from the other state (the vessel switch).
class ChoiceButton final : public PressScaleButton {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRectF&, const QColor&)>;
    ChoiceButton(bool chosen, qreal radius, int minimumHeight, Painter paint, QWidget* parent = nullptr);
    bool chosen() const { return isChecked(); }
    QSize sizeHint() const override;
    // Blends from the colours it had when `wasChosen` over `seconds`.
    void blendFrom(bool wasChosen, double seconds);
    bool animating() const;

protected:
    QPainterPath hitShape() const override;
    void paintContent(QPainter& painter, const QRectF& bounds) override;

private:
    qreal radius_;
    int minimumHeight_;
    Painter paint_;
    // How chosen it looks: 1 chosen, 0 not, in between while blending.
    qreal chosenLook_;
    QPointer<QVariantAnimation> motion_;
};

// The water counter's number: plain digits that roll to a new value on a
// spring, the digits that changed sliding out as the new ones slide in
// (upwards for a larger number).
class RollingCount final : public KitLabel {
    Q_OBJECT
public:
    RollingCount(int value, QWidget* parent = nullptr);
    int value() const { return value_; }
    // Rolls from `previous` to the value over the counter's spring.
    void rollFrom(int previous);
    bool animating() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int value_;
    int previous_;
    qreal progress_ = 1;
    QPointer<QVariantAnimation> motion_;
};

// Runs `step(eased)` from 0 to 1 over `seconds` with the welcome's ease in
// and out (or `curve` when given: position at a time in seconds), and
// `step(1)` at the end; the animation belongs to `owner` and stops there.
QVariantAnimation* runOnboardingMotion(QObject* owner, double seconds, std::function<void(qreal)> step,
    std::function<qreal(double)> curve = {});

// Fades `widget` in (from clear) or out (to clear) over `seconds` with the
// welcome's ease; it draws plainly again once in, and `done` runs at the end.
void fadeOnboardingWidget(QWidget* widget, bool in, double seconds, std::function<void()> done = {});

// A borderless text button in a font and colour (the "Not now" and "Open
// Settings" links).
class PlainTextButton final : public PressScaleButton {
    Q_OBJECT
public:
    PlainTextButton(const QString& title, DesignTokens::FontRole font, DesignTokens::Swatch color, QWidget* parent = nullptr);
};

// The Skip pill: its title at 12 points semibold on a card-coloured
// capsule, 26 high.
class SkipPill final : public PressScaleButton {
    Q_OBJECT
public:
    explicit SkipPill(const QString& title, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    QPainterPath hitShape() const override;
    void paintContent(QPainter& painter, const QRectF& bounds) override;
};

} // namespace bexo
