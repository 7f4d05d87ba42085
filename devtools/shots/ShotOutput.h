#pragma once
// What the screenshot harness prints. An image frame on standard output is
// a header line "SHOTB64 " + name, the PNG in base64 with no line breaks,
// then "\nSHOTB64END\n"; file, failure and diagnostic lines go to standard
// error, one line each. Text from outside (paths, names) is printed with
// control characters replaced, so it can never forge a line.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace bexo {

class ShotOutput {
public:
    ShotOutput(std::FILE* out, std::FILE* err)
        : out_(out)
        , err_(err)
    {
    }

    // Standard output and standard error, for the whole process.
    static ShotOutput& standard();

    void frame(std::string_view name, std::string_view png);
    // "WROTE " + path.
    void wrote(const std::filesystem::path& file);
    // A whole failure line, such as "SHOT FAILED en idle"; counted.
    void failure(std::string_view line);
    // A diagnostic line, such as "JOURNAL en idle entries=1".
    void note(std::string_view line);

    // Replaces the file with the PNG in one step (a symlink there is
    // replaced, not followed) and prints the "WROTE" line; when that fails,
    // prints the PNG as a frame named by the file name. Answers whether the
    // file was written.
    bool writeFileOrFrame(const std::filesystem::path& file, std::string_view png);

    int failures() const { return failures_; }

    // The text with every control character turned into '?'.
    static std::string printable(std::string_view text);

private:
    void line(std::FILE* stream, std::string_view text);

    std::FILE* out_;
    std::FILE* err_;
    int failures_ = 0;
};

} // namespace bexo
