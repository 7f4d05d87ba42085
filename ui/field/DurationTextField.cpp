/*
 * A one-paragraph text field that fits its type to the space it has and passes keys, edits and
 * refusals on through callbacks. A wrapping sentence picks a size step, is laid out in
 * fixed-height lines and scrolls by lines once it overflows; any other text stays on one line,
 * centred in height, and a bare clock shrinks to the width. Changes of text, width or focus lead
 * to `apply`, which sets font, formats and margins behind a flag that stops its own changes from
 * starting it again. Typed, composed and pasted text is measured against a length bound before it
 * goes in.
 */
#include "ui/field/DurationTextField.h"

#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QVariantAnimation>

#include "app/field/FieldTextBound.h"
#include "app/field/SentenceSizing.h"
#include "ui/design/MonoDigitFont.h"
#include "ui/design/DrawPreferences.h"

namespace bexo {

namespace {

using W = DesignTokens::Weight;

// The pair CR LF goes first, so that a Windows line break gives one space and not two.
QString singleLine(QString text)
{
    // The field holds one paragraph: pasted line breaks become spaces.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QChar('\n'), QChar(' '));
    text.replace(QChar('\r'), QChar(' '));
    text.replace(QChar::ParagraphSeparator, QChar(' '));
    text.replace(QChar::LineSeparator, QChar(' '));
    return text;
}

} // namespace

DurationTextField::DurationTextField(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab then arrives in `keyPressEvent` as a key, where the coordinator decides, instead of
    // moving the focus at once.
    setTabChangesFocus(false);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_InputMethodEnabled);
    // The layout works with viewport margins alone; a document margin would add to them and shift
    // the text.
    document()->setDocumentMargin(0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(this, &QTextEdit::textChanged, this, [this] {
        // Formats changing also count as a change here: only a new text is one.
        const QString text = toPlainText();
        if (text == lastText_) return;
        lastText_ = text;
        // During a replacement the layout is left to `replacePlain`, which applies once at its
        // end, but the edit is still announced.
        if (!applying_) apply();
        Q_EMIT textEdited();
    });
    connect(this, &QTextEdit::cursorPositionChanged, this, &DurationTextField::caretMoved);
    // A select-all may leave the caret where it was: only the selection moves.
    connect(this, &QTextEdit::selectionChanged, this, &DurationTextField::caretMoved);
}

void DurationTextField::caretMoved()
{
    // Styling selects and reformats the document; caret moves caused by that must not scroll a
    // half-finished layout.
    if (applying_) return;
    if (wrapsSentence_) {
        if (suppressFullSelection_) {
            QTextCursor c = textCursor();
            // Undoes a select-all that arrives while focus is landing. Setting the cursor may
            // bring us back here, but then without a selection, so it ends.
            if (c.hasSelection() && c.selectionStart() == 0 && c.selectionEnd() == toPlainText().size()) {
                c.movePosition(QTextCursor::End);
                setTextCursor(c);
            }
        }
        if (sentenceOverflow_) scrollCaretLine();
    } else {
        revealCaret();
    }
}

QSize DurationTextField::sizeHint() const
{
    return QSize(160, 40);
}

QSize DurationTextField::minimumSizeHint() const
{
    // Lets a layout squeeze the field to almost nothing, as the text adapts to the width and not
    // the width to the text.
    return QSize(1, 1);
}

QFont DurationTextField::faceAt(qreal point, W weight) const
{
    // The bare face comes in heavy only, whatever weight was asked for.
    QFont f = bareFace ? displayMonoFont(point, W::heavy) : roundedMonoFont(point, weight);
    f.setLetterSpacing(QFont::AbsoluteSpacing, kern_);
    return f;
}

void DurationTextField::adapt(bool sentence, bool wraps, qreal size, W weight, qreal kern)
{
    wrapsSentence_ = wraps;
    // Back on one line, the sentence's progress is dropped, so the next sentence starts again from
    // the first step.
    if (!wraps) {
        sentenceStep_ = 0;
        appliedSentencePoint_ = 0;
        sentenceOverflow_ = false;
    }
    qreal point = size;
    if (sentence) {
        const SentenceStep& step = SentenceSizing::step(sentenceStep_);
        point = step.point;
        // Zero switches off the bare clock's fitting, which would otherwise work against the size
        // of the step.
        bareBase_ = 0;
        kern_ = SentenceSizing::kern(point);
        sentenceLineHeight_ = step.lineHeight;
        weight_ = W::heavy;
    } else {
        // The full size is remembered, because the clock's fitted size is derived from it each
        // time.
        bareBase_ = size;
        kern_ = kern;
        weight_ = weight;
    }
    setFont(faceAt(point, weight_));
    setLineWrapMode(wraps ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    apply();
}

void DurationTextField::replacePlain(const QString& text)
{
    const bool was = applying_;
    applying_ = true;
    QTextCursor c(document());
    // Replacing through a cursor keeps the change in the undo history, which `setPlainText` would
    // clear.
    c.select(QTextCursor::Document);
    c.insertText(singleLine(text));
    // The document counts its closing paragraph mark as a character, so the last caret position is
    // one less: 4 for "1:30". The limit matters when CR LF pairs made the held text shorter than
    // the one given.
    c.setPosition(std::min<int>(document()->characterCount() - 1, int(text.size())));
    setTextCursor(c);
    applying_ = was;
    apply();
}

// Counts lines in a layout of its own, so sizes can be tried out without touching the document. It
// uses the heavy face and the kern of the size tried, as the sentence will; the line height plays
// no part in the count. Empty text takes one line.
int DurationTextField::measureLines(const QString& raw, qreal width, qreal point, qreal lineHeight) const
{
    const QString text = raw.trimmed();
    if (text.isEmpty()) return 1;
    QFont f = bareFace ? displayMonoFont(point, W::heavy) : roundedMonoFont(point, W::heavy);
    f.setLetterSpacing(QFont::AbsoluteSpacing, SentenceSizing::kern(point));
    QTextLayout layout(text, f);
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A field not laid out yet can give a width of zero or less, which is raised to 1.
        line.setLineWidth(std::max<qreal>(width, 1));
        ++lines;
    }
    layout.endLayout();
    (void)lineHeight;
    return std::max(lines, 1);
}

void DurationTextField::apply()
{
    // Setting fonts and formats reports changes that lead back here; the flag ends that loop.
    if (applying_) return;
    applying_ = true;
    if (wrapsSentence_) {
        const QString trimmed = toPlainText().trimmed();
        // Continues from the current step and measures the text at the sizes it is asked about.
        // Going back to a larger size is left to the places that reset the step to 0.
        sentenceStep_ = SentenceSizing::stepFor(sentenceStep_, trimmed.isEmpty(), width(), height(),
            [&](double w, const SentenceStep& s) { return measureLines(trimmed, w, s.point, s.lineHeight); },
            SentenceSizing::sideInsetFor(bareFace));
        const SentenceStep& step = SentenceSizing::step(sentenceStep_);
        fade(step.point);
        sentenceLineHeight_ = step.lineHeight;
        kern_ = SentenceSizing::kern(step.point);
        setFont(faceAt(step.point, W::heavy));
    }
    // Has to follow the block above, because it reads the font and line height set there.
    styleText();
    if (wrapsSentence_)
        layoutSentence();
    else
        revealCaret();
    // `resizeEvent` compares with this to tell a new width from a mere change of height.
    appliedWidth_ = width();
    applying_ = false;
}

void DurationTextField::styleText()
{
    // Every paragraph gets the field's alignment and, for a sentence, its
    // fixed line height; the text takes the field's font.
    QTextBlockFormat block;
    block.setAlignment(alignment());
    if (wrapsSentence_)
        block.setLineHeight(sentenceLineHeight_, QTextBlockFormat::FixedHeight);
    else
        block.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    QTextCharFormat chars;
    chars.setFont(font());
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(block);
    all.mergeCharFormat(chars);
    QTextCursor typing = textCursor();
    typing.setBlockFormat(block);
    // Gives the next typed character the same font, also when the document is empty and there was
    // nothing to merge into.
    setCurrentCharFormat(chars);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment());
    option.setWrapMode(wrapsSentence_ ? QTextOption::WordWrap : QTextOption::NoWrap);
    document()->setDefaultTextOption(option);
}

