#pragma once
// The text field in which a length ("25", "1:30"), a bare clock or a whole
// sentence ("tea 3 and pasta 11") is typed. Plain text only. A single line
// is centred and scrolls to keep the caret in view once it is wider than the
// field; a sentence wraps between words, steps its size down (20, 17, 15,
// 13 pt) until it fits, sits centred, and at the smallest size shows whole
// lines around the caret. Return, Tab, Escape and loss of focus are handed
// to the field's host as commands.

#include <functional>

#include <QTextEdit>

#include "app/field/DurationFieldCoordinator.h"
#include "core/design/DesignTokens.h"

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace bexo {

class DurationTextField : public QTextEdit {
    Q_OBJECT
public:
    explicit DurationTextField(QWidget* parent = nullptr);

    // Configures the field for a sentence (wrapping, stepped sizes) or a
    // single line at `size` and `weight` with `kern`.
    void adapt(bool sentence, bool wraps, qreal size, DesignTokens::Weight weight, qreal kern);
    // Replaces the whole text, keeping undo and the change signal alive.
    void replacePlain(const QString& text);
    QString plainText() const { return toPlainText(); }

    bool fillsBand = false;
    bool bareFace = false;
    bool placesCaretAtEnd = false;
    // The host's handlers: editor commands (answer true when handled),
    // the end of editing, focus and a change of the composing text.
    std::function<bool(FieldCommand, bool shiftOrOption)> onCommand;
    std::function<void(FieldTextMovement)> onEndEditing;
    std::function<void()> onFocus;
    std::function<void()> onEditorChange;
    // Typed or pasted text beyond what the field holds was refused (after
    // the part that fits went in).
    std::function<void()> onRefused;

    int sentenceStep() const { return sentenceStep_; }
    qreal point() const { return font().pixelSize(); }
    qreal sentenceLineHeight() const { return sentenceLineHeight_; }
    bool sentenceOverflow() const { return sentenceOverflow_; }
    bool wrapsSentence() const { return wrapsSentence_; }
    qreal kern() const { return kern_; }
    // Lines `text` takes at `width` with a step's size.
    int measureLines(const QString& text, qreal width, qreal point, qreal lineHeight) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The text itself changed (typed, pasted, replaced); restyling it does
    // not count.
    void textEdited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;

public:
    // Pasted and dropped text comes in as plain text on one line.
    void insertFromMimeData(const QMimeData* source) override;

private:
    void caretMoved();
    // The part of `text` that fits in place of the selection; `refused`
    // when some of it does not.
    QString fitting(const QString& text, bool& refused);
    // Tells the host, once the part that fits has gone in.
    void refuse();
    void apply();
    void styleText();
    void layoutSentence();
    void revealCaret();
    void fitBareClock();
    void scrollCaretLine();
    void fade(qreal point);
    QFont faceAt(qreal point, DesignTokens::Weight weight) const;
    Qt::Alignment alignment() const { return bareFace ? Qt::AlignLeft : Qt::AlignHCenter; }

    qreal kern_ = 0;
    bool wrapsSentence_ = false;
    qreal bareBase_ = 0;
    DesignTokens::Weight weight_ = DesignTokens::Weight::semibold;
    int sentenceStep_ = 0;
    qreal sentenceLineHeight_ = 24;
    qreal appliedSentencePoint_ = 0;
    bool sentenceOverflow_ = false;
    bool applying_ = false;
    qreal appliedWidth_ = 0;
    QString lastPreedit_;
    QString lastText_;
    bool suppressFullSelection_ = false;
    QGraphicsOpacityEffect* fadeEffect_ = nullptr;
    QVariantAnimation* fadeAnimation_ = nullptr;
};

} // namespace bexo
