/*
 * Shows the journal as one page that is thrown away and built again on every change of state. The
 * state_ member decides which look is shown; back(), showAchievements() and openDay() alter it and
 * then call rebuild(), which makes the header, the title and the content for that look. Changes in
 * the journal lead to the same rebuild through a queued call. The builders read the journal, the
 * calendar and the clock afresh and pass plain content to the child views, so those views need no
 * updating of their own.
 */
#include "ui/journal/JournalPage.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/model/TimerModel.h"
#include "app/water/WaterRowContent.h"
#include "core/foundation/Clock.h"
#include "core/journal/JournalArtName.h"
#include "core/journal/JournalDay.h"
#include "core/journal/JournalMath.h"
#include "core/journal/JournalText.h"
#include "core/journal/center/JournalCenter.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/Icons.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/journal/JournalAchievementsCard.h"
#include "ui/journal/JournalArtView.h"
#include "ui/journal/JournalDayTotals.h"
#include "ui/journal/JournalEarlierList.h"
#include "ui/journal/JournalHeadline.h"
#include "ui/journal/JournalWeekBars.h"
#include "ui/journal/JournalRow.h"
#include "ui/journal/ParkedThoughtsView.h"
#include "ui/popover/ScrollIndicator.h"

namespace bexo {

namespace {

using DesignTokens::Fonts;
using DesignTokens::Swatches;
using DesignTokens::TextStyle;
using DesignTokens::Weight;

// The back circle: a chevron in a 30-point ring of ink; the ring takes the
// clicks.
class BackCircle final : public QAbstractButton {
public:
    explicit BackCircle(QWidget* parent)
        : QAbstractButton(parent)
    {
        setFixedSize(30, 30);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    // The corners of the square widget lie outside the circle and do not count as a click.
    bool hitButton(const QPoint& pos) const override { return Shapes::circle(QRectF(rect())).contains(pos); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink = ThemeColors::color(Swatches::ink, this);
        p.setPen(QPen(ink, 1.5));
        p.setBrush(Qt::NoBrush);
        // Inset by half the 1.5 pen width, so the outer edge of the stroke touches the widget's
        // bounds and is not clipped.
        p.drawEllipse(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
        Icons::draw(p, QRectF(rect()), "chevron.left", 12, Weight::bold, ink);
    }
};

// The streak chip: its text on a paper capsule, 28 points high.
class StreakChip final : public QAbstractButton {
public:
    StreakChip(const QString& text, bool dark, QWidget* parent)
        : QAbstractButton(parent)
        , dark_(dark)
    {
        setText(text);
        setAccessibleName(text);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        const qreal textWidth = TextDrawing::idealWidth(text, font());
        // The 16 is the 8 points on each side that paintEvent takes off again: a text 61.3 wide
        // gives 62 + 16 = 78, and is drawn within 62.
        setFixedSize(int(std::ceil(textWidth)) + 16, 28);
    }

    // Used for both measuring and painting, and hides QWidget's own font(). If the two used
    // different fonts the text could overrun the chip.
    QFont font() const { return Typefaces::font(Fonts::text(11, Weight::semibold, TextStyle::body)); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(Shapes::capsule(QRectF(rect())), ThemeColors::tileSoft(Swatches::paperCard, dark_));
        TextDrawing::drawLine(p, QRectF(rect()).adjusted(8, 0, -8, 0), text(), font(),
            ThemeColors::tileSoft(Swatches::ink, dark_), Qt::AlignCenter);
    }

private:
    bool dark_;
};

// A scroll view as tall as its content, up to 520 points; past that the
// content scrolls.
class CappedScroll final : public QScrollArea {
public:
    explicit CappedScroll(QWidget* parent)
        : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Lets the page behind show through instead of the palette's background.
        viewport()->setAutoFillBackground(false);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The kit's thin indicator, not the desktop's scroll bar.
        useScrollIndicator(*this);
    }

    // The height depends on the width because narrower content wraps onto more lines; the layout
    // has to ask heightForWidth for it.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // Content shorter than the cap gets exactly its own height, so there is nothing to scroll;
        // taller content stops at the cap.
        return std::min(contentHeight(width), JournalPage::kMaxScrollHeight);
    }
    QSize sizeHint() const override
    {
        // Before the first layout the width is 0, and text measured at that width would be far too
        // tall, so the content's preferred width stands in.
        const int width = this->width() > 0 ? this->width() : (widget() ? widget()->sizeHint().width() : 0);
        return QSize(widget() ? widget()->sizeHint().width() : 0, heightForWidth(width));
    }
    // The width may shrink freely, but the height may not drop below the hint, or short content
    // would start to scroll.
    QSize minimumSizeHint() const override { return QSize(0, sizeHint().height()); }

private:
    int contentHeight(int width) const
    {
        const QWidget* content = widget();
        if (!content) return 0;
        // Prefers the height at the given width, since the plain hint does not know how the text
        // wraps there.
        if (content->hasHeightForWidth()) return content->heightForWidth(width);
        return content->sizeHint().height();
    }
};

KitLabel* wrapped(const std::string& text, const DesignTokens::FontRole& font, const Tint& color,
    Qt::Alignment alignment, QWidget* parent)
{
    KitLabel::Look look;
    look.font = font;
    look.color = color;
    look.alignment = alignment;
    return new KitLabel(q(text), look, parent);
}

// Installs the layout on the widget, which then owns it. The margins are cleared so that nested
// columns line up on the same edges.
QVBoxLayout* columnOf(QWidget* widget, int spacing)
{
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

} // namespace

// locale_ is worked out from options_, and language_ from locale_. Members are initialised in the
// order of their declaration, so the class has to declare them in that order too.
JournalPage::JournalPage(std::shared_ptr<TimerModel> model, Options options, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , options_(std::move(options))
    , locale_(options_.locale.empty() ? journalLocale(appLocale(), TextTables::currentLanguage()) : options_.locale)
    , language_(journalLanguage(locale_))
    , column_(columnOf(this, 8))
{
    state_.openedDay = options_.openedDay;
    // The journal announces before it changes: rebuild once it has.
    journalChanges_ = model_->journal().objectWillChange.connect([this] {
        // Several changes in one turn of the event loop lead to a single rebuild. The flag is
        // cleared before rebuilding, so a change announced during the rebuild queues another one.
        if (queued_) return;
        queued_ = true;
        // With `this` as the context, the call is dropped if the page is destroyed first.
        QTimer::singleShot(0, this, [this] {
            queued_ = false;
            rebuild();
        });
    });
    rebuild();
}

// A scheme set in the options wins over the appearance of the widget.
bool JournalPage::dark() const
{
    if (options_.scheme) return *options_.scheme == Appearance::dark;
    return ThemeColors::appearanceOf(this) == Appearance::dark;
}

QString JournalPage::title() const
{
    return title_ ? title_->text() : QString();
}

void JournalPage::back()
{
    // True means there was no inner look left to close, so the host's callback takes over and the
    // page is left as it is. Otherwise the state has stepped back and is drawn again.
    if (state_.back()) {
        if (options_.onBack) options_.onBack();
        return;
    }
    rebuild();
}

void JournalPage::showAchievements()
{
    state_.showAchievements = true;
    rebuild();
}

// The key selects a day through state_; the content is then built by buildDay() from whatever the
// journal holds for it.
void JournalPage::openDay(const std::string& key)
{
    state_.dayKey = key;
    rebuild();
}

// Runs at construction, after each change of state and after changes in the journal. All child
// pointers from before the call are stale afterwards, so callers must fetch them again.
void JournalPage::rebuild()
{
    while (QLayoutItem* item = column_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // The old widgets remain children of the page until the event loop deletes them, and
            // would still be painted among the new ones if not hidden.
            widget->hide();
            // A rebuild is often started by a click on the back circle, the streak chip or an
            // earlier day, all of which are being removed here. Deleting them at once would
            // destroy a button while its clicked signal is still running.
            widget->deleteLater();
        }
        // takeAt hands over the layout item, which is separate from the widget it held.
        delete item;
    }
    // These two are set again only in some cases, the chip when there is one to show and the
    // scroll view when the page does not expand. Without the reset they would point at deleted
    // widgets.
    streakChip_ = nullptr;
    scroll_ = nullptr;
    // Read once per rebuild so that all parts built now agree on the scheme; they keep it until
    // the next rebuild.
    dark_ = dark();
    const Instant now = SystemClock().now();
    const Calendar calendar = model_->calendar();
    JournalCenter& journal = model_->journal();

    header_ = new QWidget(this);
    auto* header = new QHBoxLayout(header_);
    header->setContentsMargins(0, 0, 0, 0);
    auto* backButton = new BackCircle(header_);
    backButton->setAccessibleName(q(journalCopy("Back", language_)));
    connect(backButton, &QAbstractButton::clicked, this, [this] { back(); });
    backButton_ = backButton;
    header->addWidget(backButton, 0, Qt::AlignVCenter);
    // Pushes the chip to the trailing edge and keeps the back circle at the leading one when there
    // is no chip.
    header->addStretch(1);
    if (const auto chip = bexo::streakChip(state_, journal.streak(now, calendar), language_)) {
        auto* streak = new StreakChip(q(*chip), dark_, header_);
        connect(streak, &QAbstractButton::clicked, this, [this] { showAchievements(); });
        streakChip_ = streak;
        header->addWidget(streak, 0, Qt::AlignVCenter);
    }
    header_->setFixedHeight(30);
    column_->addWidget(header_);

    title_ = new JournalHeadline(q(journalTitle(state_, now, calendar, locale_, language_)),
        Fonts::display(40, Weight::heavy, TextStyle::largeTitle), -1, Swatches::ink, this);
    KitAccessibility::markHeading(title_);
    column_->addWidget(title_);

    content_ = buildContent();
    // An expanding page shows its content at full height, with no scroll view around it; scroll_
    // then stays null.
    if (options_.expands) {
        column_->addWidget(content_);
    } else {
        auto* scroll = new CappedScroll(this);
        scroll->setWidget(content_);
        // Has to follow setWidget, which turns the background fill on.
        content_->setAutoFillBackground(false);
        scroll_ = scroll;
        column_->addWidget(scroll);
    }
    // The new content may want another height, so the parent layout is told to ask again.
    updateGeometry();
}

// Each case that reads a day dereferences its key, so look() may name that case only while the key
// is set. The today look leaves the switch and is built at the end.
QWidget* JournalPage::buildContent()
{
    switch (state_.look()) {
    case JournalLook::achievements:
        return buildAchievements(this);
    case JournalLook::earlierDay:
        return buildDay(*state_.dayKey, this);
    case JournalLook::hostDay:
        return buildDay(*state_.openedDay, this);
    case JournalLook::today:
        break;
    }
    return buildToday(this);
}

// The parked thoughts come first whatever the journal holds. Below them goes either the empty
// state, a short note between the week bars and the earlier days, or the full day.
QWidget* JournalPage::buildToday(QWidget* parent)
{
    const Instant now = SystemClock().now();
    const Calendar calendar = model_->calendar();
    JournalCenter& journal = model_->journal();
    const std::string todayKey = JournalDay::key(now, calendar);
    const std::vector<JournalEntry> todays = journal.entries(todayKey);
    const std::vector<std::string> earlier = journal.earlierDays(now, calendar);

    auto* today = new QWidget(parent);
    QVBoxLayout* column = columnOf(today, 8);
    column->addWidget(new ParkedThoughtsView(journal, model_->clock(), today));
    // The first flag asks whether the journal has any entry at all, the second whether today has
    // one. With entries only on earlier days the flags are true and false, which is how a quiet
    // today is told apart from an unused journal.
    switch (todayChoice(!journal.snapshot().entries.empty(), !todays.empty())) {
    case TodayChoice::empty:
        column->addWidget(buildEmptyState(today));
        break;
    case TodayChoice::nothingYet:
        addWeekBars(column, today);
        column->addWidget(
            wrapped(journalCopy("Nothing yet today.", language_), Fonts::text(14, Weight::semibold, TextStyle::body),
                ThemeColors::tileSoft(Swatches::ink, dark_), Qt::AlignLeft, today));
        column->addWidget(wrapped(journalCopy("Finish a Pomodoro or a timer and it shows up here.", language_),
            Fonts::text(12, Weight::semibold, TextStyle::body), ThemeColors::tileSoft(Swatches::inkSoft, dark_),
            Qt::AlignLeft, today));
        addEarlier(column, earlier, today);
        break;
    case TodayChoice::full: {
        // A block of its own sets the heading and the figure 4 apart instead of the 8 between
        // blocks, and lets one accessible name cover both.
        auto* focused = new QWidget(today);
        QVBoxLayout* block = columnOf(focused, 4);
        KitLabel::Look label;
        label.font = Fonts::label(12);
        label.color = Swatches::inkSoft;
        label.singleLine = true;
        const std::string heading = journalCopy("Focused today", language_);
        const std::string figure = JournalText::focusLabel(JournalMath::focusSeconds(todays));
        block->addWidget(new KitLabel(q(heading), label, focused));
        block->addWidget(new JournalHeadline(
            q(figure), Fonts::display(56, Weight::heavy, TextStyle::largeTitle), -1.5, Swatches::ink, focused));
        focused->setAccessibleName(q(heading + " " + figure));
        column->addWidget(focused);
        addWeekBars(column, today);
        addTotals(column, todayKey, today);
        addRows(column, todays, today);
        addEarlier(column, earlier, today);
        break;
    }
    }
    // The scroll view stretches its content to at least the viewport, and this takes up the spare
    // height so the blocks keep to the top.
    column->addStretch(1);
    return today;
}

QWidget* JournalPage::buildEmptyState(QWidget* parent)
{
    auto* empty = new QWidget(parent);
    QVBoxLayout* column = columnOf(empty, 8);
    auto* art = computerArt(std::string(JournalArtName::bored), empty);
    // Only the height is fixed; the view takes the column's width and centres the picture in it.
    art->setFixedHeight(120);
    column->addWidget(art);
    column->addWidget(
        wrapped(journalCopy("Nothing yet. I'm bored.", language_), Fonts::text(15, Weight::semibold, TextStyle::body),
            ThemeColors::tileSoft(Swatches::ink, dark_), Qt::AlignHCenter, empty));
    column->addWidget(wrapped(journalCopy("Finish a timer or a Pomodoro and it shows up here.", language_),
        Fonts::text(12, Weight::semibold, TextStyle::body), ThemeColors::tileSoft(Swatches::inkSoft, dark_),
        Qt::AlignHCenter, empty));
    return empty;
}

// Serves both an earlier day chosen in the list and the day set by the host. Unlike today it has
// no week bars, thoughts or earlier list.
QWidget* JournalPage::buildDay(const std::string& key, QWidget* parent)
{
    auto* day = new QWidget(parent);
    QVBoxLayout* column = columnOf(day, 8);
    addTotals(column, key, day);
    addRows(column, model_->journal().entries(key), day);
    column->addStretch(1);
    return day;
}

QWidget* JournalPage::buildAchievements(QWidget* parent)
{
    auto* holder = new QWidget(parent);
    QVBoxLayout* column = columnOf(holder, 0);
    // The rows are computed for the present moment, and the card keeps its own copy of them.
    column->addWidget(new JournalAchievementsCard(
        achievementRows(model_->journal(), SystemClock().now(), model_->calendar(), language_), dark_, holder));
    column->addStretch(1);
    return holder;
}

void JournalPage::addRows(QVBoxLayout* column, const std::vector<JournalEntry>& entries, QWidget* parent)
{
    // An empty holder would still take the column's spacing and leave a gap.
    if (entries.empty()) return;
    auto* rows = new QWidget(parent);
    QVBoxLayout* list = columnOf(rows, 0);
    for (const JournalEntry& entry : entries) list->addWidget(new JournalRow(entry, language_, dark_, rows));
    column->addWidget(rows);
}

void JournalPage::addTotals(QVBoxLayout* column, const std::string& key, QWidget* parent)
{
    JournalCenter& journal = model_->journal();
    // Read once and used for both the totals and the glass count, so the two come from the same
    // water day.
    const JournalWaterDay water = journal.water(key);
    column->addWidget(new JournalDayTotals(dayTotals(journal.entries(key), water, language_, locale_,
                                               journalGlasses(water, model_->water().log.get())),
        parent));
}

void JournalPage::addWeekBars(QVBoxLayout* column, QWidget* parent)
{
    const Calendar calendar = model_->calendar();
    const std::vector<Instant> days = weekDays(SystemClock().now(), calendar);
    // Filled in the order of `days`, as the letters are, so that bar i and letter i stand for the
    // same day.
    std::vector<double> focus;
    for (const Instant day : days)
        focus.push_back(JournalMath::focusSeconds(model_->journal().entries(JournalDay::key(day, calendar))));
    column->addWidget(new JournalWeekBars(
        weekBarHeights(focus), weekLetters(days, calendar, language_), q(journalCopy("This week", language_)), parent));
}

void JournalPage::addEarlier(QVBoxLayout* column, const std::vector<std::string>& keys, QWidget* parent)
{
    // No earlier days means no widget, and so no stray spacing at the end of the column.
    if (keys.empty()) return;
    const Instant now = SystemClock().now();
    const Calendar calendar = model_->calendar();
    std::vector<JournalEarlierList::Day> days;
    for (const std::string& key : keys)
        days.push_back(
            { key, dayTitle(key, now, calendar, locale_, language_), earlierFigure(model_->journal().entries(key)) });
    // The list does not change the page itself: a click comes back through openDay(), which sets
    // the key and rebuilds, replacing this list.
    column->addWidget(new JournalEarlierList(
        journalCopy("Earlier", language_), days, dark_, [this](const std::string& key) { openDay(key); }, parent));
}

} // namespace bexo
