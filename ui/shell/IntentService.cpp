/*
 * Turns each D-Bus call into a timer intent on the current model and funnels the answer through
 * reply(), which decides when it is sent. An answer that changed nothing goes back at once, while
 * a change from the bus is parked in waiting_ until one queued answerWaiting() has saved for the
 * whole batch. The methods ending in "In" and Shortcut first set the reply language for the length
 * of the call. The creating intents share one budget, so a limit holds across callers.
 */
#include "ui/shell/IntentService.h"

#include <QElapsedTimer>

#include "app/hotkeys/HotkeyController.h"
#include "app/hotkeys/HotkeyRoute.h"
#include "app/intents/TimerIntentActions.h"
#include "app/model/TimerModel.h"
#include "app/shell/SaveTroubleTexts.h"
#include "core/text/TextLookup.h"

namespace bexo {

namespace {

QString replyNow(const IntentAnswer& answer, QString& outcome)
{
    outcome = QString::fromStdString(toText(answer.outcome));
    return QString::fromStdString(answer.dialog);
}

// An answer whose change is not on disk.
IntentAnswer unsaved(IntentAnswer answer, const std::string& error, TextLanguage language)
{
    // The old dialog is an input to the new one, so the user still reads what was done along with
    // the error.
    answer.dialog = SaveTroubleTexts::unsavedAnswer(answer.dialog, error, language);
    answer.outcome = IntentOutcome::unsaved;
    return answer;
}

// "es…" answers in Spanish, anything else in English; a caller's text is
// only ever compared, never shown.
IntentReplyLanguage languageOf(const QString& code)
{
    return IntentReplyLanguage(languageFromCode(code.left(16).toStdString()));
}

double monotonicSeconds()
{
    // Starts at the first call and is then shared, so the seconds count from that moment; only
    // differences between readings mean anything. Unlike wall time it does not jump when the clock
    // is set.
    static QElapsedTimer since = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return double(since.nsecsElapsed()) / 1e9;
}

} // namespace

IntentService::IntentService(QObject* busObject, ModelSource model)
    : QDBusAbstractAdaptor(busObject)
    , model_(std::move(model))
{
}

IntentCaller IntentService::caller()
{
    return { &budget_, monotonicSeconds() };
}

QString IntentService::reply(IntentAnswer answer, QString& outcome)
{
    // Nothing changed, or nothing to write it with: nothing to wait for.
    if (answer.outcome != IntentOutcome::done || !saveNow_) return replyNow(answer, outcome);
    // Taken now because a language scope opened by an "In" method has ended by the time
    // answerWaiting() runs.
    const TextLanguage language = IntentReplyLanguage::current();
    // A direct call in the process has no message to answer later, so it saves and answers before
    // returning.
    if (!calledFromDBus()) {
        if (auto error = saveNow_()) answer = unsaved(std::move(answer), *error, language);
        return replyNow(answer, outcome);
    }
    // Answered after this turn's save; the calls of the turn share it.
    setDelayedReply(true);
    // Only the first answer of a batch queues the flush: three calls handled before it runs give
    // one save and three replies.
    if (waiting_.empty())
        QMetaObject::invokeMethod(
            this, [this] { answerWaiting(); }, Qt::QueuedConnection);
    waiting_.push_back({ connection(), message(), std::move(answer), language });
    // Qt ignores this return value and `outcome` once the reply is delayed; answerWaiting() sends
    // the real ones.
    return {};
}

void IntentService::answerWaiting()
{
    // Emptied before saving, so a call that arrives during the save finds an empty list, queues
    // its own flush and is not answered by a save that may have missed it.
    std::vector<Waiting> waiting = std::exchange(waiting_, {});
    const std::optional<std::string> error = saveNow_ ? saveNow_() : std::nullopt;
    for (Waiting& w : waiting) {
        // One save error marks every answer in the batch unsaved, each worded in its own caller's
        // language.
        const IntentAnswer answer = error ? unsaved(std::move(w.answer), *error, w.language) : std::move(w.answer);
        w.connection.send(w.call.createReply(
            { QString::fromStdString(answer.dialog), QString::fromStdString(toText(answer.outcome)) }));
    }
}

QString IntentService::Start(QString& outcome)
{
    return reply(TimerIntents::start(model_().get(), std::nullopt, caller()), outcome);
}

QString IntentService::StartFor(double seconds, QString& outcome)
{
    return reply(TimerIntents::start(model_().get(), seconds, caller()), outcome);
}

QString IntentService::Pause(QString& outcome)
{
    return reply(TimerIntents::pause(model_().get()), outcome);
}

QString IntentService::Add(double seconds, const QString& name, QString& outcome)
{
    // The intents keep 64 KiB of a name at most; more is not worth converting.
    return reply(TimerIntents::add(model_().get(), seconds, name.left(65536).toStdString(), caller()), outcome);
}

QString IntentService::Shortcut(const QString& action, const QString& language, QString& outcome)
{
    // Never read, but it must live to the end of the method, as the answer's text is built under
    // it.
    const IntentReplyLanguage scope = languageOf(language);
    const std::optional<HotkeyAction> known = HotkeyRoutes::actionOfWord(action.left(32).toStdString());
    const auto controller = std::dynamic_pointer_cast<HotkeyController>(HotkeyGlyphs::installed().lock());
    // An unknown word or a missing controller gives an empty dialog with "unchanged", and nothing
    // is performed.
    if (!known || !controller) {
        outcome = QStringLiteral("unchanged");
        return {};
    }
    const std::shared_ptr<TimerModel> model = model_();
    // Read before perform(), which may change it; the answer is worded by comparing the state
    // before and after.
    if (*known == HotkeyAction::pomodoro && model) {
        // Told as what happened, as the other commands are.
        const bool heldPomodoro = TimerIntentActions::holdsPomodoro(*model);
        controller->perform(HotkeyActions::rawValue(*known));
        return reply(TimerIntentActions::pomodoroAnswer(*model, heldPomodoro), outcome);
    }
    controller->perform(HotkeyActions::rawValue(*known));
    outcome = QStringLiteral("done");
    return QString::fromStdString(HotkeyActions::title(*known));
}

QString IntentService::Stop(QString& outcome)
{
    return reply(TimerIntents::stopAlarm(model_().get()), outcome);
}

// The scope outlives the inner call, so Start() builds its answer and reply() notes the language
// while it is in force. The other "In" methods work the same way.
QString IntentService::StartIn(const QString& language, QString& outcome)
{
    const IntentReplyLanguage scope = languageOf(language);
    return Start(outcome);
}

QString IntentService::StartForIn(double seconds, const QString& language, QString& outcome)
{
    const IntentReplyLanguage scope = languageOf(language);
    return StartFor(seconds, outcome);
}

QString IntentService::PauseIn(const QString& language, QString& outcome)
{
    const IntentReplyLanguage scope = languageOf(language);
    return Pause(outcome);
}

QString IntentService::AddIn(double seconds, const QString& name, const QString& language, QString& outcome)
{
    const IntentReplyLanguage scope = languageOf(language);
    return Add(seconds, name, outcome);
}

QString IntentService::StopIn(const QString& language, QString& outcome)
{
    const IntentReplyLanguage scope = languageOf(language);
    return Stop(outcome);
}

} // namespace bexo