void DurationTextField::layoutSentence()
{
    // Before the first real layout the height is 0 or 1, so 64 stands in for it.
    const qreal fieldHeight = height() > 1 ? height() : 64;
    const qreal inset = SentenceSizing::sideInsetFor(bareFace);
    // Measured between the side insets, as the text will be shown: a width of 300 with insets of
    // 10 leaves 280.
    const int lines
        = measureLines(toPlainText(), std::max<qreal>(width() - 2 * inset, 1), font().pixelSize(), sentenceLineHeight_);
    const auto placement = SentenceSizing::place(lines, sentenceLineHeight_, fieldHeight, sentenceStep_);
    // Overflowing text gets equal margins above and below and scrolls between them. Text that fits
    // is pushed down by its top inset alone.
    sentenceOverflow_ = placement.overflow;
    const int side = int(inset);
    if (placement.overflow)
        setViewportMargins(side, int(placement.verticalInset), side, int(placement.verticalInset));
    else
        setViewportMargins(side, int(std::round(placement.topInset)), side, 0);
    // Text that fits again must not stay scrolled to where it was while it overflowed.
    if (sentenceOverflow_)
        scrollCaretLine();
    else if (verticalScrollBar()->value() > 0)
        verticalScrollBar()->setValue(0);
}

void DurationTextField::scrollCaretLine()
{
    if (sentenceLineHeight_ <= 0 || toPlainText().isEmpty()) return;
    // Qt scrolls just far enough to show the caret, which can cut a line at the edge. Snapping to
    // the line grid afterwards mends that but may push the caret's line out again, hence the last
    // check below.
    ensureCursorVisible();
    QScrollBar* bar = verticalScrollBar();
    const qreal snapped = SentenceSizing::snapToLine(bar->value(), sentenceLineHeight_);
    if (std::abs(snapped - bar->value()) > 0.5) bar->setValue(int(std::round(snapped)));
    // The caret's line is still below the visible bottom: one line further.
    const QRect caret = cursorRect();
    // With a viewport 80 high, a caret ending at 100 and lines of 40, one line further brings its
    // bottom to 60.
    if (caret.bottom() > viewport()->height() + 0.5) bar->setValue(bar->value() + int(std::round(sentenceLineHeight_)));
}

