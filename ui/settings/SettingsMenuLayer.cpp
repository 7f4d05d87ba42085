/*
 * Draws the open settings menus on a layer that covers the page. Each refresh discards the former
 * panels, hides the layer if nothing is open, and otherwise places a new panel for an open menu
 * whose frame has been measured. A click on an item runs its callback, and a press that no panel
 * takes reaches the layer and calls the dismiss callback.
 */
#include "ui/settings/SettingsMenuLayer.h"

#include <QMouseEvent>
#include <QVBoxLayout>

#include "app/settings/SettingsRowContent.h"

namespace bexo {

namespace {

std::vector<SettingsMenuChoice> items(const std::vector<SettingsRowBuilder::Choice>& choices)
{
    std::vector<SettingsMenuChoice> list;
    for (const auto& choice : choices) list.push_back({ QString::fromStdString(choice.title), choice.current, choice.pick });
    return list;
}

// The Focus-sound menu: three 32-point items in a 124 by 96 panel.
class FocusMenuPanel final : public SettingsCard {
public:
    FocusMenuPanel(const std::vector<SettingsRowBuilder::Choice>& choices, QWidget* parent)
        : SettingsCard(parent, DesignTokens::Swatches::paper, 14)
    {
        setObjectName("focusMenu");
        setFixedSize(int(FocusMenuPlacement::kWidth), int(FocusMenuPlacement::kHeight));
        auto* column = new QVBoxLayout(this);
        // No margins and no spacing: three items of 32 points already fill the 96 points of the
        // panel.
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (const auto& choice : choices) {
            auto* item = new SettingsMenuItem(QString::fromStdString(choice.title), choice.current, true, this);
            item->setFixedHeight(int(FocusMenuPlacement::kItemHeight));
            connect(item, &QAbstractButton::clicked, this, [pick = choice.pick] {
                if (pick) pick();
            });
            column->addWidget(item);
        }
    }
};

} // namespace

SettingsMenuLayer::SettingsMenuLayer(std::function<void()> dismiss, QWidget* parent)
    : QWidget(parent)
    , dismiss_(std::move(dismiss))
{
    setObjectName("settingsMenuLayer");
    // Starts hidden, because a visible layer would take the clicks meant for the page below it.
    hide();
}

// Deletion is deferred because a click on an item can lead here while that item's handler is still
// running. Setting the pointers to null keeps the accessors from returning a panel that is about
// to go.
void SettingsMenuLayer::clear()
{
    for (QWidget** menu : { &alarm_, &stop_, &focus_ })
        if (*menu) {
            (*menu)->hide();
            (*menu)->deleteLater();
            *menu = nullptr;
        }
}

void SettingsMenuLayer::refresh(const Input& input, const std::vector<SettingsRowBuilder::Choice>& alarm,
    const std::vector<SettingsRowBuilder::Choice>& stop, const std::vector<SettingsRowBuilder::Choice>& focus)
{
    // Comes before the early return, so that closing the last menu also removes its panel.
    clear();
    const PopoverState* state = input.state;
    const SettingsMenuFrames* frames = input.frames;
    if (!state || !frames || !(state->alarmMenu || state->stopMenu || state->focusMenu)) {
        hide();
        return;
    }
    // The layer covers the page exactly, so frames measured in the page's coordinates can be used
    // here unchanged.
    if (parentWidget()) setGeometry(parentWidget()->rect());
    // A menu at its measured frame, its items from the top.
    const auto place = [this](const QRect& frame, const std::vector<SettingsRowBuilder::Choice>& choices,
                           const char* name) {
        auto* panel = new SettingsMenuPanel(items(choices), this);
        panel->setObjectName(name);
        panel->setGeometry(frame);
        // Needed because the layer may already be visible, and Qt keeps a child added to a visible
        // parent hidden until it is shown.
        panel->show();
        return panel;
    };
    if (SettingsMenus::layerDraws(state->alarmMenu, frames->alarmMenu.width(), frames->alarmMenu.height()))
        alarm_ = place(frames->alarmMenu, alarm, "alarmMenu");
    if (SettingsMenus::layerDraws(state->stopMenu, frames->stopMenu.width(), frames->stopMenu.height()))
        stop_ = place(frames->stopMenu, stop, "stopMenu");
    // A button that was not measured yet has a default QRect of width 0 and gets no menu.
    if (state->focusMenu && frames->focusPill.width() > 1) {
        // The right edge is written as left plus width because QRect::right() is one less: left
        // 200 and width 40 give 240, where right() gives 239.
        const auto centre = FocusMenuPlacement::center(
            frames->focusPill.top(), frames->focusPill.left() + frames->focusPill.width(), input.focusIndex,
            input.heightLimit);
        auto* panel = new FocusMenuPanel(focus, this);
        // From the centre to the top left corner of the 124 by 96 panel: a centre at (300, 200)
        // puts the panel at (238, 152).
        panel->move(int(std::lround(centre.x - FocusMenuPlacement::kWidth / 2)),
            int(std::lround(centre.y - FocusMenuPlacement::kHeight / 2)));
        panel->show();
        focus_ = panel;
    }
    show();
    // Bodies that the page adds later would otherwise stand above the layer.
    raise();
}

// The press is accepted so that it does not travel on to the page underneath.
void SettingsMenuLayer::mousePressEvent(QMouseEvent* event)
{
    // A click outside the menus closes them.
    event->accept();
    if (dismiss_) dismiss_();
}

} // namespace bexo
