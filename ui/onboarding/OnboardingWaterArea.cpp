/*
 * Builds the water step's controls as a snapshot of the flow's water answer and the water log.
 * Clicks go to the flow alone and no signal leads back into these widgets, so a new value shows
 * only when the area is built again, which the welcome flow does when the flow or the log reports
 * a change. The previous answer in the context links one build to the next: from it come the
 * colour blend of the cards, the fade of the bottle sizes and the roll of the number.
 */
#include "ui/onboarding/OnboardingWaterArea.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "app/controls/Haptics.h"
#include "app/model/TimerModel.h"
#include "app/onboarding/WelcomeTexts.h"
#include "app/onboarding/OnboardingFlow.h"
#include "app/onboarding/OnboardingMotion.h"
#include "ui/controls/ChipButton.h"
#include "ui/controls/IconButton.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/onboarding/OnboardingParts.h"
#include "ui/onboarding/OnboardingStepAreas.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;
using F = DesignTokens::Fonts;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;

// A vessel card: the symbol, the title over its size caption.
ChoiceButton* vessel(const std::string& symbol, const QString& title, const QString& size, bool chosen, QWidget* parent)
{
    // The strings are captured by value because the lambda is kept for later painting, when this
    // function's arguments are gone.
    auto* card = new ChoiceButton(
        chosen, 14, 48,
        [symbol, title, size](QPainter& painter, const QRectF& bounds, const QColor& color) {
            const QRectF inner = bounds.adjusted(12, 0, -12, 0);
            const qreal side = Icons::side(16);
            Icons::draw(painter, QRectF(inner.left(), bounds.center().y() - side / 2, side, side), symbol, 16,
                W::semibold, color);
            const QFont titleFont = Typefaces::font(F::text(13, W::semibold, T::body));
            const QFont captionFont = Typefaces::font(F::caption(12));
            const qreal titleH = QFontMetricsF(titleFont).height();
            const qreal captionH = QFontMetricsF(captionFont).height();
            const qreal x = inner.left() + side + 8;
            // Centres title and caption as one block: in bounds 48 high, lines of 16 and 15 start
            // at 24 - 15.5 = 8.5.
            const qreal top = bounds.center().y() - (titleH + captionH) / 2;
            TextDrawing::drawLine(painter, QRectF(x, top, inner.right() - x, titleH), title, titleFont, color);
            // This replaces the alpha of the given colour rather than scaling it, so a colour that
            // came in translucent would also end at 0.75.
            QColor soft = color;
            soft.setAlphaF(0.75);
            TextDrawing::drawLine(painter, QRectF(x, top + titleH, inner.right() - x, captionH), size, captionFont, soft);
        },
        parent);
    card->setAccessibleName(title + ", " + size);
    return card;
}

// A bottle-size chip: paper on ink when chosen, ink on the card colour.
class SizeChip final : public KitButton {
public:
    SizeChip(const QString& text, bool chosen, QWidget* parent)
        : KitButton(
            [&] {
                ButtonLabel label = ButtonLabel::textOnly(text, F::label(12));
                label.horizontalPadding = 10;
                return label;
            }(),
            parent)
    {
        // Has to come before setChecked, which Qt ignores on a button that is not checkable.
        setCheckable(true);
        setChecked(chosen);
        setAccessibleName(text);
        // The base already holds the label here, so the hint can be measured. It rounds up: an
        // ideal width of 41.2 gives a chip 42 wide, and the text keeps its full room.
        setFixedSize(sizeHint());
    }
    QSize sizeHint() const override { return { int(std::ceil(label().idealSize().width())), 28 }; }

protected:
    QPainterPath hitShape() const override { return Shapes::capsule(QRectF(rect())); }
    void paintButton(QPainter& painter) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        const bool on = isChecked();
        painter.fillPath(Shapes::capsule(QRectF(rect())), ThemeColors::color(on ? C::ink : C::paperCard, this));
        label().draw(painter, QRectF(rect()), ThemeColors::color(on ? C::paper : C::ink, this));
    }
};

// The counter card's rounded background.
class CounterCard final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(Shapes::roundedRect(QRectF(rect()), 16), ThemeColors::color(C::paperDeep, this));
    }
};

} // namespace

