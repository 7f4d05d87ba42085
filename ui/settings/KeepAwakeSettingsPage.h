#pragma once
// The Keep awake sub-page: the two timed choices of the home page's
// keep-awake menu, in minutes, each a row with its icon, title and minutes
// field, in one untitled section with its footer. Also the row form the
// settings row builder shows for those two choices.

#include <memory>
#include <vector>

#include <QWidget>

#include "app/controls/Binding.h"
#include "core/foundation/Signal.h"

namespace bexo {

class KeepAwakeMinutesField;
class SettingsFieldCommit;
class TimerModel;

class KeepAwakeSettingsPage : public QWidget {
    Q_OBJECT
public:
    KeepAwakeSettingsPage(std::shared_ptr<TimerModel> model, SettingsFieldCommit* commit, QWidget* parent = nullptr);

    KeepAwakeMinutesField* firstField() const { return first_; }
    KeepAwakeMinutesField* secondField() const { return second_; }

    // The live binding to one of the model's two lengths.
    static Binding<int> optionBinding(std::shared_ptr<TimerModel> model, int option);

private:
    QWidget* softMinutesRow(const char* icon, const char* title, int option, KeepAwakeMinutesField*& field);

    std::shared_ptr<TimerModel> model_;
    SettingsFieldCommit* commit_;
    KeepAwakeMinutesField* first_ = nullptr;
    KeepAwakeMinutesField* second_ = nullptr;
    std::vector<Subscription> subscriptions_;
};

// The row builder's minutes row: the looked-up title, then the field over
// the given minutes; it shows a value changed elsewhere.
class KeepAwakeMinutesRow : public QWidget {
    Q_OBJECT
public:
    KeepAwakeMinutesRow(const QString& title, Binding<int> minutes, std::shared_ptr<TimerModel> model,
        SettingsFieldCommit* commit, QWidget* parent = nullptr);

    KeepAwakeMinutesField* field() const { return field_; }

private:
    KeepAwakeMinutesField* field_ = nullptr;
    bool queued_ = false;
    Subscription subscription_;
};

} // namespace bexo
