#pragma once
// Small drawn pieces of the welcome flow and the what's-new sheet: a
// wrapped title with tracking, the art card, the progress capsules, the
// rounded choice button (ink when chosen), the plain text button and the
// Skip pill.

#include <functional>
#include <string>

#include <QString>
#include <QWidget>

#include "core/design/BexoSoft.h"
#include "ui/controls/PressScaleButton.h"
#include "ui/controls/SoftTint.h"

namespace bexo {

// A text that wraps over as many lines as it needs (or `maxLines`), with
// letter spacing, shrinking to `minimumScale` before lines are cut.
class TrackedText final : public QWidget {
    Q_OBJECT
public:
    TrackedText(const QString& text, BexoSoft::FontRole font, qreal tracking, SoftTint color, int maxLines = 0,
        QWidget* parent = nullptr);
    const QString& text() const { return text_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QFont font() const;

    QString text_;
    BexoSoft::FontRole role_;
    qreal tracking_;
    SoftTint color_;
    int maxLines_;
};

// The rounded card at the top of a step: the mascot still, fitted between
// 10-point margins above and below, or a symbol at 34 points.
class OnboardingArtCard final : public QWidget {
    Q_OBJECT
public:
    OnboardingArtCard(int height, BexoSoft::Swatch fill, bool showsMascot, std::string picture, std::string symbol,
        QWidget* parent = nullptr);
    bool showsMascot() const { return showsMascot_; }
    const std::string& picture() const { return picture_; }
    const std::string& symbol() const { return symbol_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    BexoSoft::Swatch fill_;
    bool showsMascot_;
    std::string picture_;
    std::string symbol_;
};

// One capsule per step, the current one wide and ink.
class OnboardingProgress final : public QWidget {
    Q_OBJECT
public:
    OnboardingProgress(int count, int current, const QString& label, QWidget* parent = nullptr);
    int current() const { return current_; }
    QSize sizeHint() const override { return { 200, 6 }; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int count_;
    int current_;
};

// A pressable rounded rectangle: paper on ink when chosen, ink on the card
// colour otherwise. Its content is drawn by `paint` in the given colour.
class ChoiceButton final : public PressScaleButton {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const QRectF&, const QColor&)>;
    ChoiceButton(bool chosen, qreal radius, int minimumHeight, Painter paint, QWidget* parent = nullptr);
    bool chosen() const { return isChecked(); }
    QSize sizeHint() const override;

protected:
    QPainterPath hitShape() const override;
    void paintContent(QPainter& painter, const QRectF& bounds) override;

private:
    qreal radius_;
    int minimumHeight_;
    Painter paint_;
};

// A borderless text button in a font and colour (the "Not now" and "Open
// Settings" links).
class PlainTextButton final : public PressScaleButton {
    Q_OBJECT
public:
    PlainTextButton(const QString& title, BexoSoft::FontRole font, BexoSoft::Swatch color, QWidget* parent = nullptr);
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
