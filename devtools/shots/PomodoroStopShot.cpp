/*
 * Puts a model into the state of a paused Pomodoro, draws that timer's card and hands the picture
 * on as a PNG. The timer's id found by prepare goes to the card factory, and the widget that comes
 * back is framed, settled and rendered. A step that yields nothing ends the shot with a failure
 * line.
 */
#include "devtools/shots/PomodoroStopShot.h"

#include <system_error>

#include <QLocale>

#include "app/model/TimerModel.h"
#include "platform/AtomicFile.h"
#include "platform/linux/PreferencesDocument.h"
#include "ui/cards/RunningTimerCard.h"
#include "ui/design/ThemeColors.h"
#include "ui/testkit/ShotFrame.h"
#include "ui/testkit/ShotImage.h"

namespace bexo {

Accent PomodoroStopShot::storedAccent(const std::filesystem::path& preferencesFile)
{
    // The read is capped at maxFileBytes, and any status other than read falls back to coral.
    const FileReadResult read = readFile(preferencesFile, preferencesdocument::maxFileBytes);
    if (read.status != FileReadStatus::read) return Accent::coral;
    const auto values = preferencesdocument::decode(read.bytes);
    if (!values) return Accent::coral;
    const auto found = values->find("vesk.accent");
    // The type is checked before the value is taken as a string, so a number under the key gives
    // coral.
    if (found == values->end() || !found->second.is_string()) return Accent::coral;
    return fromText<Accent>(found->second.get<std::string>()).value_or(Accent::coral);
}

std::optional<Uuid> PomodoroStopShot::prepare(TimerModel& model, Accent accent)
{
    // The settings are in place before the timer starts, so the start and the pause already run
    // under them.
    model.settings().accent = accent;
    model.settings().notificationsEnabled = false;
    model.settings().bexoTalks = false;
    model.settings().breakScreen = false;
    model.startPomodoro();
    model.pause(model.focusedID.get());
    // Looks for the paused state itself instead of returning the focused id, so a pause that did
    // not take effect gives no id and write reports it.
    for (const auto& slot : model.slots.get())
        if (slot->pomodoroActive.get() && slot->phase.get() == TimerPhase::paused) return slot->id;
    return std::nullopt;
}

PomodoroStopShot::CardFactory PomodoroStopShot::card()
{
    return [](TimerModel& model, const Uuid& timerID) -> std::unique_ptr<QWidget> {
        auto slot = model.slot(timerID);
        if (!slot) return nullptr;
        // The popover's card of a Pomodoro, with none of the composer's
        // callbacks: nothing on it can start or read a sentence.
        RunningTimerCard::Options options;
        options.kind = RunningTimerCardKind::pomodoro;
        options.showsBexo = model.settings().showBexo.get();
        options.cornerRadius = 20;
        options.bare = false;
        options.onSentenceMiss = [] {};
        options.onFieldLayout = [] {};
        // shared_from_this needs a model already owned by a shared_ptr; one on the stack would
        // throw here.
        return std::make_unique<RunningTimerCard>(model.shared_from_this(), std::move(slot), std::move(options));
    };
}

void PomodoroStopShot::write(TimerModel& model, Accent accent, const std::filesystem::path& file, bool dark,
    ShotOutput& output, const CardFactory& makeCard)
{
    const std::optional<Uuid> paused = prepare(model, accent);
    if (!paused) {
        output.failure("SHOT FAILED no paused pomodoro");
        return;
    }
    // The card takes its look as it is built.
    const Appearance appearance = dark ? Appearance::dark : Appearance::light;
    ThemeColors::forceAppearance(appearance);
    std::unique_ptr<QWidget> view = makeCard(model, *paused);
    if (!view) {
        output.failure("SHOT FAILED render");
        return;
    }
    // No paper behind it: the card's rounded corners stay transparent.
    ShotFrame frame(std::move(view), kWidth, appearance, QLocale::system(), ShotFrame::Backing::none);
    frame.settle();
    // At scale 2 the 320 point width comes out as 640 pixels.
    const auto png = ShotImage::png(frame, 2, false);
    if (!png) {
        output.failure("SHOT FAILED render");
        return;
    }
    // A folder that cannot be made leaves the write to fail into a frame.
    std::error_code ignored;
    // A bare name such as "card.png" has no parent path, so no folder is made for it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    output.writeFileOrFrame(file, *png);
}

} // namespace bexo
