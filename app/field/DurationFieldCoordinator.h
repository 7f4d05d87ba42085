#pragma once
// The duration field's delegate: decides, on Return, Tab, Escape, loss of
// focus and dictation's silence, whether the typed or heard text is
// committed as a plain length, resolved into planned timers, held for the
// user to confirm, or dropped as a miss. It drives the text field only
// through `DurationFieldView`, so it runs headless in tests.
//
// Lifetime: the box that hosts the field owns the coordinator and calls
// `dismantle` before the field goes. Queued work (syncs, focus) holds the
// coordinator weakly and does nothing once it is gone or closed; a settle
// already under way keeps the coordinator alive until it has answered, so a
// commit the user asked for still arrives, while everything it would do to
// the field is skipped.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/Binding.h"
#include "app/field/DurationFieldServices.h"
#include "core/sentence/PlannedTimer.h"

namespace bexo {

class Scheduler;

// The text field, as far as the coordinator drives it.
class DurationFieldView {
public:
    virtual ~DurationFieldView() = default;
    // The live editor's text while editing, else the field's value.
    virtual std::string currentText() const = 0;
    virtual bool isEditing() const = 0;
    virtual bool hasFocus() const = 0;
    virtual void setValue(const std::string& text) = 0;
    virtual void replacePlain(const std::string& text) = 0;
    virtual void takeFocus() = 0;
    virtual void setPlacesCaretAtEnd(bool atEnd) = 0;
    // Sentence mode (wrapping, stepped sizes) or a single line.
    virtual void adapt(bool sentence) = 0;
};

// The box's settings and callbacks (the field's host).
struct DurationFieldBoxSettings {
    Binding<std::string> text;
    bool startsOnReturn = false;
    bool sentences = false;
    // A plain length was accepted: true when the owner took it.
    std::function<bool(const std::string& text, bool start)> onCommit;
    std::function<void(std::vector<PlannedTimer>)> onSentence;
    std::function<void(std::optional<SentencePreview>)> onPreview;
    std::function<void()> onMiss;
    // A length was read but no timer takes it ("13h"); none: `onMiss`.
    std::function<void()> onOutOfRange;
    // The user emptied the field.
    std::function<void()> onCleared;
    std::function<void()> onCancel;
    std::function<void()> onReject;
    std::function<void()> onTyping;
    std::function<void(std::optional<double>)> onBoxHeight;
    bool autostart = false;
    bool dictating = false;
    bool holding = false;
    bool arming = false;
};

// Editor commands the field hands on.
enum class FieldCommand {
    insertNewline,
    insertLineBreak,
    insertNewlineIgnoringFieldEditor,
    insertTab,
    insertBacktab,
    cancel,
    other
};
// What moved focus away when editing ended.
enum class FieldTextMovement { other, returnKey, tab, backtab, cancel };

class DurationFieldCoordinator : public std::enable_shared_from_this<DurationFieldCoordinator> {
public:
    struct Services {
        Scheduler& scheduler;
        FieldSentenceHost& sentences;
        FieldDictation& dictation;
    };

    static std::shared_ptr<DurationFieldCoordinator> make(DurationFieldBoxSettings box, Services services);

    // The field was made: shape it and give it focus on the next turn.
    void attach(DurationFieldView* field);
    // The box was rebuilt with new settings.
    void update(DurationFieldBoxSettings box);
    // The field is going away.
    void dismantle();

    // Text field delegate.
    void beginEditing();
    void textChanged(); // also the editor's composing text
    bool command(FieldCommand command, bool shiftOrOption = false);
    void endEditing(FieldTextMovement movement);

    // Speech falls silent with `heard`.
    void autostartOnSilence(const std::string& heard);
    // The field's text box measured a new height (reported once until the
    // next edit clears it).
    void reportBoxHeight(double height);

    bool sentenceModeNow() const;
    bool committed() const { return committed_; }
    bool closed() const { return closed_; }
    bool settling() const { return settling_; }
    const DurationFieldBoxSettings& box() const { return parent_; }

private:
    DurationFieldCoordinator(DurationFieldBoxSettings box, Services services);

    bool finish(const std::string& text, bool start);
    void settle(const std::string& text, bool start, double delay);
    void settled(int token, const std::string& text, bool start, double delay, SentenceResolution resolution);
    void apply(const std::string& text, SentenceResolution resolution);
    void refocus();
    void focusNextTurn();
    void queueSync();
    void syncFromEditor();
    void applyHeard(const std::string& text);
    void noteForPreview(const std::string& text, bool heard);
    void shapeField();
    void attachSpeechIfNeeded();
    void installSilenceHandler();
    void clearReportedBox();

    DurationFieldBoxSettings parent_;
    Services services_;
    DurationFieldView* field_ = nullptr;
    bool committed_ = false;
    bool didFocus_ = false;
    bool closed_ = false;
    bool settling_ = false;
    int settleToken_ = 0;
    bool ownsSpeech_ = false;
    bool awaitingSpeech_ = false;
    std::optional<double> reportedBox_;
    std::optional<std::string> lastNoted_;
    bool syncQueued_ = false;
};

} // namespace bexo
