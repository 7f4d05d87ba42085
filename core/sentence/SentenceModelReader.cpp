// The language-model reader: one reading (a job) per text that wants the
// model, started at the first note of that text and shared by the preview
// and the commit. Slices the rules read are taken as they are; the others
// go to the model all at once, one request each, every request raced
// against a 6-second deadline and retried once after a rejected answer.
//
// Everything here runs on the main queue. Work that waits (the start of a
// reading, the preview's pause, a deadline, the delivery of an outcome)
// is scheduled on it; the callbacks hold the reader and its jobs weakly.
// A job's outcome, once set, never changes.

#include "core/sentence/SentenceGate.h"
#include "core/sentence/SentenceLog.h"
#include "core/sentence/SentenceReader.h"
#include "platform/LanguageModel.h"
#include "platform/Scheduler.h"

namespace bexo {

namespace {

using Attempt = SentenceReader::Attempt;
using AttemptDone = std::function<void(Attempt)>;

// One request to the model and its deadline.
struct ModelRequest {
    std::shared_ptr<LanguageModelSession> session;
    LanguageModelSession::RequestID id = 0;
    ScheduledWork deadline;
    AttemptDone done;
    bool over = false;

    // Ends the request with `attempt`, once; the loser of the race is cancelled.
    void settle(Attempt attempt)
    {
        if (over) return;
        stop();
        auto finish = std::move(done);
        done = nullptr;
        if (finish) finish(std::move(attempt));
    }
    void stop()
    {
        over = true;
        deadline.cancel();
        if (session) session->cancel(id);
    }
};

} // namespace

// The reading of one text.
struct SentenceReaderJob {
    std::string text;
    std::optional<Outcome> outcome;
    bool cancelled = false;
    std::vector<std::function<void(const Outcome&)>> waiters;
    ScheduledWork start;
    std::vector<std::shared_ptr<ModelRequest>> requests;
};

struct SentenceReader::State : std::enable_shared_from_this<SentenceReader::State> {
    using Job = SentenceReaderJob;

    // First, so that it outlives the work items below that point at it.
    std::shared_ptr<Scheduler> queue;
    std::shared_ptr<Job> job;
    ScheduledWork reveal;
    int generation = 0;
    std::string fieldText;
    std::optional<SentencePreview> kept;
    bool committing = false;

    // Readings are abandoned when the field moved on, unless a commit waits.
    bool stale(const std::string& text) const { return !committing && fieldText != text; }

    void finish(const std::shared_ptr<Job>& j, Outcome outcome)
    {
        if (j->outcome) return;
        j->outcome = outcome;
        j->start.cancel();
        for (auto& request : j->requests) request->stop();
        j->requests.clear();
        if (j->waiters.empty()) return;
        // Delivered on a later turn: a cancellation may come from inside a
        // caller's note or cancel.
        queue->after(0, [waiters = std::move(j->waiters), outcome = std::move(outcome)] {
            for (const auto& waiter : waiters) waiter(outcome);
        });
        j->waiters.clear();
    }

    void whenDone(const std::shared_ptr<Job>& j, std::function<void(const Outcome&)> waiter)
    {
        if (j->outcome) {
            waiter(*j->outcome);
            return;
        }
        j->waiters.push_back(std::move(waiter));
    }

    void cancelJob(const std::shared_ptr<Job>& j)
    {
        j->cancelled = true;
        finish(j, Outcome::cancelled());
    }

    std::shared_ptr<Job> jobFor(const std::string& text)
    {
        if (job && job->text == text) return job;
        if (job) cancelJob(job);
        auto fresh = std::make_shared<Job>();
        fresh->text = text;
        job = fresh;
        // Without a main queue nothing can wait for the model.
        if (!queue) {
            fresh->outcome = Outcome::failed();
            return fresh;
        }
        fresh->start.after(*queue, 0, [self = weak_from_this(), weak = std::weak_ptr<Job>(fresh)] {
            auto s = self.lock();
            auto j = weak.lock();
            if (!s || !j) return;
            j->start.forget();
            s->generate(j);
        });
        return fresh;
    }

    // ---- the reading -----------------------------------------------------