void DurationTextField::revealCaret()
{
    if (width() <= 1) return;
    // Fitting may change the font, so it comes before the text is measured with it.
    if (bareFace && bareBase_ > 0) fitBareClock();
    const qreal textWidth = QFontMetricsF(font()).horizontalAdvance(toPlainText());
    // The half pixel absorbs rounding: text 200.4 wide still counts as fitting a field of 200.
    const bool wider = textWidth > width() + 0.5;
    // A line wider than the field scrolls from the left to keep the caret
    // in view; otherwise it sits centred (or left for a bare clock).
    QTextOption option = document()->defaultTextOption();
    const Qt::Alignment wanted = wider ? Qt::AlignLeft : alignment();
    // This runs on caret moves too, so the document is reformatted only when the alignment really
    // changes.
    if (option.alignment() != wanted) {
        option.setAlignment(wanted);
        document()->setDefaultTextOption(option);
        QTextBlockFormat block;
        block.setAlignment(wanted);
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(block);
    }
    setLineWrapMode(wider ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    // The typed line sits in the middle of the field's height.
    const qreal line = QFontMetricsF(font()).height();
    const int inset = int(std::max((height() - line) * 0.5, 0.0));
    setViewportMargins(0, inset, 0, 0);
    if (wider)
        ensureCursorVisible();
    else
        horizontalScrollBar()->setValue(0);
}

void DurationTextField::fitBareClock()
{
    const QString text = toPlainText();
    // Measured at the full size and not at the current one, so the clock can grow back when the
    // text gets shorter or the field wider.
    QFont base = displayMonoFont(bareBase_, W::heavy);
    base.setLetterSpacing(QFont::AbsoluteSpacing, SentenceSizing::kern(bareBase_));
    const qreal textWidth = QFontMetricsF(base).horizontalAdvance(text);
    const qreal point = SentenceSizing::bareClockPoint(width(), bareBase_, textWidth);
    // Differences up to half a pixel are left alone: 33.6 wanted against 34 set changes nothing,
    // which saves restyling on each caret move.
    if (std::abs(point - font().pixelSize()) <= 0.5) return;
    kern_ = SentenceSizing::kern(point);
    setFont(faceAt(point, W::heavy));
    QTextCharFormat chars;
    chars.setFont(font());
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(chars);
    setCurrentCharFormat(chars);
}

void DurationTextField::fade(qreal point)
{
    const qreal previous = appliedSentencePoint_;
    // Stored even when no fade follows, so the next comparison starts from the size now shown.
    appliedSentencePoint_ = point;
    if (!SentenceSizing::fades(previous, point, DrawPreferences::reduceMotion(this))) return;
    if (!fadeAnimation_) {
        fadeAnimation_ = new QVariantAnimation(this);
        fadeAnimation_->setDuration(100);
        fadeAnimation_->setEasingCurve(QEasingCurve::InOutQuad);
        fadeAnimation_->setStartValue(0.35);
        fadeAnimation_->setEndValue(1.0);
        connect(fadeAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            if (fadeEffect_) fadeEffect_->setOpacity(v.toReal());
        });
        // The effect lives only while the fade runs: it slows every paint.
        connect(fadeAnimation_, &QVariantAnimation::finished, this, [this] {
            // The widget deletes the effect it had when given a new one or none, so the pointer
            // has to be cleared along with it.
            setGraphicsEffect(nullptr);
            fadeEffect_ = nullptr;
        });
    }
    if (!fadeEffect_) {
        fadeEffect_ = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(fadeEffect_);
    }
    // Stopping midway does not emit `finished`, so the effect stays in place and the fade begins
    // again from its start value.
    fadeAnimation_->stop();
    fadeAnimation_->start();
}

