/*
 * Fills the placeholders of display texts and joins that to the catalogue lookup. A counted text
 * first gets its plural form, then has the count put in as decimal digits. Filling is one pass
 * from left to right, so an inserted value is not itself scanned for placeholders.
 */
#include "core/text/CoreTextTable.h"

#include <vector>

namespace bexo {

std::string coreText(std::string_view english)
{
    return localized(english);
}

std::string localizedCount(std::string_view singular, std::string_view plural, std::int64_t count)
{
    return fillPlaceholders(localizedPlural(singular, plural, count), { std::to_string(count) });
}

std::string fillPlaceholders(std::string_view format, std::initializer_list<std::string> values)
{
    const std::vector<std::string> args(values);
    std::string out;
    std::size_t nextArg = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        std::size_t j = i + 1;
        // Optional "N$" position.
        std::size_t position = 0;
        std::size_t digits = j;
        while (digits < format.size() && format[digits] >= '0' && format[digits] <= '9' && digits - j < 3)
            position = position * 10 + static_cast<std::size_t>(format[digits++] - '0');
        // Digits count as a position only when "$" follows them; otherwise j stays just past the
        // percent sign.
        bool positional = digits > j && digits < format.size() && format[digits] == '$';
        if (positional) j = digits + 1;
        std::size_t length = 0;
        if (format.substr(j, 3) == "lld")
            length = 3;
        else if (format.substr(j, 1) == "@")
            length = 1;
        else if (format.substr(j, 1) == "%") {
            out += '%';
            i = j + 1;
            continue;
        }
        if (length == 0) {
            out += format[i++];
            continue;
        }
        // A positional placeholder leaves nextArg alone: "%2$@ %@" with the values a and b gives
        // "b a". Position 0 names no argument and is sent out of range, so that placeholder stays
        // as written.
        std::size_t index = positional ? position - 1 : nextArg++;
        if (positional && position == 0) index = args.size();
        if (index < args.size())
            out += args[index];
        else
            out.append(format.substr(i, j + length - i));
        i = j + length;
    }
    return out;
}

} // namespace bexo