    void generate(const std::shared_ptr<Job>& j)
    {
        if (j->outcome) return;
        if (j->cancelled || stale(j->text)) return finish(j, Outcome::cancelled());
        const auto slices = SentenceReader::splitSentence(j->text);
        if (slices.empty()) return finish(j, Outcome::failed());

        std::vector<Entry> entries(slices.size());
        std::vector<std::size_t> modelSlices;
        for (std::size_t i = 0; i < slices.size(); ++i) {
            const LocalRead read = SentenceReader::codeRead(slices[i].text);
            switch (read.kind) {
            case LocalRead::Kind::timer:
                entries[i] = { read.name, read.seconds, slices[i].queued };
                break;
            case LocalRead::Kind::invalid:
                return finish(j, Outcome::failed());
            case LocalRead::Kind::needsModel:
                entries[i].queued = slices[i].queued;
                modelSlices.push_back(i);
                break;
            }
        }
        if (modelSlices.empty()) {
            if (j->cancelled || stale(j->text)) return finish(j, Outcome::cancelled());
            return finish(j, SentenceReader::assemble(entries));
        }
        if (!LanguageModel::systemDefault()->isAvailable()) return finish(j, Outcome::failed());

        std::vector<std::string> texts;
        for (std::size_t i : modelSlices) texts.push_back(slices[i].text);
        askAll(j, texts,
            [self = weak_from_this(), weak = std::weak_ptr<Job>(j), entries = std::move(entries),
                modelSlices = std::move(modelSlices)](std::vector<Attempt> answers) mutable {
                auto s = self.lock();
                auto thisJob = weak.lock();
                if (!s || !thisJob || thisJob->outcome) return;
                s->afterAnswers(thisJob, std::move(entries), modelSlices, answers);
            });
    }

    void afterAnswers(const std::shared_ptr<Job>& j, std::vector<Entry> entries,
        const std::vector<std::size_t>& modelSlices, const std::vector<Attempt>& answers)
    {
        if (j->cancelled || stale(j->text)) return finish(j, Outcome::cancelled());
        if (answers.size() != modelSlices.size()) return finish(j, Outcome::failed());
        for (std::size_t k = 0; k < answers.size(); ++k) {
            switch (answers[k].kind) {
            case Attempt::Kind::failed:
            case Attempt::Kind::rejected:
                return finish(j, Outcome::failed());
            case Attempt::Kind::cancelled:
                return finish(j, Outcome::cancelled());
            case Attempt::Kind::timer:
                entries[modelSlices[k]].name = answers[k].name;
                entries[modelSlices[k]].seconds = answers[k].seconds;
                break;
            }
        }
        if (j->cancelled || stale(j->text)) return finish(j, Outcome::cancelled());
        finish(j, SentenceReader::assemble(entries));
    }

    // One answer per text, in the order of the texts, whatever order they
    // arrive in; all requests are made at once.
    void askAll(const std::shared_ptr<Job>& j, const std::vector<std::string>& texts,
        std::function<void(std::vector<Attempt>)> then)
    {
        struct Group {
            std::vector<Attempt> answers;
            std::size_t left = 0;
            std::function<void(std::vector<Attempt>)> then;
        };
        auto group = std::make_shared<Group>();
        group->answers.assign(texts.size(), Attempt::failed());
        group->left = texts.size();
        group->then = std::move(then);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            ask(j, texts[i], [group, i](Attempt attempt) {
                group->answers[i] = std::move(attempt);
                if (--group->left == 0 && group->then) {
                    auto callback = std::move(group->then);
                    group->then = nullptr;
                    callback(std::move(group->answers));
                }
            });
        }
    }

    // At most two requests: a second one only after a rejected answer.
    void ask(const std::shared_ptr<Job>& j, const std::string& text, AttemptDone done)
    {
        if (j->cancelled) return done(Attempt::cancelled());
        once(j, text, [self = weak_from_this(), weak = std::weak_ptr<Job>(j), text, done](Attempt first) {
            if (first.kind != Attempt::Kind::rejected) return done(std::move(first));
            auto s = self.lock();
            auto thisJob = weak.lock();
            if (!s || !thisJob || thisJob->cancelled) return done(Attempt::cancelled());
            s->once(thisJob, text, [done](Attempt second) {
                if (second.kind == Attempt::Kind::rejected) second = Attempt::failed();
                done(std::move(second));
            });
        });
    }

    // One request in a fresh session, raced against the deadline.
    void once(const std::shared_ptr<Job>& j, const std::string& text, AttemptDone done)
    {
        if (j->cancelled) return done(Attempt::cancelled());
        auto request = std::make_shared<ModelRequest>();
        request->session = LanguageModel::systemDefault()->makeSession(SentenceReader::instructions());
        request->done = std::move(done);
        j->requests.push_back(request);
        std::weak_ptr<ModelRequest> weakRequest = request;
        std::weak_ptr<Job> weakJob = j;
        request->deadline.after(*queue, SentenceReader::kDeadlineSeconds, [weakRequest, weakJob] {
            auto r = weakRequest.lock();
            if (!r) return;
            r->deadline.forget();
            auto thisJob = weakJob.lock();
            r->settle(!thisJob || thisJob->cancelled ? Attempt::cancelled() : Attempt::failed());
        });
        LanguageModelRequest ask { text, SentenceReader::answerSchema(), true, true };
        const auto id = request->session->respond(
            std::move(ask), [weakRequest, weakJob, text](LanguageModelReply reply) {
                auto r = weakRequest.lock();
                if (!r || r->over) return;
                auto thisJob = weakJob.lock();
                const bool cancelled = !thisJob || thisJob->cancelled;
                switch (reply.kind) {
                case LanguageModelReply::Kind::cancelled:
                    return r->settle(Attempt::cancelled());
                case LanguageModelReply::Kind::failed:
                    return r->settle(cancelled ? Attempt::cancelled() : Attempt::failed());
                case LanguageModelReply::Kind::content:
                    break;
                }
                if (cancelled) return r->settle(Attempt::cancelled());
                const auto answer = SentenceReader::decodeAnswer(reply.content);
                // An answer that does not decode is the model's error, not a rejection.
                if (!answer) return r->settle(Attempt::failed());
                auto checked = SentenceReader::validate(*answer, text);
                r->settle(checked ? Attempt::timer(std::move(checked->name), checked->seconds) : Attempt::rejected());
            });
        if (!request->over) request->id = id;
    }

