#pragma once
// A value a control reads and writes but does not own: the caller's getter
// and setter.

#include <functional>
#include <utility>

namespace bexo {

template <class T> struct Binding {
    std::function<T()> get;
    std::function<void(T)> set;

    T operator()() const { return get(); }

    // A binding over a variable the caller keeps alive.
    static Binding over(T& variable)
    {
        return { [&variable] { return variable; }, [&variable](T value) { variable = std::move(value); } };
    }
};

} // namespace bexo
