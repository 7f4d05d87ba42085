#pragma once
// Diagnostic logging, one Log per category ("updates", "notifications", ...).
// Messages are short lower-case phrases with their arguments appended, such
// as "launch restore slot=3". Lines go to stderr unless a sink is installed
// (tests capture them; the Linux shell may forward them to the journal).

#include <functional>
#include <string>
#include <string_view>

namespace bexo {

enum class LogLevel { debug, info, error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view category, std::string_view message)>;

    explicit constexpr Log(std::string_view category)
        : category_(category)
    {
    }

    void debug(std::string_view message) const { write(LogLevel::debug, message); }
    void info(std::string_view message) const { write(LogLevel::info, message); }
    void error(std::string_view message) const { write(LogLevel::error, message); }

    // Replaces the process-wide sink; an empty sink restores stderr. Returns the old one.
    static Sink setSink(Sink sink);
    // Debug lines are dropped unless BEXO_DEBUG is set in the environment.
    static bool debugEnabled();

private:
    void write(LogLevel level, std::string_view message) const;
    std::string_view category_;
};

} // namespace bexo