    // ---- the preview -----------------------------------------------------

    void publishOutcome(const Outcome& outcome, const Publish& publish)
    {
        switch (outcome.kind) {
        case Outcome::Kind::failed:
            // The timers shown before come back; else the placeholder stays.
            if (kept) publish(kept);
            return;
        case Outcome::Kind::cancelled:
            return;
        case Outcome::Kind::timers:
            if (outcome.timers.empty()) return;
            kept = SentencePreview { false, outcome.timers };
            publish(kept);
            return;
        }
    }

    void revealAfterPause(const std::shared_ptr<Job>& j, const Publish& publish, int captured)
    {
        reveal.forget();
        if (generation != captured) return;
        if (j->outcome) return publishOutcome(*j->outcome, publish);
        if (!kept) publish(SentencePreview { true, {} });
        whenDone(j, [self = weak_from_this(), publish, captured](const Outcome& outcome) {
            auto s = self.lock();
            if (!s || s->generation != captured) return;
            s->publishOutcome(outcome, publish);
        });
    }
};

SentenceReader::SentenceReader(std::shared_ptr<Scheduler> mainQueue)
    : state_(std::make_shared<State>())
{
    state_->queue = std::move(mainQueue);
}

SentenceReader::~SentenceReader()
{
    // Nothing answers once the reader is gone: the requests end unanswered.
    if (state_->job) {
        state_->job->waiters.clear();
        state_->job->start.cancel();
        for (auto& request : state_->job->requests) request->stop();
    }
    state_->reveal.cancel();
}

void SentenceReader::note(const std::string& text, Publish publish)
{
    State& s = *state_;
    s.fieldText = text;
    ++s.generation;
    s.reveal.cancel();
    if (!SentenceGate::wantsModel(text)) {
        if (s.job) s.cancelJob(s.job);
        s.job = nullptr;
        s.kept = std::nullopt;
        publish(std::nullopt);
        return;
    }
    auto job = s.jobFor(text);
    if (!s.queue) return;
    s.reveal.after(*s.queue, kRevealSeconds,
        [self = std::weak_ptr<State>(state_), weak = std::weak_ptr<State::Job>(job), publish = std::move(publish),
            captured = s.generation] {
            auto state = self.lock();
            auto pending = weak.lock();
            if (!state) return;
            if (!pending) {
                state->reveal.forget();
                return;
            }
            state->revealAfterPause(pending, publish, captured);
        });
}

void SentenceReader::commit(const std::string& text, Committed done)
{
    State& s = *state_;
    SentenceLog::aboutText("commit model", text);
    s.fieldText = text;
    if (!SentenceGate::wantsModel(text)) {
        SentenceLog::aboutText("commit drop gate", text);
        done(std::nullopt);
        return;
    }
    s.committing = true;
    auto job = s.jobFor(text);
    s.whenDone(job, [self = std::weak_ptr<State>(state_), text, done = std::move(done)](const Outcome& outcome) {
        auto state = self.lock();
        auto stopWaiting = [&] {
            if (state) state->committing = false;
        };
        switch (outcome.kind) {
        case Outcome::Kind::cancelled:
            SentenceLog::aboutText("commit drop cancelled", text);
            stopWaiting();
            return done(std::nullopt);
        case Outcome::Kind::timers:
            if (!outcome.timers.empty()) {
                stopWaiting();
                return done(outcome.timers);
            }
            [[fallthrough]];
        case Outcome::Kind::failed:
            SentenceLog::aboutText("commit drop model failed", text);
            stopWaiting();
            return done(std::nullopt);
        }
    });
}

void SentenceReader::cancel()
{
    State& s = *state_;
    if (s.committing) {
        sentenceLog().info("commit cancel ignored");
        return;
    }
    ++s.generation;
    s.reveal.cancel();
    if (s.job) s.cancelJob(s.job);
    s.job = nullptr;
}

void SentenceReader::prepare()
{
    const auto model = LanguageModel::systemDefault();
    if (!model->isAvailable()) return;
    // The session is not kept: warming is all it is for.
    model->makeSession(instructions())->prewarm();
}

} // namespace bexo
