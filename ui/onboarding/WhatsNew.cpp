/*
 * Shows the list of changes under a title, with one button for the settings and one to finish. The
 * constructor builds the content at once; later changes to the two note flags or to showBexo queue
 * a full rebuild, which reads the current values again instead of patching widgets. Each change
 * becomes a row that measures and paints its text through one shared layout routine, so its height
 * fits what it draws. The buttons and keys only call the callbacks given at construction; marking
 * notes as seen or closing the view is left to those callbacks.
 */
#include "ui/onboarding/WhatsNew.h"

#include <cmath>

#include <QHBoxLayout>
#include <QPainter>
#include <QShortcut>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "app/model/TimerModel.h"
#include "app/onboarding/WhatsNewContent.h"
#include "core/mascot/MascotArtFile.h"
#include "ui/cards/MascotStillView.h"
#include "ui/controls/PressScaleButton.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/PillButton.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/onboarding/OnboardingParts.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;
using F = DesignTokens::Fonts;
using W = DesignTokens::Weight;
using T = DesignTokens::TextStyle;

// One change: `was` in an 84-point column, then `now` in semibold and the
// note, wrapping; a hairline under it.
class ItemRow final : public QWidget {
public:
    // The text wraps, so the height depends on the width; the policy must say so for the layout to
    // ask heightForWidth. Minimum makes the hinted height a lower bound.
    ItemRow(const WhatsNewItem& item, QWidget* parent)
        : QWidget(parent)
        , was_(q(item.was))
        , now_(q(item.now))
        , note_(q(item.note))
    {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        setAccessibleName(was_ + ": " + now_ + " " + note_);
    }
    bool hasHeightForWidth() const override { return true; }
    // The taller column decides. With a 15-high `was` and a body of three 16-high lines, the row
    // is 48 + 2 * 9 = 66. The limit of 2 lines must match the one in paintEvent, or the measured
    // and painted heights differ.
    int heightForWidth(int width) const override
    {
        const qreal wasH = TextDrawing::height(was_, wasFont(), kWasWidth, 2);
        return int(std::ceil(std::max(wasH, bodyHeight(width)))) + 2 * kPad;
    }
    QSize sizeHint() const override { return { 320, heightForWidth(320) }; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Both columns share their first baseline.
        const qreal baselineShift = QFontMetricsF(bodyFont()).ascent() - QFontMetricsF(wasFont()).ascent();
        TextDrawing::drawWrapped(painter, QRectF(0, kPad + baselineShift, kWasWidth, height()), was_, wasFont(),
            ThemeColors::color(C::inkSoft, this), 2);
        // The body starts at 84 + 12 = 96, so a row 320 wide leaves it 224. Only the top left
        // corner and the width are used; the rectangle's height does not clip.
        const QRectF body(kWasWidth + kGap, kPad, width() - kWasWidth - kGap, height());
        // Drawing happens inside the callback because the layout is local to layoutBody and ends
        // with it.
        layoutBody(body.width(), [&](QTextLayout& layout) { layout.draw(&painter, body.topLeft()); });
        // The line takes the last pixel row, inside the bottom padding, so it stays clear of the
        // text.
        painter.fillRect(QRectF(0, height() - 1, width(), 1), ThemeColors::color(C::line, this));
    }

private:
    static constexpr qreal kWasWidth = 84;
    static constexpr qreal kGap = 12;
    static constexpr int kPad = 9;

    static QFont wasFont() { return Typefaces::font(F::text(12, W::regular, T::body)); }
    static QFont bodyFont() { return Typefaces::font(F::text(13, W::regular, T::body)); }

    // `now` in semibold, a space and the note, as one wrapped paragraph.
    template <class Use> qreal layoutBody(qreal width, Use&& use) const
    {
        // Lays the text out, hands the finished layout to `use` and returns the total height.
        // Measuring and painting both go through here, so their line breaks agree at the same
        // width.
        const QString text = now_ + " " + note_;
        QTextLayout layout(text, bodyFont());
        QTextCharFormat strong;
        QFont semibold = bodyFont();
        semibold.setWeight(Typefaces::weight(W::semibold));
        strong.setFont(semibold);
        strong.setForeground(ThemeColors::color(C::ink, this));
        QTextCharFormat plain;
        plain.setForeground(ThemeColors::color(C::ink, this));
        // The two ranges cover the text without a gap. For "Blue" and "sky", the first is 0 to 4
        // and the rest starts at 4 with length 4, including the space.
        QTextLayout::FormatRange first { 0, int(now_.size()), strong };
        QTextLayout::FormatRange rest { int(now_.size()), int(text.size() - now_.size()), plain };
        layout.setFormats({ first, rest });
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // In a row narrower than 96 the body width would be negative; the floor of 1 keeps it
            // a valid line width.
            line.setLineWidth(std::max<qreal>(1, width));
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout.endLayout();
        use(layout);
        return y;
    }
    qreal bodyHeight(int width) const
    {
        // Must take off the same two widths as paintEvent, or the text would wrap differently from
        // how it was measured.
        return layoutBody(width - kWasWidth - kGap, [](QTextLayout&) {});
    }

    QString was_;
    QString now_;
    QString note_;
};

