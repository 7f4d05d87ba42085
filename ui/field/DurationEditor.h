#pragma once
// The duration field as the cards and the composer place it: the text box
// (`DurationFieldBox`) over `DurationTextField` with its coordinator, and
// around it the editor, which reads a plain length (`interpret`) and shows a
// rejection with a short shake, or a red outline with reduced motion.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QWidget>

#include "app/field/DurationFieldCoordinator.h"
#include "core/design/DesignTokens.h"

namespace bexo {

class DurationTextField;
class Scheduler;

// Where the fields find the main queue, the sentence host and dictation.
struct DurationFieldEnvironment {
    DurationFieldEnvironment() = delete;
    // Made on first use: the Qt main queue, the app's sentence host and no
    // dictation (none is on Linux yet).
    static DurationFieldCoordinator::Services shared();
    // The app (or a test) puts its own in place; they must outlive the fields.
    static void install(Scheduler* scheduler, FieldSentenceHost* sentences, FieldDictation* dictation);
};

struct DurationEditorSettings {
    std::string initial;
    qreal size = 34;
    DesignTokens::Weight weight = DesignTokens::Weight::heavy;
    QColor color;
    qreal kern = 0;
    bool startsOnReturn = false;
    bool sentences = false;
    QString accessibilityLabel;
    std::optional<QString> accessibilityHint;
    std::function<void(double seconds, bool start)> onCommit;
    std::function<void(std::vector<PlannedTimer>)> onSentence;
    std::function<void(std::optional<SentencePreview>)> onPreview;
    std::function<void()> onMiss;
    std::function<void()> onOutOfRange;
    std::function<void()> onCleared;
    std::function<void()> onCancel;
    std::function<void(std::optional<double>)> onBoxHeight;
    bool autostart = false;
    bool dictating = false;
    bool holding = false;
    bool arming = false;
    bool fillsBand = false;
    bool bareFace = false;
    // The plain-length reader; the timer core's when not given.
    std::function<std::optional<double>(const std::string&)> interpret;
};

// Hosts the text field and its coordinator; tears the coordinator down
// before the field goes.
class DurationFieldBox : public QWidget {
    Q_OBJECT
public:
    DurationFieldBox(DurationFieldBoxSettings settings, const DurationEditorSettings& look,
        DurationFieldCoordinator::Services services, QWidget* parent = nullptr);
    ~DurationFieldBox() override;

    DurationTextField* field() const { return field_; }
    DurationFieldCoordinator& coordinator() const { return *coordinator_; }
    // The owner's newer settings (modes, dictation flags, colour).
    void update(DurationFieldBoxSettings settings, const DurationEditorSettings& look);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    class View;
    void shape(const DurationEditorSettings& look);

    DurationTextField* field_ = nullptr;
    std::unique_ptr<View> view_;
    std::shared_ptr<DurationFieldCoordinator> coordinator_;
    DurationEditorSettings look_;
};

class DurationEditor : public QWidget {
    Q_OBJECT
public:
    explicit DurationEditor(DurationEditorSettings settings, QWidget* parent = nullptr);
    ~DurationEditor() override;

    // The current text (starts as `initial`).
    const std::string& text() const { return *text_; }
    bool invalid() const { return invalid_; }
    qreal shake() const { return shake_; }
    DurationFieldBox* box() const { return box_; }
    DurationTextField* field() const;

    // The last commit was refused: shake, or outline with reduced motion.
    void reject();
    void update(DurationEditorSettings settings);

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    DurationFieldBoxSettings boxSettings();
    void setShake(qreal offset);
    void place();

    DurationEditorSettings settings_;
    // Shared with the box's binding, which may outlive a pending settle.
    std::shared_ptr<std::string> text_;
    bool invalid_ = false;
    qreal shake_ = 0;
    DurationFieldBox* box_ = nullptr;
};

} // namespace bexo