void DurationTextField::keyPressEvent(QKeyEvent* event)
{
    const auto mods = event->modifiers();
    std::optional<FieldCommand> command;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        command = mods & Qt::ControlModifier ? FieldCommand::insertLineBreak : FieldCommand::insertNewline;
        break;
    case Qt::Key_Tab:
        command = FieldCommand::insertTab;
        break;
    case Qt::Key_Backtab:
        command = FieldCommand::insertBacktab;
        break;
    case Qt::Key_Escape:
        command = FieldCommand::cancel;
        break;
    default:
        break;
    }
    // Handled commands end here, and so do Return and Enter in any case. A Tab or Escape the
    // callback declines goes on to QTextEdit; with no callback set, each of these keys is
    // swallowed.
    if (command) {
        const bool shiftOrOption = mods & (Qt::ShiftModifier | Qt::AltModifier);
        // A field never takes a line break of its own.
        if (!onCommand || onCommand(*command, shiftOrOption) || *command == FieldCommand::insertNewline
            || *command == FieldCommand::insertLineBreak) {
            event->accept();
            return;
        }
    }
    const QString typed = event->text();
    // Printable input is refused whole when any part of it would not fit. Control combinations are
    // shortcuts and pass, as do keys without text such as the arrows.
    if (!command && !typed.isEmpty() && typed.at(0).isPrint() && !(mods & Qt::ControlModifier)) {
        bool refused = false;
        if (fitting(typed, refused).size() < typed.size()) {
            event->accept();
            refuse();
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void DurationTextField::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    apply();
    QTextCursor c = textCursor();
    if (placesCaretAtEnd) {
        // Stays up until the queued step below has run, so `caretMoved` can undo a full selection
        // of a sentence made in between.
        suppressFullSelection_ = true;
        c.movePosition(QTextCursor::End);
        setTextCursor(c);
        // The platform may select everything once focus has landed.
        QPointer<DurationTextField> self(this);
        QTimer::singleShot(0, this, [self] {
            if (!self) return;
            QTextCursor end = self->textCursor();
            end.movePosition(QTextCursor::End);
            self->setTextCursor(end);
            self->suppressFullSelection_ = false;
        });
    } else {
        c.select(QTextCursor::Document);
        setTextCursor(c);
    }
    if (onFocus) onFocus();
}

void DurationTextField::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    // Only the two Tab reasons name a direction; a click elsewhere or a focus change by code
    // counts as `other`.
    FieldTextMovement movement = FieldTextMovement::other;
    if (event->reason() == Qt::TabFocusReason)
        movement = FieldTextMovement::tab;
    else if (event->reason() == Qt::BacktabFocusReason)
        movement = FieldTextMovement::backtab;
    // A window losing focus (a menu, another app) is not the end of editing.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
    if (onEndEditing) onEndEditing(movement);
}

