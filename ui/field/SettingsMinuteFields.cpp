/*
 * Lets the user edit a stored length in a small capsule, holding the typed text in a draft object
 * until it is committed. The drafts decide what is accepted; the widgets carry text between the
 * line edit, the draft and the stored value. Each commit reads the edit into the draft, lets the
 * draft judge it, then stores what it yields. Return commits directly, while Escape and the commit
 * token go through clearFocus, so the focus-out handler runs last for both. A stored value that
 * changes meanwhile replaces the text only while the edit lacks the focus.
 */
#include "ui/field/SettingsMinuteFields.h"

#include <cmath>

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>

#include "app/field/DurationShake.h"
#include "app/settings/SettingsFieldCommit.h"
#include "app/settings/SettingsTexts.h"
#include "core/duration/DurationFormat.h"
#include "core/presets/PresetStore.h"
#include "ui/controls/KitAccessibility.h"
#include "ui/controls/MenuEscapeMonitor.h"
#include "ui/controls/PaperCapsule.h"
#include "ui/controls/KitLabel.h"
#include "ui/design/ThemeColors.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"
#include "ui/design/Typefaces.h"

namespace bexo {

namespace {

using C = DesignTokens::Swatches;

const DesignTokens::FontRole kFieldFont = DesignTokens::Fonts::text(13, DesignTokens::Weight::semibold, DesignTokens::TextStyle::body);

QString t(std::string_view english)
{
    return QString::fromStdString(settingsText(english));
}

// The frame goes and the base colour turns transparent, so the capsule painted behind the edit
// shows through. The ink colour is looked up for `colours` at the moment of the call.
void styleEdit(QLineEdit* edit, QWidget* colours)
{
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFont(Typefaces::font(kFieldFont));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, ThemeColors::color(C::ink, colours));
    edit->setPalette(palette);
    edit->setAutoFillBackground(false);
}

} // namespace

SettingsFieldEdit::SettingsFieldEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void SettingsFieldEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (onFocusIn) onFocusIn();
}

void SettingsFieldEdit::focusOutEvent(QFocusEvent* event)
{
    // The line edit finishes its own focus handling first, because the handler may commit and
    // replace the text.
    QLineEdit::focusOutEvent(event);
    if (onFocusOut) onFocusOut();
}

// ---- keep-awake minutes --------------------------------------------------

KeepAwakeMinutesField::KeepAwakeMinutesField(
    QString title, Binding<int> minutes, SettingsFieldCommit* commitToken, QWidget* parent)
    : QWidget(parent)
    , title_(std::move(title))
    , minutes_(std::move(minutes))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    capsule_ = new PaperCapsule(this);
    capsule_->setFixedSize(kWidth, kHeight);
    auto* inside = new QHBoxLayout(capsule_);
    inside->setContentsMargins(4, 0, 4, 0);
    edit_ = new SettingsFieldEdit(capsule_);
    styleEdit(edit_, this);
    edit_->setAccessibleName(QString::fromStdString(settingsText("%@, minutes", { title_.toStdString() })));
    inside->addWidget(edit_);
    row->addWidget(capsule_, 0, Qt::AlignVCenter);
    // The edit's accessible name already mentions minutes, so the visible unit is hidden from
    // assistive tools.
    auto* unit = new KitLabel(t("min"), { kFieldFont, C::inkSoft, 1, true });
    KitAccessibility::hide(unit);
    row->addWidget(unit, 0, Qt::AlignVCenter);

    escape_ = new MenuEscapeMonitor(
        false, [this] { escape(); }, this);
    edit_->onFocusIn = [this] { escape_->sync(true, [this] { escape(); }); };
    edit_->onFocusOut = [this] {
        escape_->sync(false, [this] { escape(); });
        blurred();
    };
    // Qt sends textEdited for the user's edits but not for setText, so showDraft can fill the edit
    // without coming back here.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        draft_.draft = text.toStdString();
        edit_->setAccessibleDescription(text);
    });
    connect(edit_, &QLineEdit::returnPressed, this, [this] { commit(); });
    if (commitToken)
        token_ = commitToken->changed.connect([this](const int&) {
            // Leaving the field commits it.
            if (edit_->hasFocus()) edit_->clearFocus();
        });
    draft_.show(minutes_());
    showDraft();
}

