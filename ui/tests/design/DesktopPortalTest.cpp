/*
 * Feeds DesktopPortal::number bare, wrapped and empty values, and expects a double, or nullopt
 * where no number can be read.
 */
#include "ui/design/DesktopPortal.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QDBusVariant>
#include <QStringList>
#include <QVariant>

namespace bexo {
namespace {

// Nests the value the given number of times: false with 2 becomes a QDBusVariant holding a
// QDBusVariant holding false. With 0 it comes back unchanged.
QVariant wrapped(const QVariant& value, int times)
{
    QVariant result = value;
    for (int i = 0; i < times; ++i) result = QVariant::fromValue(QDBusVariant(result));
    return result;
}

TEST(DesktopPortal, ReadsTheNumberInWhateverWrappingTheDesktopSends)
{
    struct Case {
        const char* what;
        QVariant value;
        std::optional<double> number;
    };
    const std::vector<Case> cases {
        { "the portal's appearance key, wrapped twice by Read", wrapped(QVariant::fromValue(1u), 2), 1.0 },
        { "wrapped once by SettingChanged", wrapped(QVariant::fromValue(2u), 1), 2.0 },
        { "GNOME's boolean off", wrapped(false, 2), 0.0 },
        { "GNOME's boolean on", wrapped(true, 1), 1.0 },
        { "KDE's text", wrapped(QStringLiteral("0"), 2), 0.0 },
        { "KDE's text with a fraction", wrapped(QStringLiteral(" 0.5 "), 1), 0.5 },
        { "a double", QVariant(2.5), 2.5 },
        { "a text that is no number", wrapped(QStringLiteral("fast"), 1), std::nullopt },
        { "a list", wrapped(QStringList { QStringLiteral("1") }, 1), std::nullopt },
        { "nothing", QVariant(), std::nullopt },
    };
    // Comparing optionals keeps a real 0.0 apart from nullopt, so "off" and "unreadable" cannot be
    // confused. Exact comparison works because values such as 0.5 and 2.5 have exact binary forms.
    for (const auto& c : cases) EXPECT_EQ(DesktopPortal::number(c.value), c.number) << c.what;
}

} // namespace
} // namespace bexo