// "Got it ↵": paper text on an ink capsule, 40 high, as wide as it may be.
class GotItButton final : public PressScaleButton {
public:
    GotItButton(const QString& title, QWidget* parent)
        : PressScaleButton(ButtonLabel::textOnly(title, F::button(13)), parent)
    {
        setFixedHeight(40);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(title);
    }

protected:
    QPainterPath hitShape() const override { return Shapes::capsule(QRectF(rect())); }
    void paintContent(QPainter& painter, const QRectF& bounds) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(Shapes::capsule(bounds), ThemeColors::color(C::ink, this));
        label().draw(painter, bounds, ThemeColors::color(C::paper, this));
    }
};

} // namespace

WhatsNew::WhatsNew(std::shared_ptr<TimerModel> model, std::function<void()> onSettings,
    std::function<void()> onDone, bool hasNotch, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , onSettings_(std::move(onSettings))
    , onDone_(std::move(onDone))
    , hasNotch_(hasNotch)
    , column_(new QVBoxLayout(this))
{
    setObjectName("whatsNew");
    column_->setContentsMargins(0, 0, 0, 0);
    // The new value is ignored, so one lambda serves all three signals; rebuild reads what it
    // needs itself.
    const auto changed = [this](const bool&) { scheduleRebuild(); };
    subscriptions_.push_back(model_->onboarding().newLookNoteSeen.changed().connect(changed));
    subscriptions_.push_back(model_->onboarding().featuresNoteSeen.changed().connect(changed));
    subscriptions_.push_back(model_->settings().showBexo.changed().connect(changed));
    auto* done = new QShortcut(QKeySequence(Qt::Key_Return), this);
    connect(done, &QShortcut::activated, this, [this] {
        if (onDone_) onDone_();
    });
    auto* enter = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    // Key_Enter is the keypad's key. It forwards to the Return shortcut's signal, so both keys run
    // the one handler above.
    connect(enter, &QShortcut::activated, done, &QShortcut::activated);
    rebuild();
}

WhatsNew::~WhatsNew() = default;

std::vector<WhatsNewItem> WhatsNew::items() const
{
    // The note flag is read on each call, while hasNotch_ stays as given at construction.
    return WhatsNewContent::items(model_->onboarding().newLookNoteSeen.get(), hasNotch_);
}

// Several changes in one turn of the event loop end in a single rebuild: the first sets the flag
// and the others return early. The timer is bound to this widget and also checks alive_, so it
// does nothing once the widget is gone.
void WhatsNew::scheduleRebuild()
{
    if (queued_) return;
    queued_ = true;
    std::weak_ptr<int> alive = alive_;
    QTimer::singleShot(0, this, [this, alive] {
        if (!alive.expired()) rebuild();
    });
}

void WhatsNew::rebuild()
{
    // Cleared first, so a change that arrives while the content is being built can queue another
    // rebuild.
    queued_ = false;
    if (content_) {
        column_->removeWidget(content_);
        // deleteLater leaves the old content in place until the event loop runs again; hiding it
        // keeps it from showing together with the new one.
        content_->hide();
        content_->deleteLater();
    }
    const bool newLookNoteSeen = model_->onboarding().newLookNoteSeen.get();
    content_ = new QWidget(this);
    auto* stack = new QVBoxLayout(content_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* words = new QVBoxLayout;
    words->setSpacing(8);
    KitLabel::Look eyebrow;
    eyebrow.font = F::label(12);
    eyebrow.color = C::coralInk;
    eyebrow.singleLine = true;
    words->addWidget(new KitLabel(q(WhatsNewContent::eyebrow()), eyebrow, content_));
    auto* title = new TrackedText(
        q(WhatsNewContent::title(newLookNoteSeen)), F::display(38, W::heavy, T::largeTitle), -1, C::ink, 3, content_);
    title->setObjectName("title");
    // At 0.7 the 38-point title can go down to 26.6 points.
    title->setMinimumScale(0.7);
    words->addWidget(title);
    // Takes up the spare height beside the 110-high mascot, so the words stay at the top.
    words->addStretch(1);
    header->addLayout(words, 1);
    if (model_->settings().showBexo.get()) {
        auto* mascot = new MascotStillView(std::string(MascotArtFile::tricks), content_);
        mascot->setObjectName("mascot");
        mascot->setFixedSize(92, 110);
        header->addWidget(mascot, 0, Qt::AlignTop);
    }
    stack->addLayout(header);
    stack->addSpacing(16);

    const auto list = items();
    // An empty list is fine: the count is 0 and the buttons follow the header after 16 + 18 = 34.
    rows_ = int(list.size());
    for (const WhatsNewItem& item : list) stack->addWidget(new ItemRow(item, content_));
    stack->addSpacing(18);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto* settings
        = new PillButton(q(WhatsNewContent::openSettings()), PillButton::Style::outline, 40, content_);
    settings->setObjectName("openSettings");
    connect(settings, &QAbstractButton::clicked, this, [this] {
        if (onSettings_) onSettings_();
    });
    buttons->addWidget(settings, 0, Qt::AlignVCenter);
    auto* gotIt = new GotItButton(q(WhatsNewContent::gotIt()), content_);
    gotIt->setObjectName("gotIt");
    connect(gotIt, &QAbstractButton::clicked, this, [this] {
        if (onDone_) onDone_();
    });
    // With stretch 1 against 0, this button takes the width the settings button leaves.
    buttons->addWidget(gotIt, 1, Qt::AlignVCenter);
    stack->addLayout(buttons);
    column_->addWidget(content_);
    // A new child of a shown widget shows at once, not a turn later.
    if (isVisible()) content_->show();
    // Tells the parent layout that the size hint may have changed, as the number of rows or the
    // mascot can differ from the last build.
    updateGeometry();
}

} // namespace bexo
