#include "ui/design/Typefaces.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QPointer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

#include "core/design/TypefaceRegistry.h"

namespace bexo {

namespace {

// Qt's font database is the application's: the faces added go with it, so
// a later application (a test process makes several) adds them again.
struct Registration {
    QPointer<QCoreApplication> application;
    std::set<std::filesystem::path> added; // Qt has no "already registered" answer
    std::unique_ptr<TypefaceRegistry> registry;
};

std::mutex registrationLock;

Registration& registration()
{
    static Registration current;
    return current;
}

// The widest digit of each font asked about, for the app that asked: a
// clock asks at every paint. A font added to the database may change what
// a family resolves to, so each addition starts over.
struct DigitCells {
    QPointer<QCoreApplication> app;
    std::vector<std::pair<QFont, qreal>> widths;
};

DigitCells& digitCells()
{
    static DigitCells cells;
    return cells;
}

TypefaceRegistry::Outcome addToFontDatabase(const std::filesystem::path& file)
{
    std::set<std::filesystem::path>& added = registration().added;
    if (added.contains(file)) return TypefaceRegistry::Outcome::alreadyRegistered;
    if (QFontDatabase::addApplicationFont(QString::fromStdString(file.string())) < 0)
        return TypefaceRegistry::Outcome::failed;
    added.insert(file);
    digitCells().widths.clear();
    return TypefaceRegistry::Outcome::registered;
}

// The registry of the running application.
TypefaceRegistry& registry()
{
    Registration& current = registration();
    if (!current.registry || current.application != QCoreApplication::instance()) {
        current.application = QCoreApplication::instance();
        current.added.clear();
        current.registry = std::make_unique<TypefaceRegistry>(Typefaces::resourceDirectory(), addToFontDatabase);
    }
    return *current.registry;
}

} // namespace

std::filesystem::path Typefaces::resourceDirectory()
{
    if (const char* configured = std::getenv("BEXO_RESOURCES"); configured && *configured) return configured;
    if (QCoreApplication::instance()) {
        const std::filesystem::path installed
            = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / ".." / "share" / "bexo";
        std::error_code error;
        if (std::filesystem::is_directory(installed / "fonts", error)) return installed;
    }
    return BEXO_RESOURCE_DIR;
}

bool Typefaces::registerFaces()
{
    std::lock_guard lock(registrationLock);
    return registry().registerFaces();
}

bool Typefaces::isAvailable()
{
    for (auto family : { DesignTokens::Typeface::display, DesignTokens::Typeface::text }) {
        const QString name = QString::fromUtf8(family.data(), qsizetype(family.size()));
        QFont probe(name, 12);
        probe.setStyleStrategy(QFont::NoFontMerging);
        if (QFontInfo(probe).family() != name) return false;
    }
    return true;
}

QFont::Weight Typefaces::weight(DesignTokens::Weight weight)
{
    using W = DesignTokens::Weight;
    switch (weight) {
    case W::ultraLight:
        return QFont::ExtraLight;
    case W::thin:
        return QFont::Thin;
    case W::light:
        return QFont::Light;
    case W::regular:
        return QFont::Normal;
    case W::medium:
        return QFont::Medium;
    case W::semibold:
        return QFont::DemiBold;
    case W::bold:
        return QFont::Bold;
    case W::heavy:
        return QFont::ExtraBold;
    case W::black:
        return QFont::Black;
    }
    return QFont::Normal;
}

QFont Typefaces::font(const DesignTokens::FontRole& role)
{
    registerFaces();
    const auto family = DesignTokens::Typeface::family(role.face);
    QFont font(QString::fromUtf8(family.data(), qsizetype(family.size())));
    // Token sizes are logical pixels (as radii and spacing are); Linux has no
    // dynamic type, so every text style keeps its size.
    font.setPixelSize(std::max(1, qRound(role.size)));
    font.setWeight(weight(role.weight));
    return font;
}

qreal Typefaces::digitCellWidth(const QFont& font)
{
    DigitCells& cells = digitCells();
    if (!cells.app || cells.app != QCoreApplication::instance()) {
        cells.app = QCoreApplication::instance();
        cells.widths.clear();
    }
    for (const auto& [known, width] : cells.widths)
        if (known == font) return width;
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit) widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    // A handful of clock fonts; a full list starts over.
    if (cells.widths.size() >= 16) cells.widths.clear();
    cells.widths.emplace_back(font, widest);
    return widest;
}

} // namespace bexo
