#pragma once
// The models speak UTF-8 std::string; Qt's widgets take QString.

#include <QString>

#include <string>

namespace bexo {

inline QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace bexo
