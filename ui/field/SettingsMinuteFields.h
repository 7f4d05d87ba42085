#pragma once
// The two small editable capsules of the settings pages. Both keep the text
// being typed apart from the stored value: Return commits (the focus
// stays), leaving the field commits, Escape reverts and leaves, and the
// page's commit token makes a field that has the focus leave and commit.
//
// `KeepAwakeMinutesField` takes whole minutes for a keep-awake choice, kept
// within 5 to 720; anything else shows the stored value again.
// `PresetSettingsField` takes any length the duration reader understands
// for one quick-timer preset; a refused Return shakes the field (a red
// outline with reduced motion) and keeps the text for one more focus loss.

#include <functional>
#include <memory>
#include <optional>

#include <QLineEdit>
#include <QWidget>

#include "app/controls/Binding.h"
#include "app/settings/SettingsMinuteFields.h"
#include "core/foundation/Signal.h"
#include "core/foundation/Uuid.h"

namespace bexo {

class MenuEscapeMonitor;
class PresetStore;
class SettingsFieldCommit;
class KitLabel;

// A plain line edit that reports its focus changes.
class SettingsFieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SettingsFieldEdit(QWidget* parent = nullptr);
    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

class KeepAwakeMinutesField : public QWidget {
    Q_OBJECT
public:
    KeepAwakeMinutesField(
        QString title, Binding<int> minutes, SettingsFieldCommit* commitToken, QWidget* parent = nullptr);

    static constexpr int kWidth = 52;
    static constexpr int kHeight = 32;

    static std::optional<int> wholeMinutes(const std::string& text)
    {
        return KeepAwakeMinutesDraft::wholeMinutes(text);
    }
    void commit();
    // The stored minutes changed: shown unless the field is being edited.
    void minutesChanged();

    SettingsFieldEdit* edit() const { return edit_; }
    QString draft() const { return edit_->text(); }

private:
    void showDraft();
    void blurred();
    void escape();

    QString title_;
    Binding<int> minutes_;
    KeepAwakeMinutesDraft draft_;
    QWidget* capsule_ = nullptr;
    SettingsFieldEdit* edit_ = nullptr;
    MenuEscapeMonitor* escape_ = nullptr;
    Subscription token_;
};

class PresetSettingsField : public QWidget {
    Q_OBJECT
public:
    PresetSettingsField(PresetStore& store, Uuid presetID, SettingsFieldCommit* commitToken,
        std::function<void()> onPick, QWidget* parent = nullptr);

    static constexpr int kHeight = 32;
    static constexpr int kOutline = 2;

    void commitReturn();
    void commitBlur();
    // A refused length: the outline with reduced motion, else the shake.
    void reject();

    // The preset's length; 300 when the store no longer has it.
    double seconds() const;
    bool invalid() const { return draft_.invalid; }
    qreal shake() const { return shake_; }
    SettingsFieldEdit* edit() const { return edit_; }
    QString draft() const { return edit_->text(); }

    QSize sizeHint() const override { return { 80, kHeight }; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void showDraft();
    void storedChanged();
    void blurred();
    void escape();
    void setShake(qreal offset);
    void place();
    void store(double seconds);

    PresetStore& store_;
    Uuid presetID_;
    std::function<void()> onPick_;
    PresetLengthDraft draft_;
    double shownSeconds_ = 0;
    qreal shake_ = 0;
    class PresetCapsule* capsule_ = nullptr;
    SettingsFieldEdit* edit_ = nullptr;
    MenuEscapeMonitor* escape_ = nullptr;
    Subscription token_;
    Subscription presets_;
};

} // namespace bexo
