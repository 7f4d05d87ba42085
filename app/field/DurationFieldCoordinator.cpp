/*
 * Carries typed and heard text from the field to its box: as a preview while it changes, then as a
 * commit, planned timers or a miss. Edits are gathered into one queued sync, while heard text is
 * written straight into the field, and both can ask for a preview. Return and Tab may lead to
 * finish, which commits directly or calls settle; silence calls settle itself. The sentence host's
 * answer continues in settled and, when a start is wanted, in apply. The settle token discards
 * answers that a newer settle has overtaken, and the settling, committed and closed flags tell
 * late callbacks, dismantle and the end of editing what is still theirs to do.
 */
#include "app/field/DurationFieldCoordinator.h"

#include <cmath>
#include <cstdio>

#include "core/duration/DurationFormat.h"
#include "core/foundation/UnicodeText.h"
#include "core/sentence/SentenceLog.h"
#include "core/sentence/SentenceText.h"
#include "platform/Scheduler.h"

namespace bexo {

namespace {

void log(const std::string& line)
{
    sentenceLog().info(line);
}

std::string joined(const std::vector<PlannedTimer>& timers, const std::function<std::string(const PlannedTimer&)>& part)
{
    std::string out;
    for (const auto& timer : timers) {
        if (!out.empty()) out += ",";
        out += part(timer);
    }
    return out;
}

std::string oneDecimal(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

void call(const std::function<void()>& action)
{
    if (action) action();
}

} // namespace

std::shared_ptr<DurationFieldCoordinator> DurationFieldCoordinator::make(
    DurationFieldBoxSettings box, Services services)
{
    // The constructor is private, so make_shared cannot reach it. The object must be owned by a
    // shared_ptr, because the callbacks below rely on weak_from_this and shared_from_this.
    return std::shared_ptr<DurationFieldCoordinator>(new DurationFieldCoordinator(std::move(box), services));
}

DurationFieldCoordinator::DurationFieldCoordinator(DurationFieldBoxSettings box, Services services)
    : parent_(std::move(box))
    , services_(services)
{
}

bool DurationFieldCoordinator::sentenceModeNow() const
{
    if (parent_.holding || parent_.dictating) return true;
    if (!parent_.sentences) return false;
    // While editing, the editor is ahead of the binding, which catches up at the next sync, so the
    // live text decides.
    const std::string text = field_ && field_->isEditing() ? field_->currentText() : parent_.text();
    return sentence::PhraseText(text).hasLetter();
}

void DurationFieldCoordinator::shapeField()
{
    if (!field_) return;
    const bool sentence = sentenceModeNow();
    field_->setPlacesCaretAtEnd(sentence);
    field_->adapt(sentence);
}

void DurationFieldCoordinator::attach(DurationFieldView* field)
{
    log("field created");
    field_ = field;
    field_->setValue(parent_.text());
    shapeField();
    focusNextTurn();
}

void DurationFieldCoordinator::update(DurationFieldBoxSettings box)
{
    parent_ = std::move(box);
    // The new settings are stored even when the field is gone or closed, so a settle still under
    // way reports through the latest callbacks. Everything after this needs a live field.
    if (!field_ || closed_) return;
    shapeField();
    auto& dictation = services_.dictation;
    // The box's text is not written over an editor in use or while dictation is starting.
    if (!field_->isEditing() && field_->currentText() != parent_.text() && !dictation.starting())
        field_->setValue(parent_.text());
    if (parent_.dictating && !field_->hasFocus()) focusNextTurn();
    attachSpeechIfNeeded();
    installSilenceHandler();
    if (parent_.dictating || parent_.arming || dictation.listening() || dictation.wantsListen()) {
        // Once set, this is not cleared again, so dismantle still tells dictation that the field
        // has gone after listening ends.
        ownsSpeech_ = true;
        dictation.noteFieldPresent();
    }
}

void DurationFieldCoordinator::attachSpeechIfNeeded()
{
    auto& dictation = services_.dictation;
    if (!parent_.arming || dictation.listening() || !field_) return;
    ownsSpeech_ = true;
    std::weak_ptr<DurationFieldCoordinator> weak = weak_from_this();
    // Dictation may outlive this object, so both callbacks hold it weakly: the text reader answers
    // with an empty string once the coordinator or its field is gone, and heard text is then
    // ignored.
    dictation.begin(
        [weak] {
            const auto self = weak.lock();
            return self && self->field_ ? self->field_->currentText() : std::string();
        },
        [weak](std::string heard) {
            if (const auto self = weak.lock()) self->applyHeard(heard);
        });
}

void DurationFieldCoordinator::installSilenceHandler()
{
    if (!(parent_.sentences || parent_.arming || parent_.dictating || parent_.autostart)) return;
    std::weak_ptr<DurationFieldCoordinator> weak = weak_from_this();
    services_.dictation.setSilenceStop([weak](std::string heard) {
        if (const auto self = weak.lock()) self->autostartOnSilence(heard);
    });
}

void DurationFieldCoordinator::dismantle()
{
    closed_ = true;
    log(std::string("field dismantle settling ") + (settling_ ? "yes" : "no"));
    auto& dictation = services_.dictation;
    // A settle under way, including one waiting out its delay, must still deliver the commit the
    // user asked for. The silence handler and the sentence host are therefore left alone while one
    // is pending.
    if (!settling_ && (parent_.autostart || parent_.sentences)) dictation.setSilenceStop({});
    if (ownsSpeech_) dictation.noteFieldGone("dismantle");
    if (settling_)
        log("field dismantle kept commit");
    else
        services_.sentences.cancel();
    field_ = nullptr;
}

void DurationFieldCoordinator::beginEditing()
{
    didFocus_ = true;
}

void DurationFieldCoordinator::textChanged()
{
    queueSync();
}

void DurationFieldCoordinator::queueSync()
{
    // Several edits before the queued turn share one sync, which reads the text as it stands by
    // then.
    if (syncQueued_) return;
    syncQueued_ = true;
    std::weak_ptr<DurationFieldCoordinator> weak = weak_from_this();
    services_.scheduler.after(0, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        // Cleared before the sync runs, so an edit caused by one of its callbacks can queue
        // another.
        self->syncQueued_ = false;
        if (!self->closed_) self->syncFromEditor();
    });
}

void DurationFieldCoordinator::clearReportedBox()
{
    if (!reportedBox_) return;
    reportedBox_.reset();
    if (parent_.onBoxHeight) parent_.onBoxHeight(std::nullopt);
}

void DurationFieldCoordinator::reportBoxHeight(double height)
{
    // The comparison is with the last reported height, not the last measured one, so small steps
    // add up: after 40 is reported, 40.3 is dropped but a following 40.6 is reported.
    if (reportedBox_ && std::abs(*reportedBox_ - height) < 0.5) return;
    reportedBox_ = height;
    if (parent_.onBoxHeight) parent_.onBoxHeight(height);
}

void DurationFieldCoordinator::syncFromEditor()
{
    if (!field_) return;
    const std::string text = field_->currentText();
    // The binding is set before the callbacks run, so they find the new text there.
    parent_.text.set(text);
    shapeField();
    call(parent_.onTyping);
    if (text.empty()) call(parent_.onCleared);
    clearReportedBox();
    noteForPreview(text, false);
}

void DurationFieldCoordinator::noteForPreview(const std::string& text, bool heard)
{
    if (!(parent_.sentences || services_.dictation.listening())) return;
    // The same text is not noted twice in a row. If a sync follows applyHeard with unchanged text
    // it stops here, and the request marked as heard stands. Being optional, the field also tells
    // "nothing noted yet" from an empty text.
    if (lastNoted_ == text) return;
    lastNoted_ = text;
    std::weak_ptr<DurationFieldCoordinator> weak = weak_from_this();
    services_.sentences.note(text, [weak, heard](std::optional<SentencePreview> preview) {
        const auto self = weak.lock();
        if (!self || !self->parent_.onPreview) return;
        // A late preview of heard text must not replace the one that settled shows.
        if (heard && self->settling_) return;
        // With autostart, heard text clears the preview instead of filling it; the timers appear
        // once the settle is answered.
        if (heard && self->parent_.autostart) preview.reset();
        self->parent_.onPreview(std::move(preview));
    });
}

void DurationFieldCoordinator::applyHeard(const std::string& text)
{
    if (field_) field_->replacePlain(text);
    parent_.text.set(text);
    shapeField();
    clearReportedBox();
    noteForPreview(text, true);
}

void DurationFieldCoordinator::autostartOnSilence(const std::string& heard)
{
    SentenceLog::aboutText("autostartHeard", heard);
    if (closed_) SentenceLog::aboutText("autostartHeard field closed, continue", heard);
    // Without a field the heard text is not written to the binding, but it is still settled below,
    // so words spoken as the field closes are not lost.
    if (field_)
        applyHeard(heard);
    else
        SentenceLog::aboutText("autostartHeard no field", heard);
    if (parent_.autostart) {
        SentenceLog::aboutText("autostartHeard branch autostart", heard);
        // Autostart commits after a delay of 0.5, which leaves the preview in view first. The
        // other branch resolves and previews without starting, then leaves the text for the user
        // to confirm.
        settle(heard, true, 0.5);
    } else {
        SentenceLog::aboutText("autostartHeard branch hold", heard);
        settle(heard, false, 0);
        refocus();
    }
}

void DurationFieldCoordinator::focusNextTurn()
{
    std::weak_ptr<DurationFieldCoordinator> weak = weak_from_this();
    services_.scheduler.after(0, [weak] {
        const auto self = weak.lock();
        if (self && self->field_ && !self->field_->hasFocus()) self->field_->takeFocus();
    });
}

void DurationFieldCoordinator::refocus()
{
    // Set before the focus is queued, so that the caret goes to the end when the field takes it.
    if (field_ && (parent_.holding || parent_.dictating)) field_->setPlacesCaretAtEnd(true);
    focusNextTurn();
}

void DurationFieldCoordinator::settle(const std::string& text, bool start, double delay)
{
    // Each settle takes the next number. If settle 4 begins while 3 is pending, the answer
    // carrying 3 is dropped and the one carrying 4 is used. Token and flag are set before resolve,
    // so even an immediate answer finds them in place.
    const int token = ++settleToken_;
    settling_ = true;
    log("finish settle start " + std::string(start ? "yes" : "no") + " delay " + [delay] {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f", delay);
        return std::string(buffer);
    }());
    // Held strongly: a settle under way finishes even when the field goes.
    auto self = shared_from_this();
    services_.sentences.resolve(text, [self, token, text, start, delay](SentenceResolution resolution) {
        self->settled(token, text, start, delay, std::move(resolution));
    });
}

void DurationFieldCoordinator::settled(
    int token, const std::string& text, bool start, double delay, SentenceResolution resolution)
{
    using Kind = SentenceResolution::Kind;
    // The settling flag is left alone here, because it now belongs to the newer settle.
    if (token != settleToken_) {
        SentenceLog::aboutText("finish drop superseded", text);
        return;
    }
    // A failure ends the settle and returns focus for another try. An out-of-range length has its
    // own callback; when the box has none, it is reported as a miss. Clearing the committed flag
    // lets a later end of editing commit again.
    if (resolution.kind == Kind::failed) {
        SentenceLog::aboutText("finish drop " + resolution.reason, text);
        if (resolution.reason == SentenceResolution::outOfRange && parent_.onOutOfRange)
            call(parent_.onOutOfRange);
        else
            call(parent_.onMiss);
        committed_ = false;
        settling_ = false;
        refocus();
        return;
    }
    if (resolution.kind == Kind::plain) {
        const double seconds = resolution.seconds;
        log("finish branch plain parse count 1 seconds " + oneDecimal(seconds) + " name length 0 unit "
            + SentenceLog::unit(seconds));
        // A plain length is previewed in the same form as planned timers: a single entry named
        // "Timer" with its seconds.
        if (parent_.onPreview) parent_.onPreview(SentencePreview { false, { PlannedTimer { 0, "Timer", seconds } } });
    } else {
        const auto& timers = resolution.timers;
        log(std::string("finish branch ") + (resolution.kind == Kind::model ? "model" : "codeRead") + " count "
            + std::to_string(timers.size()) + " seconds "
            + joined(timers, [](const PlannedTimer& t) { return SentenceLog::seconds(t.seconds); })
            + " name length "
            + joined(timers, [](const PlannedTimer& t) { return std::to_string(text::characterCount(t.name)); })
            + " unit "
            + joined(timers, [](const PlannedTimer& t) { return SentenceLog::unit(t.seconds); }));
        if (parent_.onPreview) parent_.onPreview(SentencePreview { false, timers });
    }
    // Holding stops at the preview: nothing is committed, and a later Return or loss of focus
    // decides.
    if (!start) {
        SentenceLog::aboutText("finish hold", text);
        settling_ = false;
        refocus();
        return;
    }
    if (delay > 0) {
        auto self = shared_from_this();
        // The settling flag stays set during the wait, so dismantle does not cancel and late heard
        // previews stay out. The token is checked again afterwards because a newer settle may have
        // begun meanwhile.
        services_.scheduler.after(delay, [self, token, text, resolution = std::move(resolution)]() mutable {
            if (token != self->settleToken_) {
                SentenceLog::aboutText("finish drop superseded", text);
                return;
            }
            self->apply(text, std::move(resolution));
        });
        return;
    }
    apply(text, std::move(resolution));
}

void DurationFieldCoordinator::apply(const std::string& text, SentenceResolution resolution)
{
    if (resolution.kind == SentenceResolution::Kind::plain) {
        log("finish apply plain");
        // The owner has the last word: a refusal, or no commit callback at all, counts as a miss.
        committed_ = parent_.onCommit && parent_.onCommit(text, true);
        if (!committed_) {
            log("finish drop plain commit");
            call(parent_.onMiss);
            refocus();
        }
    } else {
        log("finish apply timers");
        // Set before the callback, so that if handing over the timers ends editing, endEditing
        // does not commit the text a second time.
        committed_ = true;
        if (parent_.onSentence) parent_.onSentence(std::move(resolution.timers));
    }
    // Cleared after the callbacks, so a dismantle they trigger still sees a settle under way and
    // leaves the sentence host uncancelled.
    settling_ = false;
}

bool DurationFieldCoordinator::finish(const std::string& text, bool start)
{
    SentenceLog::aboutText("finish", text);
    parent_.text.set(text);
    // The direct commit is for a plain length that is not to start. Everything else is resolved
    // first, including a plain length with `start` set. The result is true either way, since the
    // command has been handled even when the text is refused.
    if (start || !DurationFormat::parse(text)) {
        settle(text, start, 0);
        return true;
    }
    SentenceLog::aboutText("finish branch plain parse", text);
    committed_ = parent_.onCommit && parent_.onCommit(text, false);
    if (!committed_) {
        SentenceLog::aboutText("finish drop plain commit", text);
        call(parent_.onMiss);
        refocus();
    }
    return true;
}

bool DurationFieldCoordinator::command(FieldCommand command, bool shiftOrOption)
{
    auto& dictation = services_.dictation;
    const std::string text = field_ ? field_->currentText() : parent_.text();
    switch (command) {
    case FieldCommand::insertNewline: {
        // Return with Shift or Option is consumed, so no line break gets in.
        if (shiftOrOption) return true;
        if (dictation.starting()) dictation.haltKeepingText("return");
        if (dictation.listening()) {
            // The first Return during listening asks for the final words, and finish runs when
            // they arrive. Further Returns are swallowed until then, so the text is not finished
            // twice.
            if (!awaitingSpeech_) {
                awaitingSpeech_ = true;
                std::weak_ptr<DurationFieldCoordinator> weak = weak_from_this();
                dictation.stopForReturn([weak](std::string heard) {
                    const auto self = weak.lock();
                    if (!self) return;
                    // Cleared before the closed check, so the wait ends even when the answer comes
                    // too late to use.
                    self->awaitingSpeech_ = false;
                    if (self->closed_) return;
                    self->applyHeard(heard);
                    self->finish(heard, self->parent_.startsOnReturn);
                });
            }
            return true;
        }
        // Listening may already have ended while the final words are still on their way.
        if (awaitingSpeech_) return true;
        return finish(text, parent_.startsOnReturn);
    }
    case FieldCommand::insertLineBreak:
    case FieldCommand::insertNewlineIgnoringFieldEditor:
        return true;
    case FieldCommand::insertTab:
    case FieldCommand::insertBacktab:
        // Tab does not finish a sentence that wants the model: the key is consumed and the text
        // stays. Other text is finished without starting.
        if (!parent_.sentences || !services_.sentences.wantsModel(text)) return finish(text, false);
        return true;
    case FieldCommand::cancel:
        if (dictation.starting()) dictation.haltKeepingText("escape");
        // Escape works in two steps. During dictation it puts back the baseline text and keeps the
        // field open; otherwise it cancels the field.
        if (!dictation.listening() && !awaitingSpeech_) {
            // Both flags are set before the callbacks: one keeps endEditing from committing the
            // abandoned text, the other stops a queued sync.
            committed_ = true;
            closed_ = true;
            services_.sentences.cancel();
            if (parent_.onPreview) parent_.onPreview(std::nullopt);
            call(parent_.onCancel);
            return true;
        } else {
            // Read before the halt, so stopping dictation cannot change what is put back.
            const std::string baseline = dictation.baselineText();
            dictation.haltKeepingText("escape");
            awaitingSpeech_ = false;
            applyHeard(baseline);
            return true;
        }
    case FieldCommand::other:
        return false;
    }
    return false;
}

void DurationFieldCoordinator::endEditing(FieldTextMovement movement)
{
    if (services_.dictation.starting()) return;
    // Return, Tab and Escape have already been handled as commands, so only other losses of focus
    // commit here, and only if the field was edited and nothing has been committed yet.
    if (movement != FieldTextMovement::other) return;
    if (!didFocus_ || committed_) return;
    const std::string text = field_ ? field_->currentText() : parent_.text();
    parent_.text.set(text);
    // Text that wants the model is neither committed nor cancelled on loss of focus; it stays in
    // the binding.
    if (parent_.sentences && services_.sentences.wantsModel(text)) {
        SentenceLog::aboutText("finish drop end editing kept", text);
        return;
    }
    const bool accepted = parent_.onCommit && parent_.onCommit(text, false);
    // Set even when the owner refuses, so the field ends once: a refusal becomes a cancel, and a
    // repeated end of editing does nothing.
    committed_ = true;
    if (!accepted) call(parent_.onCancel);
}

} // namespace bexo
