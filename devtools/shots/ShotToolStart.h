#pragma once
// The start the "<tool> <directory> <language>" shot tools share: both
// arguments there, the path and the language accepted, and the text
// language set to the one asked for.

#include <filesystem>
#include <string>
#include <string_view>

#include "devtools/shots/ShotOutput.h"

namespace bexo {

struct ShotToolStart {
    std::filesystem::path directory;
    std::string language;
    // 0 when the tool may go on; otherwise the status it exits with: 2 after
    // the usage line (an argument missing), 1 after a failure line.
    int exitStatus = 0;
};

// Reads argv[1] and argv[2]. Prints "usage: <tool> <directory> <language>"
// when either is missing; refuses an empty path and a language that is not
// a shot language with their failure lines. Only on success is the text
// language changed.
ShotToolStart startShotTool(
    std::string_view tool, int argc, char* argv[], ShotOutput& output = ShotOutput::standard());

} // namespace bexo
