/*
 * Joins a text field to the coordinator that decides what its text means, and shows a refused
 * entry. The field's keys, edits and focus changes go to the coordinator through callbacks, and
 * the coordinator reads and writes the field through a small view object. The editor around them
 * turns its settings into the box's settings, reads plain lengths on commit, and shakes the box or
 * paints an outline when one is refused. Callbacks that may run late hold the editor weakly and
 * share its text, so they can outlast the widget.
 */
#include "ui/field/DurationEditor.h"

#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "app/field/DurationShake.h"
#include "core/duration/DurationFormat.h"
#include "core/sentence/SentenceHost.h"
#include "platform/linux/QtScheduler.h"
#include "ui/design/DrawPreferences.h"
#include "ui/design/Shapes.h"
#include "ui/field/DurationTextField.h"

namespace bexo {

namespace {

Scheduler* installedScheduler = nullptr;
FieldSentenceHost* installedSentences = nullptr;
FieldDictation* installedDictation = nullptr;

} // namespace

DurationFieldCoordinator::Services DurationFieldEnvironment::shared()
{
    // The defaults are built only when nothing is installed at the first call, and being static
    // they last as long as the program. Installing a null scheduler makes the next call put all
    // three defaults back.
    if (!installedScheduler) {
        static QtScheduler scheduler;
        static AppFieldSentenceHost sentences(SentenceHost::shared());
        static NoFieldDictation dictation;
        install(&scheduler, &sentences, &dictation);
    }
    return { *installedScheduler, *installedSentences, *installedDictation };
}

void DurationFieldEnvironment::install(Scheduler* scheduler, FieldSentenceHost* sentences, FieldDictation* dictation)
{
    installedScheduler = scheduler;
    installedSentences = sentences;
    installedDictation = dictation;
}

// The text field as the coordinator drives it.
class DurationFieldBox::View final : public DurationFieldView {
public:
    View(DurationFieldBox& box)
        : box_(box)
    {
    }

    // Up while the coordinator itself writes the text, so that the resulting `textEdited` is not
    // taken for typing and sent back to it.
    bool settingValue = false;

