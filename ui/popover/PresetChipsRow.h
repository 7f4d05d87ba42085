#pragma once
// The row of quick preset chips under the idle composer: "Quick" and one
// chip per preset, the chip of the queued length selected. A click sets
// the next timer's length; a chip's menu stores the current length in it
// or opens its length editor in place.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/model/TimerModel.h"
#include "app/popover/PopoverState.h"
#include "core/foundation/Signal.h"

class QHBoxLayout;

namespace bexo {

class PresetChipsRow : public QWidget {
    Q_OBJECT
public:
    // `state` is the menu view's; `shownID` names the idle timer the
    // composer shows.
    PresetChipsRow(std::shared_ptr<TimerModel> model, PopoverState& state,
        std::function<std::optional<Uuid>()> shownID, QWidget* parent = nullptr);
    ~PresetChipsRow() override;

    void rebuild();
    // Runs after a click has set the queued length.
    void setOnSelect(std::function<void()> onSelect) { onSelect_ = std::move(onSelect); }
    void select(const TimerPreset& preset);
    void edit(const Uuid& presetID);
    const std::vector<QWidget*>& chips() const { return chips_; }

private:
    std::shared_ptr<TimerModel> model_;
    PopoverState& state_;
    std::function<std::optional<Uuid>()> shownID_;
    std::function<void()> onSelect_;
    QHBoxLayout* layout_;
    std::vector<QWidget*> chips_;
    Subscription presets_;
};

} // namespace bexo