void KeepAwakeMinutesField::showDraft()
{
    const QString text = QString::fromStdString(draft_.draft);
    // setText moves the caret to the end and drops the undo history, so an unchanged text is left
    // alone.
    if (edit_->text() != text) edit_->setText(text);
    edit_->setAccessibleDescription(text);
}

void KeepAwakeMinutesField::commit()
{
    draft_.draft = edit_->text().toStdString();
    // No value means nothing is stored. Either way showDraft then puts the draft's text, as commit
    // left it, into the edit.
    if (const auto value = draft_.commit(minutes_())) minutes_.set(*value);
    showDraft();
}

void KeepAwakeMinutesField::blurred()
{
    draft_.draft = edit_->text().toStdString();
    if (const auto value = draft_.blur(minutes_())) minutes_.set(*value);
    showDraft();
}

void KeepAwakeMinutesField::escape()
{
    // The reverted draft must be in the edit before the focus goes: clearFocus leads to blurred(),
    // which reads the edit again and would otherwise take up the abandoned text.
    draft_.escape(minutes_());
    showDraft();
    edit_->clearFocus();
}

void KeepAwakeMinutesField::minutesChanged()
{
    // A field being edited keeps what the user types.
    if (edit_->hasFocus()) return;
    draft_.show(minutes_());
    showDraft();
}

// ---- preset length -------------------------------------------------------

class PresetCapsule final : public QWidget {
public:
    PresetCapsule(PresetSettingsField* field, QWidget* parent)
        : QWidget(parent)
        , field_(field)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool dark = ThemeColors::appearanceOf(this) == Appearance::dark;
        const QRectF bounds(rect());
        p.fillPath(Shapes::capsule(bounds), ThemeColors::tileSoft(C::paper, dark));
        // A refused length is outlined until it is edited; under reduced
        // motion the outline stands alone, without the shake.
        if (field_->invalid()) {
            // The pen is centred on its path, so the path moves in by half the outline to keep the
            // stroke inside the widget: with an outline of 2, an 80 by 32 capsule is stroked along
            // 78 by 30.
            const qreal half = PresetSettingsField::kOutline / 2.0;
            p.strokePath(Shapes::capsule(bounds.adjusted(half, half, -half, -half)),
                QPen(QColor(Qt::red), PresetSettingsField::kOutline));
        }
    }

private:
    PresetSettingsField* field_;
};

PresetSettingsField::PresetSettingsField(
    PresetStore& store, Uuid presetID, SettingsFieldCommit* commitToken, std::function<void()> onPick, QWidget* parent)
    : QWidget(parent)
    , store_(store)
    , presetID_(presetID)
    , onPick_(std::move(onPick))
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    capsule_ = new PresetCapsule(this, this);
    auto* inside = new QHBoxLayout(capsule_);
    inside->setContentsMargins(6, 0, 6, 0);
    edit_ = new SettingsFieldEdit(capsule_);
    styleEdit(edit_, this);
    edit_->setAccessibleName(t("Preset"));
    inside->addWidget(edit_);

    escape_ = new MenuEscapeMonitor(
        false, [this] { escape(); }, this);
    edit_->onFocusIn = [this] {
        escape_->sync(true, [this] { escape(); });
        if (onPick_) onPick_();
    };
    edit_->onFocusOut = [this] {
        escape_->sync(false, [this] { escape(); });
        blurred();
    };
    // The outline depends on draft_.invalid, so the capsule is repainted after each edit reaches
    // the draft.
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        draft_.edited(text.toStdString());
        capsule_->update();
    });
    connect(edit_, &QLineEdit::returnPressed, this, [this] { commitReturn(); });
    if (commitToken)
        token_ = commitToken->changed.connect([this](const int&) {
            if (edit_->hasFocus()) edit_->clearFocus();
        });
    // The signal covers the whole preset list, so it also fires when another preset changes;
    // storedChanged compares with shownSeconds_ to ignore those.
    presets_ = store_.presets.changed.connect([this](const std::vector<TimerPreset>&) { storedChanged(); });
    shownSeconds_ = seconds();
    draft_.show(shownSeconds_);
    showDraft();
}

