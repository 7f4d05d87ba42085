#pragma once
// The result of reading a live record: the value, or why it could not be
// read. Live records come from other devices, so a reader reports what was
// wrong instead of guessing a default.

#include <optional>
#include <string>
#include <utility>

namespace bexo {

template <class T> class Decoded {
public:
    Decoded(T value)
        : value_(std::move(value))
    {
    }
    static Decoded failure(std::string description)
    {
        Decoded result;
        result.error_ = std::move(description);
        return result;
    }

    explicit operator bool() const { return value_.has_value(); }
    bool hasValue() const { return value_.has_value(); }
    const T& operator*() const& { return *value_; }
    T& operator*() & { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    const std::optional<T>& value() const { return value_; }
    // Empty when the value was read.
    const std::string& error() const { return error_; }

private:
    Decoded() = default;
    std::optional<T> value_;
    std::string error_;
};

// Descriptions of the common reading failures.
inline std::string missingOrMistypedKey(const std::string& key)
{
    return "key \"" + key + "\" is missing or has the wrong type";
}
inline std::string mistypedKey(const std::string& key)
{
    return "key \"" + key + "\" has the wrong type";
}

} // namespace bexo
