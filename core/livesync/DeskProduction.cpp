/*
 * Tells whether a process is a test run by looking for test markers in environment names and
 * arguments. The overload without parameters gathers both from the running process and passes them
 * on; the other judges what it is given and reads no process state.
 */
#include "core/livesync/DeskProduction.h"

#include <fstream>
#include <iterator>
#include <string_view>

// Declared outside the namespace so that it names the C library's variable and not a new one in
// bexo.
extern char** environ;

namespace bexo {

namespace {

// This process's arguments as the kernel holds them (NUL-separated).
std::vector<std::string> ownArguments()
{
    // If this cannot be opened, the text stays empty and the argument list comes out empty.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> arguments;
    std::string current;
    for (char c : all) {
        if (c == '\0') {
            arguments.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    // Keeps a last argument that no NUL ends.
    if (!current.empty()) arguments.push_back(std::move(current));
    return arguments;
}

std::map<std::string, std::string> ownEnvironment()
{
    std::map<std::string, std::string> environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        // Splits at the first '=', so "A=b=c" gives "A" and "b=c".
        const auto equals = text.find('=');
        if (equals == std::string_view::npos) continue;
        environment.emplace(std::string(text.substr(0, equals)), std::string(text.substr(equals + 1)));
    }
    return environment;
}

} // namespace

bool DeskProduction::isTestProcess(
    const std::map<std::string, std::string>& environment, const std::vector<std::string>& arguments)
{
    if (environment.contains("XCTestConfigurationFilePath") || environment.contains("XCTestBundlePath")) return true;
    // A match anywhere counts, a directory in a path included.
    for (const std::string& argument : arguments)
        if (argument.find("xctest") != std::string::npos || argument.find("XCTest") != std::string::npos) return true;
    return false;
}

bool DeskProduction::isTestProcess()
{
    return isTestProcess(ownEnvironment(), ownArguments());
}

} // namespace bexo