    std::string currentText() const override { return field().toPlainText().toStdString(); }
    bool isEditing() const override { return field().hasFocus(); }
    bool hasFocus() const override { return field().hasFocus(); }
    void setValue(const std::string& text) override
    {
        // Setting the same text again would still reset the caret and the undo history.
        if (field().toPlainText().toStdString() == text) return;
        settingValue = true;
        field().setPlainText(QString::fromStdString(text));
        settingValue = false;
    }
    // Leaves `settingValue` down, unlike `setValue`: a replacement that changes the text reaches
    // the coordinator as an edit.
    void replacePlain(const std::string& text) override { field().replacePlain(QString::fromStdString(text)); }
    void takeFocus() override { field().setFocus(Qt::OtherFocusReason); }
    void setPlacesCaretAtEnd(bool atEnd) override { field().placesCaretAtEnd = atEnd; }
    void adapt(bool sentence) override
    {
        const auto& look = box_.look_;
        // One flag answers two questions here: a sentence takes the sentence face and also wraps.
        field().adapt(sentence, sentence, look.size, look.weight, look.kern);
    }

private:
    DurationTextField& field() const { return *box_.field_; }
    DurationFieldBox& box_;
};

DurationFieldBox::DurationFieldBox(DurationFieldBoxSettings settings, const DurationEditorSettings& look,
    DurationFieldCoordinator::Services services, QWidget* parent)
    : QWidget(parent)
    , look_(look)
{
    field_ = new DurationTextField(this);
    view_ = std::make_unique<View>(*this);
    // Read before `settings` is moved into the coordinator on the next line but one's path.
    const bool sentences = settings.sentences;
    coordinator_ = DurationFieldCoordinator::make(std::move(settings), services);
    shape(look);

    // The field's callbacks hold a plain pointer, which stays good because the destructor empties
    // them before the coordinator goes.
    auto* coordinator = coordinator_.get();
    field_->onCommand = [coordinator](FieldCommand command, bool shiftOrOption) {
        return coordinator->command(command, shiftOrOption);
    };
    field_->onEndEditing = [coordinator](FieldTextMovement movement) { coordinator->endEditing(movement); };
    field_->onEditorChange = [coordinator] { coordinator->textChanged(); };
    // Text beyond what the field holds is refused like text it cannot read,
    // on the main queue after the sync that takes the part that fits as
    // typing (and clears a refusal).
    field_->onRefused = [weak = std::weak_ptr<DurationFieldCoordinator>(coordinator_), services] {
        services.scheduler.after(0, [weak] {
            const auto self = weak.lock();
            if (self && !self->closed() && self->box().onReject) self->box().onReject();
        });
    };
    field_->onFocus = [sentences, services] {
        if (sentences) services.sentences.prepare();
    };
    connect(field_, &DurationTextField::textEdited, this, [this] {
        if (view_->settingValue) return;
        // Editing begins with the first change the user makes.
        if (field_->hasFocus()) coordinator_->beginEditing();
        coordinator_->textChanged();
    });
    // Attached last, when the field, its look and its callbacks are all in place for whatever the
    // coordinator does with the view.
    coordinator_->attach(view_.get());
}

DurationFieldBox::~DurationFieldBox()
{
    // The field is a child widget, deleted by the QWidget base after this class's members are
    // gone. Losing focus on the way out must not call a coordinator that no longer exists.
    field_->onCommand = nullptr;
    field_->onEndEditing = nullptr;
    field_->onEditorChange = nullptr;
    field_->onRefused = nullptr;
    field_->onFocus = nullptr;
    disconnect(field_, nullptr, this, nullptr);
    coordinator_->dismantle();
}

void DurationFieldBox::shape(const DurationEditorSettings& look)
{
    // Kept because the view reads size, weight and kern from it each time the coordinator adapts
    // the field; nothing here changes the font.
    look_ = look;
    field_->fillsBand = look.fillsBand;
    field_->bareFace = look.bareFace;
    QPalette palette = field_->palette();
    // An invalid colour means none was given, and the palette keeps the text colour it has.
    if (look.color.isValid()) {
        palette.setColor(QPalette::Text, look.color);
        palette.setColor(QPalette::WindowText, look.color);
    }
    palette.setColor(QPalette::Base, Qt::transparent);
    field_->setPalette(palette);
    field_->setAccessibleName(look.accessibilityLabel);
    field_->setAccessibleDescription(look.accessibilityHint.value_or(QString()));
    field_->setToolTip(look.accessibilityHint.value_or(QString()));
}

void DurationFieldBox::update(DurationFieldBoxSettings settings, const DurationEditorSettings& look)
{
    shape(look);
    coordinator_->update(std::move(settings));
}

void DurationFieldBox::resizeEvent(QResizeEvent*)
{
    field_->setGeometry(rect());
}

DurationEditor::DurationEditor(DurationEditorSettings settings, QWidget* parent)
    : QWidget(parent)
    , settings_(std::move(settings))
    , text_(std::make_shared<std::string>(settings_.initial))
{
    // Filled in before `boxSettings` copies it, since the commit callback calls the reader without
    // checking it.
    if (!settings_.interpret) settings_.interpret = [](const std::string& t) { return DurationFormat::parse(t); };
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    box_ = new DurationFieldBox(boxSettings(), settings_, DurationFieldEnvironment::shared(), this);
}

DurationEditor::~DurationEditor() = default;

DurationTextField* DurationEditor::field() const
{
    return box_->field();
}

DurationFieldBoxSettings DurationEditor::boxSettings()
{
    DurationFieldBoxSettings box;
    // The binding shares the string itself, so reading or writing it stays possible after the
    // editor is gone.
    auto text = text_;
    box.text = { [text] { return *text; }, [text](std::string value) { *text = std::move(value); } };
    box.startsOnReturn = settings_.startsOnReturn;
    box.sentences = settings_.sentences;
    // The owner's callbacks are copied: a commit that settles after this
    // editor is gone still reaches the owner, and touches no widget here.
    QPointer<DurationEditor> self(this);
    box.onCommit
        = [self, interpret = settings_.interpret, onCommit = settings_.onCommit](const std::string& t, bool start) {
              // Text the reader cannot turn into seconds is refused here: the editor shows it, the
              // owner hears nothing, and false goes back to the coordinator.
              const auto seconds = interpret(t);
              if (!seconds) {
                  if (self) self->reject();
                  return false;
              }
              if (onCommit) onCommit(*seconds, start);
              return true;
          };
    box.onSentence = settings_.onSentence;
    box.onPreview = settings_.onPreview;
    box.onMiss = settings_.onMiss;
    box.onOutOfRange = settings_.onOutOfRange;
    box.onCleared = settings_.onCleared;
    box.onCancel = settings_.onCancel;
    box.onReject = [self] {
        if (self) self->reject();
    };
    box.onTyping = [self] {
        DurationFieldEnvironment::shared().dictation.clearVoiceLines();
        // The mark of a refusal stays after the shake has ended, until typing takes it away.
        if (self && self->invalid_) {
            self->invalid_ = false;
            self->QWidget::update();
        }
    };
    box.onBoxHeight = settings_.onBoxHeight;
    box.autostart = settings_.autostart;
    box.dictating = settings_.dictating;
    box.holding = settings_.holding;
    box.arming = settings_.arming;
    return box;
}

void DurationEditor::update(DurationEditorSettings settings)
{
    // New settings without a reader keep the one in use. Their `initial` is not applied either:
    // the text stays what the user has typed.
    if (!settings.interpret) settings.interpret = settings_.interpret;
    settings_ = std::move(settings);
    box_->update(boxSettings(), settings_);
}

void DurationEditor::reject()
{
    invalid_ = true;
    QWidget::update();
    if (DrawPreferences::reduceMotion(this)) return;
    // Each offset gets its own timer, with its time in seconds turned into milliseconds: a step at
    // 0.05 s runs after 50 ms.
    for (int d = 0; d < int(DurationShake::offsets.size()); ++d) {
        // Held by this editor: steps of an editor that is gone never run.
        QTimer::singleShot(int(std::lround(DurationShake::at(d) * 1000)), this,
            [this, d] { setShake(DurationShake::offsets[std::size_t(d)]); });
    }
}

void DurationEditor::setShake(qreal offset)
{
    shake_ = offset;
    place();
}

void DurationEditor::place()
{
    // Only the box inside moves, so the shake leaves the editor's own geometry to its owner.
    // Reading the preference here also recentres the box if motion gets reduced halfway through a
    // shake.
    const qreal offset = DrawPreferences::reduceMotion(this) ? 0 : shake_;
    box_->setGeometry(QRect(int(std::lround(offset)), 0, width(), height()));
}

void DurationEditor::resizeEvent(QResizeEvent*)
{
    place();
}

void DurationEditor::paintEvent(QPaintEvent*)
{
    if (!invalid_ || !DrawPreferences::reduceMotion(this)) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A stroke lies half on each side of its path. Moving the path in by half the width, 1 for a
    // line of 2, keeps the whole outline inside the widget.
    const qreal half = DurationShake::outlineWidth / 2;
    p.strokePath(
        Shapes::roundedRect(QRectF(rect()).adjusted(half, half, -half, -half), DurationShake::outlineRadius),
        QPen(Qt::red, DurationShake::outlineWidth));
}

} // namespace bexo
