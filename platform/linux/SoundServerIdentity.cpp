#include "platform/linux/SoundServerIdentity.h"

#include <cstdlib>

namespace bexo {

namespace {

// A property value in single quotes; the app's own names hold none, but a
// quote would end the value early, so it is left out.
std::string quoted(std::string_view value)
{
    std::string text = "'";
    for (char c : value)
        if (c != '\'' && c != '\\') text.push_back(c);
    return text + "'";
}

} // namespace

std::string SoundServerIdentity::properties(std::string_view name, std::string_view identifier)
{
    return "application.name=" + quoted(name) + " application.id=" + quoted(identifier)
        + " application.icon_name=" + quoted(identifier);
}

void SoundServerIdentity::apply(std::string_view name, std::string_view identifier)
{
    // Overwrite 0: what the user set wins.
    ::setenv(variable, properties(name, identifier).c_str(), 0);
}

} // namespace bexo
