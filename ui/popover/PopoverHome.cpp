// The menu view's side of the home page: the hooks the page and its
// composer get, and the dictation flags the announcements follow.

#include <QTimer>

#include "app/dictation/FieldDictationSession.h"
#include "app/popover/DictationAnnouncements.h"
#include "app/popover/SettingsSection.h"
#include "ui/popover/PopoverView.h"
#include "ui/popover/HomePage.h"

namespace bexo {

namespace {

std::optional<AnnouncedPreview> announcedOf(const std::optional<SentencePreview>& preview)
{
    // No preview stays none, so a cleared sentence is passed on as well.
    if (!preview) return std::nullopt;
    AnnouncedPreview announced { preview->reading, {} };
    for (const PlannedTimer& t : preview->timers) announced.timers.push_back({ t.name, t.seconds });
    return announced;
}

} // namespace

QWidget* PopoverView::makeHomePage(QWidget* parent)
{
    // The hooks capture this view and point into its state, so the page must not be used after the
    // view is gone.
    HomePage::Hooks hooks;
    hooks.state = &state_;
    // Copied as it stands now: watchSpeech() has to run before this for the page to get the
    // session it picks.
    hooks.speech = speech_;
    hooks.relayout = [this] { scheduleRelayout(); };
    hooks.fieldRelayout = [this] { scheduleFieldRelayout(); };
    hooks.openSettings = [this] { openSettings(); };
    // The settings are opened first, then turned to the section.
    hooks.openPomodoroLengths = [this] {
        openSettings();
        setSettingsSub(SettingsSection::pomodoro);
    };
    hooks.dismiss = [this] {
        if (options_.onDismiss) options_.onDismiss();
    };
    hooks.modeLink = [this](const QString& title, const std::string& symbol, std::function<void()> action,
                         QWidget* owner) { return modeLink(title, symbol, std::move(action), owner); };
    // The whole stack as it stands now, around the list at its height.
    hooks.listMeasured = [this](double list) { noteTimerMeasures(sizeHint().height(), list); };
    // Worked out on each call, so the limit follows the visible height of that moment.
    hooks.listLimit = [this] { return state_.timerListLimit(visibleHeight()); };
    hooks.previewChanged
        = [this](const std::optional<SentencePreview>& preview) { setSentencePreview(announcedOf(preview)); };
    hooks.announce = [this](const std::string& text) {
        if (options_.announcer) options_.announcer->announce(text, Announcer::kHeard);
    };
    hooks.notchedBuiltIn = options_.notchedBuiltIn;
    homePage_ = new HomePage(model_, std::move(hooks), parent);
    return homePage_;
}

void PopoverView::watchSpeech()
{
    // A session given in the options wins over the live one; with neither, nothing is watched and
    // the flags keep their values.
    speech_ = options_.speech ? options_.speech : FieldDictationSession::live();
    if (!speech_) return;
    // Both flags start from the session's present state, so only later changes are acted on; a
    // miss from before the opening is not reported.
    speechListening_ = speech_->listening();
    speechMissed_ = speech_->missedCatch;
    // Opened while dictation already listens: its previews wait for the stop.
    announcements_->setListening(speechListening_);
    // The signal carries no word of what changed, so each flag is compared with its last known
    // value.
    speechWatch_ = speech_->changed.connect([this] {
        const bool listening = speech_->listening();
        if (listening != speechListening_) {
            const bool was = speechListening_;
            // Stored before the call, so whatever listeningChanged() reads or triggers already
            // sees the new value.
            speechListening_ = listening;
            listeningChanged(was, listening);
        }
        const bool missed = speech_->missedCatch;
        if (missed != speechMissed_) {
            speechMissed_ = missed;
            // Only the change to true is reported; the change back just makes the next miss count
            // as new.
            if (missed) missedCatch();
        }
    });
}

void PopoverView::scheduleFieldRelayout()
{
    if (!options_.onRelayout) return;
    // The timers may fire late in the view's life: the token tells whether it still stands, and
    // the callback is checked again because it may have been cleared meanwhile.
    std::weak_ptr<int> alive = alive_;
    QTimer::singleShot(0, this, [this, alive] {
        if (!alive.expired() && options_.onRelayout) options_.onRelayout(0.15);
    });
    // A second request after the first one's 0.15 has run, for a height that had not settled by
    // the next turn of the event loop.
    QTimer::singleShot(180, this, [this, alive] {
        if (!alive.expired() && options_.onRelayout) options_.onRelayout(0.15);
    });
}

} // namespace bexo
