/*
 * Shows one timer slot as a card that lays itself out, paints its clock and bar by hand, and holds
 * child widgets for buttons and length editing. Signals from the slot reach refresh(), which
 * either repaints a small part or rebuilds the button row; user input goes back to the model or
 * out through the callbacks in options_. frames() is the shared source of geometry for sizing,
 * placing, painting and hit testing, so these stay in step. With the pomodoro kind a PomodoroHero
 * covers the card and the card's own painting stops. Callbacks that may run late hold a weak copy
 * of alive_ and do nothing once it has expired.
 */
#include "ui/cards/RunningTimerCard.h"

#include <cmath>

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "app/cards/CardTexts.h"
#include "ui/cards/CardButtonView.h"
#include "ui/cards/CardDrawing.h"
#include "ui/cards/CardHelpButton.h"
#include "ui/cards/PomodoroHero.h"
#include "ui/controls/SquareIconButton.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"
#include "ui/design/TextDrawing.h"
#include "ui/design/Typefaces.h"
#include "ui/design/StillPicture.h"
#include "ui/field/DurationEditor.h"

namespace bexo {

namespace {

using S = DesignTokens::Swatches;
constexpr qreal kSpacing = 12;

QFont nameFont()
{
    return Typefaces::font(DesignTokens::Fonts::text(14, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body));
}

QFont titleFont()
{
    return Typefaces::font(DesignTokens::Fonts::display(30, DesignTokens::Weight::heavy, DesignTokens::TextStyle::body));
}

QFont exampleFont()
{
    return Typefaces::font(DesignTokens::Fonts::text(13, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body));
}

QFont inviteFont()
{
    // Built from a default QFont rather than through Typefaces, so it takes the application's font
    // family. The size is in pixels, so it does not follow the screen's points per inch.
    QFont font;
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

// shownPhase_ starts at the slot's present phase, so the first signal is not taken for a phase
// change unless the phase really moved.
RunningTimerCard::RunningTimerCard(std::shared_ptr<TimerModel> model, std::shared_ptr<Timer> slot, Options options, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , slot_(std::move(slot))
    , options_(std::move(options))
    , editingLength_(false)
    , progress_(this)
    , shownPhase_(slot_->phase.get())
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Placed without easing, so a card made halfway through a countdown starts at its fraction
    // instead of sweeping up from 0.
    progress_.moveTo(fraction(), false);
    // Comes before an editor can open: openEditor() places itself by frames(), which reads
    // buttons_ for the height of the row.
    buildButtons();
    watch();
    KitAccessibility::adopt(this);
    // A still picture may show the length editor open.
    const StillPicture* picture = StillPicture::of(this);
    if (picture && picture->cardsEditLength && RunningTimerCardContent::canEditLength(options_.kind, *slot_)) openEditor();
    holdForDictation();
}

// Opens the editor ahead of spoken input, on an idle slot whose length can be edited. The edit
// check is made here as well as in openEditor(), because sentenceHold_ would otherwise stay set
// with no editor to use it.
void RunningTimerCard::holdForDictation()
{
    const CardSpeech& speech = options_.speech;
    if (editor_ || slot_->phase.get() != TimerPhase::idle || !(speech.wantsListen || speech.listening)) return;
    if (!RunningTimerCardContent::canEditLength(options_.kind, *slot_)) return;
    // Set before the editor opens, since openEditor() copies the flag into the settings.
    sentenceHold_ = true;
    openEditor();
}

// Takes over new speech state and compares it with the old, so that only the start of listening,
// not each update during it, hides the hint and sets the hold. The hold outlasts listening: it is
// dropped when a sentence arrives, on cancel, or when the editor closes.
void RunningTimerCard::setSpeech(CardSpeech speech)
{
    const CardSpeech before = options_.speech;
    options_.speech = std::move(speech);
    const CardSpeech& now = options_.speech;
    if (now.listening && !before.listening) {
        hint_.hide();
        sentenceHold_ = true;
    }
    if (editor_) {
        // Only the fields that depend on speech are changed in the kept settings. The whole set is
        // then sent again, with the callbacks and look it was opened with.
        editorSettings_.dictating = now.listening;
        editorSettings_.holding = sentenceHold_;
        editorSettings_.arming = now.wantsListen;
        editorSettings_.accessibilityLabel = q(now.listening || sentenceHold_ ? cardText("Dictated timers, editable")
                                                                              : cardText("Timer length, editable"));
        editor_->update(editorSettings_);
    } else {
        holdForDictation();
    }
    // The mic button's look follows the state.
    if (now.showsMic != before.showsMic || now.listening != before.listening || now.denied != before.denied
        || now.missedCatch != before.missedCatch)
        buildButtons();
    update();
}

RunningTimerCard::~RunningTimerCard() = default;

bool RunningTimerCard::dark() const
{
    return ThemeColors::appearanceOf(this) == Appearance::dark;
}

// The colours are worked out at each call from the card's current appearance, so a paint follows a
// change of scheme. Button views and the hero are handed theirs when they are made and keep what
// they were given until rebuilt or replaced.
QColor RunningTimerCard::cardFill() const
{
    return ThemeColors::tileSoft(S::paperDeep, dark());
}

QColor RunningTimerCard::ink() const
{
    return ThemeColors::tileSoft(S::ink, dark());
}

QColor RunningTimerCard::paperCard() const
{
    return ThemeColors::tileSoft(S::paperCard, dark());
}

// The soft coral the app uses since launch, with its ink.
QColor RunningTimerCard::coral() const
{
    // A fixed colour, the same in light and dark; coralInk() is fixed too, so the pair keeps its
    // contrast in both.
    return ThemeColors::fromHex(0xEE8A74);
}

QColor RunningTimerCard::coralInk() const
{
    return ThemeColors::fromHex(0x2B2320);
}

double RunningTimerCard::fraction() const
{
    return slot_->countdownProgress(model_->clock().now());
}

// Sorts the slot's signals into two grades. Phase, pomodoro phase and name may change the buttons
// or the header and ask for a full refresh; round, remaining and armed time come with counting and
// take the cheap path.
void RunningTimerCard::watch()
{
    std::weak_ptr<int> alive = alive_;
    auto phase = [this, alive] {
        if (alive.expired()) return;
        refresh(true);
    };
    auto counting = [this, alive] {
        if (alive.expired()) return;
        refresh(false);
    };
    subscriptions_.push_back(slot_->phase.changed.connect([phase](const TimerPhase&) { phase(); }));
    subscriptions_.push_back(slot_->pomodoroPhase.changed.connect([phase](const PomodoroPhase&) { phase(); }));
    subscriptions_.push_back(slot_->name.changed.connect([phase](const std::string&) { phase(); }));
    subscriptions_.push_back(slot_->pomodoroRound.changed.connect([counting](const int&) { counting(); }));
    subscriptions_.push_back(slot_->remaining.changed.connect([counting](const double&) { counting(); }));
    subscriptions_.push_back(slot_->armed.changed.connect([counting](const double&) { counting(); }));
}

// Builds a row of views for the given buttons and fills buttonViews_ anew. Clearing that list
// deletes nothing: the old views belong to their old row, which buildButtons() retires.
QWidget* RunningTimerCard::makeButtonRow(const std::vector<CardButton>& buttons)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    buttonViews_.clear();
    for (const CardButton& button : buttons) {
        const bool coralFill = button.fill == CardButton::Fill::coral;
        auto* view = new CardButtonView(button, coralFill ? coral() : paperCard(), coralFill ? coralInk() : ink(), row);
        // The id and action are copied for the click handler, as `button` is only a reference into
        // the caller's list and that list is replaced at the next rebuild.
        const Uuid id = slot_->id;
        const CardAction action = button.action;
        connect(view, &QAbstractButton::clicked, this, [this, id, action] {
            // The model may rebuild this card; keep it alive until we return.
            const auto model = model_;
            RunningTimerCardContent::perform(*model, action, id);
        });
        // Labelled buttons get twice the stretch of icon-only ones. In a row 292 wide with one of
        // each, 284 remain after the gap of 8, shared as about 189 and 95 unless a view's own size
        // limits say otherwise.
        layout->addWidget(view, button.iconOnly ? 1 : 2);
        buttonViews_.push_back(view);
    }
    // The done card's main button is the default: Return presses it.
    if (options_.kind == RunningTimerCardKind::done && !buttonViews_.empty()) buttonViews_.front()->setShortcut(Qt::Key_Return);
    // The first button's height stands for the whole row, as it does in frames(). An empty list
    // gives a row of no height, and frames() then reserves no space for it.
    row->setFixedHeight(buttons.empty() ? 0 : int(buttons.front().height));
    return row;
}

// Replaces the row, the help button and the mic button together, from the slot's state and the
// speech options. buttons_ keeps the list that was built, so refresh() can tell by comparing
// whether another rebuild is due.
void RunningTimerCard::buildButtons()
{
    // A button may be rebuilt from its own click: the old ones go once the
    // click has returned.
    for (QWidget* old :
        { static_cast<QWidget*>(buttonRow_), static_cast<QWidget*>(help_), static_cast<QWidget*>(mic_) })
        if (old) {
            old->hide();
            old->deleteLater();
        }
    // Cleared at once, although the widgets live on until the event loop runs: place() and
    // refresh() read these pointers to learn which buttons the card has now.
    buttonRow_ = nullptr;
    help_ = nullptr;
    mic_ = nullptr;
    if (options_.kind == RunningTimerCardKind::pomodoro) {
        const PomodoroHeroValues values
            = RunningTimerCardContent::hero(*slot_, model_->settings().pomodoroRounds.get(), model_->clock().now());
        buttons_ = values.buttons;
        QWidget* row = makeButtonRow(buttons_);
        if (!hero_) {
            PomodoroHero::Look look { cardFill(), ink(), coral(), paperCard(), false, options_.showsBexo,
                DrawPreferences::reduceMotion(this) };
            hero_ = new PomodoroHero(look, values, row, this);
        } else {
            // The hero itself is kept across rebuilds and only its row is swapped, so the card
            // holds a single hero for its whole life.
            hero_->setButtons(row);
            hero_->present(values);
        }
        buttonRow_ = row;
        place();
        return;
    }
    buttons_ = RunningTimerCardContent::buttons(options_.kind, *slot_);
    buttonRow_ = makeButtonRow(buttons_);
    const bool idleTimer = options_.kind == RunningTimerCardKind::timer && slot_->phase.get() == TimerPhase::idle;
    if (idleTimer) {
        if (options_.bare) {
            auto* square = new SquareIconButton(
                ButtonLabel::symbolOnly("questionmark", 12, DesignTokens::Weight::bold), false, this);
            square->setToolTip(q(cardText("How to schedule timers")));
            square->setAccessibleName(q(cardText("How to schedule timers")));
            help_ = square;
        } else {
            help_ = new CardHelpButton(ink(), this);
        }
        connect(help_, &QAbstractButton::clicked, this, [this] { toggleScheduleHint(); });
        help_->show();
        if (options_.speech.showsMic) {
            const auto& s = options_.speech;
            const MicButtonContent content
                = MicButtonContent::of(options_.bare, s.missedCatch, s.denied, s.listening, s.shortcutGlyphs);
            auto* mic = new SquareIconButton(
                ButtonLabel::symbolOnly(content.symbol, 13, DesignTokens::Weight::semibold), false, this);
            mic->setToolTip(q(content.tooltip));
            mic->setAccessibleName(q(content.accessibilityLabel));
            connect(mic, &QAbstractButton::clicked, this, [this] {
                // The handler looks up the callback at the time of the click, so a later
                // setSpeech() takes effect without a new button.
                if (options_.speech.prepareListen) options_.speech.prepareListen();
            });
            mic->show();
            mic_ = mic;
        }
    }
    // Qt leaves a child hidden when it is made after its parent was shown, so a rebuilt row has to
    // be shown by hand.
    buttonRow_->show();
    place();
}

// Brings the card up to date at the lowest cost that will do. phaseChanged means that a signal of
// the heavier grade came, not that the phase differs.
void RunningTimerCard::refresh(bool phaseChanged)
{
    const TimerPhase phase = slot_->phase.get();
    // A rename or a new pomodoro phase also arrives with phaseChanged set. Comparing with
    // shownPhase_ keeps those from hiding the hint or closing an editor the user is typing in.
    if (phaseChanged && phase != shownPhase_) {
        hint_.hide();
        // A change away from idle or paused closes the editor.
        if (phase != TimerPhase::idle && phase != TimerPhase::paused) {
            closeEditor();
            if (options_.onSentencePreview) options_.onSentencePreview(std::nullopt);
        }
    }
    shownPhase_ = phase;
    if (hero_) {
        const PomodoroHeroValues values
            = RunningTimerCardContent::hero(*slot_, model_->settings().pomodoroRounds.get(), model_->clock().now());
        // buildButtons() hands the new values to the hero as well, so present() is called directly
        // only when the buttons stay the same.
        if (values.buttons != buttons_) {
            buildButtons();
        } else {
            hero_->present(values);
        }
        return;
    }
    // Easing is asked for only while running, so a pause or reset jumps to its place.
    // LinearFraction still drops small steps: with a card 320 wide, one second of a ten-minute
    // timer moves 320 / 600, about 0.53 points, which is under its limit of 3 and is not eased.
    progress_.moveTo(fraction(), phase == TimerPhase::running && !DrawPreferences::reduceMotion(this));
    if (phaseChanged) {
        // The help button exists only on an idle timer card. Comparing its presence with the idle
        // phase catches a change that leaves the list of buttons equal.
        if (RunningTimerCardContent::buttons(options_.kind, *slot_) != buttons_
            || (phase == TimerPhase::idle) != (help_ != nullptr))
            buildButtons();
        updateGeometry();
        update();
        return;
    }
    // Counting down: only the clock needs painting (the bar has its own),
    // and only when the second it shows has changed.
    if (!editor_ && q(RunningTimerCardContent::clockText(*slot_)) == drawnClock_) return;
    // The rectangle is taken from frames() afresh and widened by 2 on each side, so the repaint
    // covers a little more than the clock's own frame.
    update(frames(width()).clock.toAlignedRect().adjusted(-2, -2, 2, 2));
}

// Stacks the card's parts from the top, each kSpacing below the last. On a card that is not bare
// and 320 wide, the inner width is 292, the header spans 14 to 38 and the clock starts at 50.
// Parts that do not apply are left as null rectangles and take no space.
RunningTimerCard::Frames RunningTimerCard::frames(qreal width) const
{
    Frames f;
    const qreal padding = options_.bare ? 0 : 14;
    // Held at 0 or above, so a card narrower than its own padding does not give frames of negative
    // width.
    const qreal inner = std::max<qreal>(width - 2 * padding, 0);
    qreal y = padding;
    auto next = [&](qreal height) {
        const QRectF frame(padding, y, inner, height);
        y += height + kSpacing;
        return frame;
    };
    f.header = next(24);
    if (options_.kind == RunningTimerCardKind::done)
        f.title = next(TextDrawing::height(q(RunningTimerCardContent::doneTitle()), titleFont(), inner, 2));
    const QFont clock = displayMonoFont(RunningTimerCardContent::clockSize(options_.bare), DesignTokens::Weight::heavy);
    f.clock = next(std::ceil(QFontMetricsF(clock).height()));
    if (options_.kind != RunningTimerCardKind::done) f.bar = next(options_.bare ? 0 : 8);
    // On a bare timer card the bar frame before this has no height but still adds a gap, so the
    // buttons stand 24 below the clock, not 12.
    if (!buttons_.empty()) f.buttons = next(buttons_.front().height);
    // Takes off the gap that the last part added and puts the bottom padding in its place. With a
    // clock H high and buttons B high, a timer card that is not bare comes to 96 + H + B, and a
    // bare one to 60 + H + B.
    f.height = y - kSpacing + padding;
    return f;
}

int RunningTimerCard::heightForWidth(int width) const
{
    if (hero_) return hero_->heightForWidth(width);
    // Rounded up, so a fractional height does not cut off the last row.
    return int(std::ceil(frames(width).height));
}

QSize RunningTimerCard::sizeHint() const
{
    // The popover lays cards out 320 points wide.
    const int w = 320;
    return QSize(w, heightForWidth(w));
}

void RunningTimerCard::resizeEvent(QResizeEvent*)
{
    place();
}

// Puts each child widget where frames() says. It has to run after a resize and after any child is
// made or replaced, as new widgets have no useful geometry of their own.
void RunningTimerCard::place()
{
    if (hero_) {
        hero_->setGeometry(rect());
        return;
    }
    const Frames f = frames(width());
    if (buttonRow_) buttonRow_->setGeometry(f.buttons.toAlignedRect());
    // One point wider on each side than the bar, so its antialiased edge is repainted too when the
    // fraction moves.
    progress_.setPaintedArea(f.bar.toAlignedRect().adjusted(-1, -1, 1, 1));
    if (help_) {
        if (options_.bare) {
            const QSize s = help_->sizeHint();
            // The help button keeps to the left of the mic button with 6 between them. On a card
            // 320 wide with both buttons 28 wide, the mic spans 292 to 320 and the help 258 to
            // 286.
            const int right = width() - (mic_ ? mic_->sizeHint().width() + 6 : 0);
            help_->setGeometry(right - s.width(), 4, s.width(), s.height());
        } else {
            help_->setGeometry(1, 8, 36, 36);
        }
    }
    if (mic_) {
        const QSize s = mic_->sizeHint();
        mic_->setGeometry(width() - s.width() - (options_.bare ? 0 : 8), options_.bare ? 4 : 8, s.width(), s.height());
    }
    if (editor_) {
        if (options_.bare) {
            // As wide as the card: a typed sentence wraps at its edge.
            editor_->setGeometry(f.clock.toAlignedRect());
        } else {
            // The editor covers everything above the bar, header included. With no bar in the
            // layout its top reads 0, and the fixed height is used instead.
            const qreal band = f.bar.top() > 1 ? f.bar.top() : 138;
            editor_->setGeometry(QRect(0, 0, width(), int(band)));
        }
    }
}

// Shows or hides the scheduling hint. When it comes up, a single-shot timer is set to end it,
// carrying the token read at this showing so that hint_ can tell which showing the timeout belongs
// to.
void RunningTimerCard::toggleScheduleHint()
{
    if (hint_.toggle(editingLength_, options_.speech.listening)) {
        const int token = hint_.token;
        std::weak_ptr<int> alive = alive_;
        QTimer::singleShot(int(ScheduleHint::kShowSeconds * 1000), this, [this, alive, token] {
            if (alive.expired()) return;
            hint_.timeout(token);
            update();
        });
    }
    update();
}

// Puts a DurationEditor over the clock, unless one is open or the slot's length cannot be edited.
// The settings carry the clock's size and tracking, so the text being edited matches the painted
// figures.
void RunningTimerCard::openEditor()
{
    if (editor_ || !RunningTimerCardContent::canEditLength(options_.kind, *slot_)) return;
    editingLength_ = true;
    hint_.hide();
    DurationEditorSettings settings;
    settings.initial = RunningTimerCardContent::clockText(*slot_);
    settings.size = RunningTimerCardContent::clockSize(options_.bare);
    settings.kern = RunningTimerCardContent::clockTracking(options_.bare);
    settings.weight = DesignTokens::Weight::black;
    settings.color = ink();
    settings.startsOnReturn = true;
    // Whole sentences are read only on an idle slot; a paused one takes just a length.
    settings.sentences = options_.readsSentences && slot_->phase.get() == TimerPhase::idle;
    settings.accessibilityLabel = q(cardText("Timer length, editable"));
    if (slot_->phase.get() == TimerPhase::idle)
        settings.accessibilityHint = q(RunningTimerCardContent::idleInvite(options_.readsSentences));
    settings.autostart = model_->settings().autostartTimers.get();
    settings.fillsBand = true;
    settings.bareFace = options_.bare;
    settings.dictating = options_.speech.listening;
    settings.holding = sentenceHold_;
    settings.arming = options_.speech.wantsListen;
    if (options_.speech.listening || sentenceHold_)
        settings.accessibilityLabel = q(cardText("Dictated timers, editable"));
    std::weak_ptr<int> alive = alive_;
    settings.onCommit = [this, alive](double seconds, bool start) {
        if (alive.expired()) return;
        const auto model = model_;
        const Uuid id = slot_->id;
        if (options_.onTypedLength) options_.onTypedLength(seconds);
        // The length is set before any start, so the timer starts from what was typed.
        model->setLength(id, seconds);
        // The close waits for the event loop, as this runs inside a call from the editor itself.
        // If starting has already moved the phase to running, refresh() closes the editor first,
        // and this later call finds none and returns.
        QTimer::singleShot(0, this, [this, alive] {
            if (!alive.expired()) closeEditor();
        });
        if (start) {
            model->start(id);
            if (options_.onStarted) options_.onStarted(id);
        }
    };
    settings.onSentence = [this, alive](std::vector<PlannedTimer> timers) {
        if (alive.expired()) return;
        sentenceHold_ = false;
        QTimer::singleShot(0, this, [this, alive] {
            if (!alive.expired()) closeEditor();
        });
        if (options_.onSentence) options_.onSentence(std::move(timers));
    };
    settings.onPreview = [this, alive](std::optional<SentencePreview> preview) {
        if (!alive.expired() && options_.onSentencePreview) options_.onSentencePreview(std::move(preview));
    };
    settings.onMiss = [this, alive] {
        if (!alive.expired() && options_.onSentenceMiss) options_.onSentenceMiss();
    };
    settings.onOutOfRange = [this, alive] {
        if (!alive.expired() && options_.onSentenceOutOfRange) options_.onSentenceOutOfRange();
    };
    settings.onCleared = [this, alive] {
        if (!alive.expired() && options_.onFieldCleared) options_.onFieldCleared();
    };
    settings.onCancel = [this, alive] {
        if (alive.expired()) return;
        sentenceHold_ = false;
        // An empty preview tells the owner to drop what it was showing for the abandoned sentence.
        if (options_.onSentencePreview) options_.onSentencePreview(std::nullopt);
        QTimer::singleShot(0, this, [this, alive] {
            if (!alive.expired()) closeEditor();
        });
    };
    // The height itself is ignored: the owner is only told that the field's layout changed.
    settings.onBoxHeight = [this, alive](std::optional<double>) {
        if (!alive.expired() && options_.onFieldLayout) options_.onFieldLayout();
    };
    // Copied before the settings are moved into the editor, as setSpeech() needs them later to
    // send changes.
    editorSettings_ = settings;
    editor_ = new DurationEditor(std::move(settings), this);
    // Placed before it is shown, so the editor does not appear for a moment at its default
    // geometry.
    place();
    editor_->show();
    paintedButtonsChanged(this);
    update();
}

// Ends editing and brings back the painted clock. Calling it with no editor open does nothing,
// which the delayed closes rely on.
void RunningTimerCard::closeEditor()
{
    if (!editor_) return;
    editingLength_ = false;
    sentenceHold_ = false;
    editor_->hide();
    editor_->deleteLater();
    // Cleared before the change is announced, so paintedButtons() already sees a card without an
    // editor and offers the clock again.
    editor_ = nullptr;
    paintedButtonsChanged(this);
    update();
}

// The clock is painted, not a widget, so it is described here as a button with a name and a place.
// The conditions match those in mouseReleaseEvent(); the two have to change together.
std::vector<KitPaintedButtons::Button> RunningTimerCard::paintedButtons() const
{
    if (editor_ || options_.speech.listening || !RunningTimerCardContent::canEditLength(options_.kind, *slot_)) return {};
    return { { q(cardText("Timer length, editable")), frames(width()).clock.toAlignedRect() } };
}

void RunningTimerCard::pressPaintedButton(std::size_t index)
{
    // Asks for the list again, because the card may have started listening or opened an editor
    // since the button was offered.
    if (index == 0 && !paintedButtons().empty()) openEditor();
}

void RunningTimerCard::mouseReleaseEvent(QMouseEvent* event)
{
    const Frames f = frames(width());
    if (!editor_ && !options_.speech.listening && f.clock.contains(event->position())
        && RunningTimerCardContent::canEditLength(options_.kind, *slot_)) {
        openEditor();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// Draws the examples as two columns, what to type in full ink and what it gives in a softer one.
// The lines share the height evenly, rounded down: three examples in 61 points get 20 each. The
// count is taken as at least 1, so an empty list does not divide by zero.
void RunningTimerCard::drawExamples(QPainter& painter, const QRectF& area, const QColor& ink) const
{
    const auto examples = RunningTimerCardContent::typedExamples();
    QFont typed = exampleFont();
    QFont gives = typed;
    gives.setWeight(QFont::Medium);
    QColor soft = ink;
    soft.setAlphaF(0.62);
    const qreal line = std::floor(area.height() / qreal(std::max<std::size_t>(examples.size(), 1)));
    qreal y = area.top();
    for (const auto& example : examples) {
        const QString shown = q(example.typed);
        // The typed text takes its own width but at most 62% of the area. In 260 points that is
        // 161.2, which after the gap of 10 leaves 88.8 for the second column.
        const qreal typedWidth = std::min(TextDrawing::idealWidth(shown, typed), area.width() * 0.62);
        TextDrawing::drawLine(painter, QRectF(area.left(), y, typedWidth, line), shown, typed, ink,
            Qt::AlignLeft | Qt::AlignVCenter, 0.85);
        const qreal gap = 10;
        TextDrawing::drawLine(painter, QRectF(area.left() + typedWidth + gap, y, area.width() - typedWidth - gap, line),
            q(example.gives), gives, soft, Qt::AlignLeft | Qt::AlignVCenter, 0.85);
        y += line;
    }
}

void RunningTimerCard::paintEvent(QPaintEvent*)
{
    if (hero_) return;
    const Frames f = frames(width());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath card = Shapes::roundedRect(QRectF(rect()), options_.cornerRadius);
    painter.setClipPath(card);
    if (!options_.bare) painter.fillPath(card, cardFill());
    const QColor inkColor = ink();
    const TimerPhase phase = slot_->phase.get();

    // Header: the invitation while the hint shows on an idle timer card,
    // else the pill and the name.
    if (options_.kind == RunningTimerCardKind::timer && phase == TimerPhase::idle) {
        // Without the hint, an idle timer card leaves its header empty: neither pill nor name is
        // drawn.
        if (hint_.shown && !editor_ && !options_.speech.listening) {
            QColor color = inkColor;
            color.setAlphaF(DrawPreferences::increasedContrast(this) ? 1.0 : 0.9);
            // The bare card's help sits at the right: the line starts where the examples do.
            const QRectF invite
                = f.header.adjusted(options_.bare ? 0 : 22, 0, -(options_.speech.showsMic ? 36 : 16), 0);
            TextDrawing::drawLine(painter, invite, q(RunningTimerCardContent::idleInvite(options_.readsSentences)), inviteFont(),
                color, Qt::AlignLeft | Qt::AlignVCenter, 0.85);
        }
    } else {
        const QString pill = q(RunningTimerCardContent::pillText(*slot_));
        const qreal pillWidth = CardDrawing::pillWidth(pill, f.header.width());
        CardDrawing::drawPill(painter, QRectF(f.header.left(), f.header.top(), pillWidth, 24), pill, inkColor,
            phase == TimerPhase::running ? coral() : inkColor);
        const QString name = q(RunningTimerCardContent::nameText(*slot_));
        if (!name.isEmpty()) {
            // The name gets what the pill leaves. In a header 292 wide starting at 14, a pill of
            // 80 puts the name at 102 with 204 points to fill.
            const QRectF nameRect(
                f.header.left() + pillWidth + 8, f.header.top(), f.header.width() - pillWidth - 8, 24);
            TextDrawing::drawLine(painter, nameRect, name, nameFont(), inkColor, Qt::AlignLeft | Qt::AlignVCenter, 0.9);
        }
    }
    if (options_.kind == RunningTimerCardKind::done)
        TextDrawing::drawWrapped(painter, f.title, q(RunningTimerCardContent::doneTitle()), titleFont(), inkColor, 2);

    // While the help shows on an idle timer card, a few things to type
    // stand where the clock is.
    const bool examples = options_.kind == RunningTimerCardKind::timer && phase == TimerPhase::idle && hint_.shown && !editor_
        && !options_.speech.listening;
    if (examples) {
        // No clock is on screen now, so the remembered text is dropped. Otherwise refresh() could
        // find it equal to the current time and skip the repaint.
        drawnClock_.clear();
        drawExamples(painter, options_.bare ? f.clock : f.clock.adjusted(16, 0, -16, 0), inkColor);
    } else if (!editor_) {
        const QString clock = q(RunningTimerCardContent::clockText(*slot_));
        // Records the text that is really painted; refresh() compares each tick with it and leaves
        // the clock alone until the text differs.
        drawnClock_ = clock;
        const qreal tracking = RunningTimerCardContent::clockTracking(options_.bare);
        const QRectF face = options_.bare ? f.clock.adjusted(0, 0, -84, 0) : f.clock.adjusted(16, 0, -16, 0);
        const QFont font = CardDrawing::fittedClock(clock,
            displayMonoFont(RunningTimerCardContent::clockSize(options_.bare), DesignTokens::Weight::heavy), face.width(), 0.65,
            tracking);
        CardDrawing::drawClock(painter, face, clock, font, inkColor,
            (options_.bare ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, tracking);
    }
    if (!f.bar.isEmpty() && f.bar.height() > 0) {
        const QPainterPath bar = Shapes::capsule(f.bar);
        painter.fillPath(bar, paperCard());
        // Uses the eased value rather than fraction(), so each animation frame paints its own
        // step. A bar 292 wide at 0.25 is filled for 73 points.
        const qreal filled = f.bar.width() * progress_.value();
        if (filled > 0) {
            painter.save();
            // Intersecting keeps the card's rounded clip in force as well. The capsule gives the
            // fill its round left end, however short it is, while its leading edge stays straight.
            painter.setClipPath(bar, Qt::IntersectClip);
            painter.fillRect(QRectF(f.bar.left(), f.bar.top(), filled, 8), coral());
            painter.restore();
        }
    }
}

} // namespace bexo
