#pragma once
// A published field of the model: every assignment first fires the model's
// change signal, then publishes a real change to the field's own observers,
// then runs the field's change rule (a setting writes its key there).

#include <functional>
#include <utility>

#include "core/foundation/Signal.h"

namespace bexo {

template <class T> class ModelField {
public:
    using Rule = std::function<void(const T&)>;

    explicit ModelField(Signal<>& willChange, T initial = T {})
        : willChange_(willChange)
        , value_(std::move(initial))
    {
    }
    ModelField(const ModelField&) = delete;
    ModelField& operator=(const ModelField&) = delete;

    const T& get() const { return value_.get(); }
    operator const T&() const { return value_.get(); }
    const T* operator->() const { return &value_.get(); }

    void set(T value)
    {
        willChange_.emit();
        value_.set(std::move(value));
        if (rule_) rule_(value_.get());
    }
    ModelField& operator=(T value)
    {
        set(std::move(value));
        return *this;
    }

    // The value read at construction: announced to nobody, no rule runs.
    void load(T value) { value_.set(std::move(value)); }
    void onAssign(Rule rule) { rule_ = std::move(rule); }

    Signal<T>& changed() { return value_.changed; }

private:
    Signal<>& willChange_;
    Published<T> value_;
    Rule rule_;
};

// A part's own change signal, declared before the fields it names: each of
// them fires it before it changes, and it fires its owner's signal before
// anything else, so a listener of the whole owner hears every change as
// before and a view that shows only the part can listen to the part alone.
class PartSignal : public Signal<> {
public:
    explicit PartSignal(Signal<>& owner)
        : forward_(connect([&owner] { owner.emit(); }))
    {
    }

private:
    Subscription forward_;
};

} // namespace bexo