void DurationTextField::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    // A sentence is laid out again only for a new width. At the same width it keeps its size and,
    // if it overflows, brings the caret's line back into view; a single line is refitted on every
    // resize.
    if (std::abs(width() - appliedWidth_) > 0.5 && wrapsSentence_) {
        // A new width may hold a larger size again: step down afresh.
        sentenceStep_ = 0;
        apply();
    } else if (!wrapsSentence_) {
        apply();
    } else if (sentenceOverflow_) {
        scrollCaretLine();
    }
}

void DurationTextField::inputMethodEvent(QInputMethodEvent* event)
{
    bool refused = false;
    if (!event->commitString().isEmpty()) {
        const QString kept = fitting(event->commitString(), refused);
        // The commit is shortened before QTextEdit sees it, with the range it replaces left as the
        // input method gave it.
        if (refused) event->setCommitString(kept, event->replacementStart(), event->replacementLength());
    }
    QTextEdit::inputMethodEvent(event);
    // Reported after the insertion, when the part that fits is already in the text.
    if (refused) refuse();
    // Text still being composed is not part of the document, so `textChanged` cannot be relied on
    // to report it; this callback does.
    if (event->preeditString() != lastPreedit_) {
        lastPreedit_ = event->preeditString();
        if (onEditorChange) onEditorChange();
    }
}

bool DurationTextField::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void DurationTextField::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText()) return;
    bool refused = false;
    // Line breaks are flattened before measuring, as a CR LF pair shrinks to one character and
    // more may fit.
    const QString kept = fitting(singleLine(source->text()), refused);
    if (!kept.isEmpty()) textCursor().insertText(kept);
    if (refused) refuse();
}

QString DurationTextField::fitting(const QString& text, bool& refused)
{
    const QTextCursor c = textCursor();
    // The selected length is passed along because the insertion will replace it. Lengths are in
    // UTF-16 units, as QString counts them.
    const auto fit = FieldTextBound::insertion(std::size_t(toPlainText().size()),
        std::size_t(c.selectionEnd() - c.selectionStart()), std::size_t(text.size()));
    auto kept = qsizetype(fit.kept);
    // Never half of a character made of two units.
    if (kept > 0 && kept < text.size() && text.at(kept - 1).isHighSurrogate()) --kept;
    refused = fit.refused;
    return text.left(kept);
}

void DurationTextField::refuse()
{
    if (onRefused) onRefused();
}

} // namespace bexo
