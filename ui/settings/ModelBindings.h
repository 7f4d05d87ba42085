#pragma once
// One of the model's settings as a binding for a settings control. The
// binding holds the model weakly: a control outliving it reads off (or 0)
// and writes nowhere.

#include <memory>

#include "app/controls/Binding.h"
#include "app/model/TimerModel.h"

namespace bexo {

template <class Field> Binding<bool> fieldBinding(const std::shared_ptr<TimerModel>& model, Field AppSettings::*field)
{
    std::weak_ptr<TimerModel> weak = model;
    return { [weak, field] {
                const auto m = weak.lock();
                return m && (m->settings().*field).get();
            },
        [weak, field](bool value) {
            if (const auto m = weak.lock()) (m->settings().*field) = value;
        } };
}

inline Binding<int> intBinding(const std::shared_ptr<TimerModel>& model, ModelField<int> AppSettings::*field)
{
    std::weak_ptr<TimerModel> weak = model;
    return { [weak, field] {
                const auto m = weak.lock();
                return m ? (m->settings().*field).get() : 0;
            },
        [weak, field](int value) {
            if (const auto m = weak.lock()) (m->settings().*field) = value;
        } };
}

// A setting that holds one of a choice's values (&AppSettings::accent); a
// control outliving the model reads the choice's first value.
template <class T> Binding<T> choiceBinding(const std::shared_ptr<TimerModel>& model, ModelField<T> AppSettings::*field)
{
    std::weak_ptr<TimerModel> weak = model;
    return { [weak, field] {
                const auto m = weak.lock();
                return m ? (m->settings().*field).get() : T {};
            },
        [weak, field](T value) {
            if (const auto m = weak.lock()) (m->settings().*field) = value;
        } };
}

} // namespace bexo