// Needs both the flow and the model set, as they are used without a check. The context is only
// borrowed for the call, so whatever a handler needs later is copied into it.
QWidget* makeOnboardingWaterArea(const OnboardingAreaContext& c, QWidget* parent)
{
    OnboardingFlow* flow = c.flow;
    const OnboardingWater& water = flow->water();
    const WaterLog& log = c.model->water().log.get();
    auto* area = new QWidget(parent);
    area->setObjectName("waterArea");
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    auto* vessels = new QHBoxLayout;
    vessels->setSpacing(8);
    auto* glasses = vessel("wineglass", q(WelcomeTexts::t("Glasses")), q(OnboardingWater::glassesCaption(log, c.locale)),
        !water.fromBottle, area);
    glasses->setObjectName("glasses");
    auto* bottle = vessel(
        "waterbottle", q(WelcomeTexts::t("A bottle")), q(water.bottleCaption(log, c.locale)), water.fromBottle, area);
    bottle->setObjectName("bottle");
    // The handler captures the flow pointer, so the flow must live as long as the card can be
    // clicked. It does not restyle the cards; the next build does that from the stored answer.
    QObject::connect(glasses, &QAbstractButton::clicked, glasses, [flow] {
        flow->setFromBottle(false);
        Haptics::perform(HapticPattern::alignment);
    });
    QObject::connect(bottle, &QAbstractButton::clicked, bottle, [flow] {
        flow->setFromBottle(true);
        Haptics::perform(HapticPattern::alignment);
    });
    vessels->addWidget(glasses, 1);
    vessels->addWidget(bottle, 1);
    layout->addLayout(vessels);

    // Further down, previousWater is dereferenced wherever vesselSwitches or countRolls is set, so
    // a default WaterChange has to leave both unset.
    const OnboardingMotion::WaterChange change = c.previousWater
        ? OnboardingMotion::between(*c.previousWater, water)
        : OnboardingMotion::WaterChange {};
    const OnboardingMotion::Animation ease = OnboardingMotion::vesselChange(!c.vesselMotion);
    const bool switching = change.vesselSwitches && ease.animates();
    if (switching) {
        // Each card blends from its own old state. Going from glasses to bottle, the old
        // fromBottle is false, so the glasses start as chosen and the bottle as not chosen.
        glasses->blendFrom(!c.previousWater->fromBottle, ease.seconds);
        bottle->blendFrom(c.previousWater->fromBottle, ease.seconds);
    }

    // The bottle sizes while a bottle is chosen; leaving the bottle, they
    // fade out in their place before they go.
    const bool leaving = switching && change.sizesFade < 0;
    if (water.fromBottle || leaving) {
        // A row on its way out keeps the size it showed, so the highlight does not jump to another
        // chip during the fade.
        const int chosen = leaving ? c.previousWater->bottleMl : water.bottleMl;
        auto* sizes = new QWidget(area);
        // WelcomeFlow::rebuildNow looks up "sizesLeaving" to notice a fade cut short by a rebuild
        // and then asks for a new measurement, so the name must match there.
        sizes->setObjectName(leaving ? "sizesLeaving" : "sizes");
        auto* chips = new QHBoxLayout(sizes);
        chips->setContentsMargins(0, 0, 0, 0);
        chips->setSpacing(6);
        for (const int size : OnboardingWater::bottleSizes(OnboardingWater::ounces(log, c.locale))) {
            auto* chip = new SizeChip(q(water.sizeText(size, log, c.locale)), size == chosen, sizes);
            // The size in the name lets the welcome flow find the same chip after a rebuild and
            // give it the keyboard focus back.
            chip->setObjectName(QString("size-%1").arg(size));
            QObject::connect(chip, &QAbstractButton::clicked, chip, [flow, size] { flow->setBottleMl(size); });
            chips->addWidget(chip);
        }
        chips->addStretch(1);
        layout->addWidget(sizes);
        if (leaving) {
            // A click on the fading row would otherwise still write a bottle size into the flow
            // after glasses were chosen.
            sizes->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Hiding comes before relayout, since the layout gives up the row's room only once it
            // is hidden. The callback is copied because the context may be gone when the fade
            // ends, and it may be empty.
            fadeOnboardingWidget(sizes, false, ease.seconds, [sizes, relayout = c.relayout] {
                sizes->hide();
                if (relayout) relayout();
            });
        } else if (switching) {
            fadeOnboardingWidget(sizes, true, ease.seconds);
        }
    }

    auto* counter = new CounterCard(area);
    auto* row = new QHBoxLayout(counter);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    auto* minus = new IconButton("minus", QString::fromUtf8("\u2212"), 30, counter);
    minus->setObjectName("minus");
    QObject::connect(minus, &QAbstractButton::clicked, minus, [flow] { flow->minusWater(); });
    row->addWidget(minus, 0, Qt::AlignVCenter);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(0);
    // Built with the new number, so without a roll it is right at once. From 5 to 6 it is created
    // at 6 and then told to start from 5. The roll does not depend on vesselMotion, unlike the
    // card blend.
    auto* count = new RollingCount(water.count(), counter);
    count->setObjectName("count");
    // The number springs over from the one shown before.
    if (change.countRolls != 0) count->rollFrom(c.previousWater->count());
    middle->addWidget(count);
    KitLabel::Look words;
    words.font = F::caption(12);
    words.color = C::inkSoft;
    words.alignment = Qt::AlignHCenter;
    auto* total = new KitLabel(q(water.caption(log, c.locale)), words, counter);
    total->setObjectName("total");
    middle->addWidget(total);
    row->addLayout(middle, 1);
    auto* plus = new IconButton("plus", "+", 30, counter);
    plus->setObjectName("plus");
    // No limit is checked here for plus or minus; both hand the step to the flow.
    QObject::connect(plus, &QAbstractButton::clicked, plus, [flow] { flow->plusWater(); });
    row->addWidget(plus, 0, Qt::AlignVCenter);
    layout->addWidget(counter);
    return area;
}

} // namespace bexo
