/*
 * Checks a shot tool's arguments in order and stops at the first one that fails.
 */
#include "devtools/shots/ShotToolStart.h"

#include <cstdio>

#include "core/text/TextLookup.h"
#include "devtools/shots/ShotLaunch.h"

namespace bexo {

ShotToolStart startShotTool(std::string_view tool, int argc, char* argv[], ShotOutput& output)
{
    ShotToolStart start;
    // The program name counts too: two arguments make argc 3.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %.*s <directory> <language>\n", static_cast<int>(tool.size()), tool.data());
        start.exitStatus = 2;
        return start;
    }
    start.directory = argv[1];
    start.language = argv[2];
    // The || stops at an empty path, so a bad language is not reported as well.
    if (!acceptsShotPath(start.directory.string(), output) || !acceptsShotLanguage(start.language, output)) {
        start.exitStatus = 1;
        return start;
    }
    TextTables::setCurrentLanguage(languageFromCode(start.language));
    return start;
}

} // namespace bexo
