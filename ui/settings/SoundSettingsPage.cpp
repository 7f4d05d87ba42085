/*
 * Shows the alarm's volume, its stop-after choice and its behaviour during Do Not Disturb, and
 * passes changes on to SoundSettings. The slider turns mouse positions into a volume and reports
 * twice: during a drag, where the page updates the figure, the spoken value and the haptic steps,
 * and on release, where the page stores the volume and shows what was stored. The two segmented
 * controls store at once on a click. The sound object and the haptics may both be missing, and the
 * callbacks allow for that.
 */
#include "ui/settings/SoundSettingsPage.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "app/model/TimerModel.h"
#include "app/settings/SettingsFrame.h"
#include "app/settings/SettingsTexts.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/ControlRow.h"
#include "ui/controls/KitLabel.h"
#include "ui/controls/RowDivider.h"
#include "ui/controls/SegmentedControl.h"
#include "ui/controls/SectionBox.h"
#include "ui/design/QtString.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"
#include "ui/settings/FocusSoundRow.h"
#include "ui/settings/SettingsTiles.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;

QString t(std::string_view english)
{
    return QString::fromStdString(settingsText(english));
}

} // namespace

AlarmVolumeSlider::AlarmVolumeSlider(double volume, Tint accent, std::function<void(double)> onChange,
    std::function<void(double)> onEnd, QWidget* parent)
    : QWidget(parent)
    , volume_(volume)
    , accent_(accent)
    , onChange_(std::move(onChange))
    , onEnd_(std::move(onEnd))
{
    setFixedHeight(int(VolumeSlider::kHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

// Sets and repaints without calling `onChange_` or `onEnd_`, so the page can call it from inside
// the end callback without starting a loop.
void AlarmVolumeSlider::setVolume(double volume)
{
    volume_ = volume;
    update();
}

void AlarmVolumeSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = ThemeColors::appearanceOf(this) == Appearance::dark;
    const double w = width();
    const double h = VolumeSlider::kHeight;
    // Centres the track in the slider's height: a track 6 high in a slider 16 high would start at
    // 5.
    const double trackTop = (h - VolumeSlider::kTrackHeight) / 2;
    const QRectF track(0, trackTop, w, VolumeSlider::kTrackHeight);
    p.fillPath(Shapes::capsule(track), ThemeColors::tileSoft(C::line, dark));
    // With increased contrast the track and the knob get an ink border inside.
    const bool contrast = DrawPreferences::increasedContrast(this);
    const QPen border(ThemeColors::tileSoft(C::ink, dark), 1);
    // A pen of width 1 is centred on its path, so half a point of inset on each side keeps the
    // whole border within the track.
    if (contrast) p.strokePath(Shapes::capsule(track.adjusted(0.5, 0.5, -0.5, -0.5)), border);
    p.fillPath(Shapes::capsule(QRectF(0, trackTop, VolumeSlider::fillWidth(w, volume_), VolumeSlider::kTrackHeight)),
        accent_.resolve(this));
    // This is the knob's left edge, not its middle: the circle is drawn from x to x + h.
    const double x = VolumeSlider::knobOffset(w, volume_);
    QPainterPath knob;
    knob.addEllipse(QRectF(x, 0, h, h));
    p.fillPath(knob, settingsCream(dark));
    if (contrast) {
        QPainterPath inner;
        inner.addEllipse(QRectF(x, 0, h, h).adjusted(0.5, 0.5, -0.5, -0.5));
        p.strokePath(inner, border);
        // The ink border takes the place of the hairline below, so a knob never gets both.
        return;
    }
    // A hairline keeps the cream knob apart from a light track.
    p.strokePath(knob, QPen(ThemeColors::tileSoft(C::line, dark).darker(115), 0.75));
}

void AlarmVolumeSlider::track(double x)
{
    // Uses the current width, so the mapping stays right after the page is resized. Press and drag
    // both come through here, and a plain click therefore acts like a drag of no length.
    volume_ = VolumeSlider::volumeAt(x, width());
    update();
    if (onChange_) onChange_(volume_);
}

void AlarmVolumeSlider::mousePressEvent(QMouseEvent* event)
{
    track(event->position().x());
}

void AlarmVolumeSlider::mouseMoveEvent(QMouseEvent* event)
{
    // Qt reports no single button for a move event, so the held buttons are tested instead.
    if (event->buttons() & Qt::LeftButton) track(event->position().x());
}

void AlarmVolumeSlider::mouseReleaseEvent(QMouseEvent*)
{
    // Ends with the volume of the last press or move; the position of the release itself is not
    // read. A click without a move thus stores the volume under the press.
    if (onEnd_) onEnd_(volume_);
}

SoundSettingsPage::SoundSettingsPage(std::shared_ptr<TimerModel> model, Hooks hooks, QWidget* parent)
    : QWidget(parent)
    , model_(std::move(model))
    , hooks_(std::move(hooks))
    , steps_(model_->sound() ? model_->sound()->volume() : 0.48)
    , autoStop_(SoundSettings::storedAutoStop(model_->defaults()))
{
    // `steps_` and `autoStop_` are initialised from `model_`, which works because `model_` is
    // declared before them. The model must not be null.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    const Tint accent = ThemeColors::accent(model_->settings().accent.get());
    // The same fallback as for `steps_`, so the slider and the step counter start from one value
    // even without a sound object.
    const double volume = model_->sound() ? model_->sound()->volume() : 0.48;

    auto* alarm = new SectionBox(t("Alarm"), std::nullopt, this);
    auto* volumeRow = new QWidget;
    auto* row = new QHBoxLayout(volumeRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    slider_ = new AlarmVolumeSlider(
        volume, accent,
        [this](double v) {
            // `figure_` and `volumeRow_` are assigned further down, after the slider is made. That
            // holds because the slider's constructor does not call its callbacks; they wait for
            // mouse events.
            figure_->setText(q(VolumeSlider::figure(v)));
            volumeRowSpoken(v);
            // One fast move can pass several steps, and each gets its own tap: a result of 3 plays
            // three. The call stays outside the haptics test so that the step counter follows the
            // volume without haptics too.
            const int taps = steps_.noteVolumeStep(v);
            for (int i = 0; i < taps && hooks_.haptics; ++i)
                hooks_.haptics->settingsHaptic(HapticPattern::levelChange, 0);
        },
        [this](double v) {
            // The returned volume, not `v`, goes to the slider, the figure and the spoken value,
            // so all three show what was stored. Nothing is stored during the drag itself.
            const double stored = SoundSettings::commitVolume(v, model_->sound(), model_->defaults());
            slider_->setVolume(stored);
            figure_->setText(q(VolumeSlider::figure(stored)));
            volumeRowSpoken(stored);
        });
    row->addWidget(slider_, 1, Qt::AlignVCenter);
    figure_ = new KitLabel(q(VolumeSlider::figure(volume)),
        { DesignTokens::Fonts::text(12, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body), C::inkSoft, 1, true, 1,
            Qt::AlignRight });
    // The slider takes the rest of the row. A figure that changed width with its text would resize
    // the slider under the pointer, and the same mouse position would then mean another volume.
    figure_->setFixedWidth(40);
    row->addWidget(figure_, 0, Qt::AlignVCenter);
    auto* volumeControl = new ControlRow("speaker.wave.2", C::coralWash, t("Volume"), std::nullopt, volumeRow);
    volumeControl->setAccessibleName(t("Alarm volume"));
    KitAccessibility::setValue(volumeControl, q(VolumeSlider::spoken(volume)));
    volumeRow_ = volumeControl;
    alarm->addRow(volumeControl);
    alarm->addRow(new RowDivider(36));

    std::vector<QString> stops;
    // Stays empty when the stored time is not one of the page's choices; no segment is then
    // selected, rather than a wrong one.
    std::optional<std::size_t> stopSelected;
    for (std::size_t i = 0; i < SoundSettings::pageStopChoices.size(); ++i) {
        stops.push_back(q(SoundSettings::stopChoiceTitle(SoundSettings::pageStopChoices[i])));
        if (SoundSettings::pageStopChoices[i] == autoStop_) stopSelected = i;
    }
    stop_ = new SegmentedControl(stops, stopSelected, [this](std::size_t index) {
        // `chooseStopAfter` takes the haptics by reference, so with a null pointer the click is
        // dropped and the selection stays.
        if (!hooks_.haptics) return;
        // The old value goes in and the result replaces it, so the next click is compared with the
        // latest choice and `alarmAutoStop()` is current.
        autoStop_ = SoundSettings::chooseStopAfter(SoundSettings::pageStopChoices[index], autoStop_, false,
            model_->defaults(), model_->sound(), *hooks_.haptics);
        stop_->setSelection(index);
    });
    alarm->addRow(new ControlRow("bell.slash", C::paperCard, t("Stop ringing after"),
        t("Time’s up stays on screen until you close it."), stop_));
    column->addWidget(alarm);

    auto* focus = new SectionBox(t("During Do Not Disturb"), std::nullopt, this);
    auto* focusControl = new QWidget;
    auto* stack = new QVBoxLayout(focusControl);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    // Titles, selection and the click handler all index this one array, which the handler copies.
    // Reordering the segments therefore needs a change here only.
    const FocusSound order[] = { FocusSound::ring, FocusSound::playOnce, FocusSound::silent };
    std::vector<QString> sounds;
    std::optional<std::size_t> focusSelected;
    for (std::size_t i = 0; i < std::size(order); ++i) {
        sounds.push_back(q(title(order[i])));
        if (order[i] == model_->settings().focusSound.get()) focusSelected = i;
    }
    focus_ = new SegmentedControl(sounds, focusSelected, [this, order](std::size_t index) {
        if (!hooks_.haptics) return;
        // The setter handed over holds the model weakly: if it is called after the model is gone,
        // it writes nothing and does not keep the model alive.
        std::weak_ptr<TimerModel> weak = model_;
        SoundSettings::chooseFocusSound(
            order[index], model_->settings().focusSound.get(),
            [weak](FocusSound sound) {
                if (const auto m = weak.lock()) m->settings().focusSound = sound;
            },
            *hooks_.haptics);
        focus_->setSelection(index);
    });
    stack->addWidget(focus_);
    stack->addWidget(
        new FocusCaptionView(model_, hooks_.focus, hooks_.requestFocus, hooks_.openFocusSettings, focusControl));
    focus->addRow(new ControlRow("moon", C::dusk, t("When a timer ends"),
        t("What the alarm does while Do Not Disturb is on."), focusControl));
    column->addWidget(focus);
}

void SoundSettingsPage::volumeRowSpoken(double volume)
{
    // The null test covers a call before the constructor has made the row.
    if (volumeRow_) KitAccessibility::setValue(volumeRow_, q(VolumeSlider::spoken(volume)));
}

} // namespace bexo