double PresetSettingsField::seconds() const
{
    for (const TimerPreset& preset : store_.presets.get())
        if (preset.id == presetID_) return preset.seconds;
    return 300;
}

void PresetSettingsField::showDraft()
{
    const QString text = QString::fromStdString(draft_.draft);
    if (edit_->text() != text) edit_->setText(text);
    // Assistive tools hear the stored length as a clock here, not the text in the edit.
    edit_->setAccessibleDescription(QString::fromStdString(DurationFormat::clock(seconds())));
    capsule_->update();
}

void PresetSettingsField::storedChanged()
{
    const double now = seconds();
    if (now == shownSeconds_) return;
    // Noted before the focus check, so a value that arrives during editing counts as seen and is
    // not handled again by the next list change.
    shownSeconds_ = now;
    // A field being edited keeps what the user types.
    if (edit_->hasFocus()) {
        edit_->setAccessibleDescription(QString::fromStdString(DurationFormat::clock(now)));
        return;
    }
    draft_.show(now);
    showDraft();
}

void PresetSettingsField::store(double value)
{
    store_.update(presetID_, value);
}

void PresetSettingsField::commitReturn()
{
    draft_.draft = edit_->text().toStdString();
    // A refusal returns before showDraft, so the typed text stays in the edit for correction. The
    // focus stays too, as nothing here clears it.
    if (!draft_.commitReturn([this](double s) { store(s); })) {
        reject();
        return;
    }
    showDraft();
}

void PresetSettingsField::commitBlur()
{
    draft_.draft = edit_->text().toStdString();
    // seconds() hands the draft the stored length as it is before this commit; the lambda runs
    // only if the draft chooses to store.
    const bool taken = draft_.commitBlur(seconds(), [this](double s) { store(s); });
    showDraft();
    if (!taken) reject();
}

void PresetSettingsField::blurred()
{
    draft_.draft = edit_->text().toStdString();
    const bool taken = draft_.blur(seconds(), [this](double s) { store(s); });
    // The draft's text is shown first and a refusal marked afterwards, so the outline belongs to
    // the text now in the edit.
    showDraft();
    if (!taken) reject();
}

void PresetSettingsField::escape()
{
    // Shown before clearFocus for the same reason as in the minutes field: blurred() takes its
    // text from the edit.
    draft_.escape(seconds());
    showDraft();
    edit_->clearFocus();
}

void PresetSettingsField::reject()
{
    draft_.invalid = true;
    capsule_->update();
    if (DrawPreferences::reduceMotion(this)) return;
    // All steps are queued at once, each with its own delay counted from now. DurationShake::at
    // gives seconds and the timer takes milliseconds, so 0.05 would become 50.
    for (int step = 0; step < int(DurationShake::offsets.size()); ++step) {
        // Held by this field: steps of a field that is gone never run.
        QTimer::singleShot(int(std::lround(DurationShake::at(step) * 1000)), this,
            [this, step] { setShake(DurationShake::offsets[std::size_t(step)]); });
    }
}

void PresetSettingsField::setShake(qreal offset)
{
    shake_ = offset;
    place();
}

void PresetSettingsField::place()
{
    // Reduced motion is asked again here, so steps already queued when it is turned on leave the
    // capsule at rest.
    const qreal offset = DrawPreferences::reduceMotion(this) ? 0 : shake_;
    // No layout manages the capsule, so this sets both its place and its size. An offset of 6
    // moves it 6 to the right at full width rather than narrowing it.
    capsule_->setGeometry(QRect(int(std::lround(offset)), 0, width(), height()));
}

void PresetSettingsField::resizeEvent(QResizeEvent*)
{
    place();
}

} // namespace bexo
