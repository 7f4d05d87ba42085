// The probe lines of the live-card edit probe.

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <regex>

#include <QApplication>
#include <QVBoxLayout>

#include "QtTestApplication.h"
#include "ui/field/DurationTextField.h"
#include "devtools/shots/PopoverFitShot.h"

using namespace bexo;

namespace {

// Declared first in each test, because no QWidget may be created before the application exists.
struct AppScope {
    AppScope()
    {
        bexo::testing::sharedApplication();
    }
};

// The probe's lines, one string each.
std::vector<std::string> probeLines(QWidget& root, const std::string& label)
{
    // Both streams go to temporary files. The lines are read back from `err`; `out` is there
    // because ShotOutput takes two streams.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    {
        ShotOutput output(out, err);
        PopoverFitShot::probeField(root, label, output);
    }
    // The same stream is written and then read, which C allows only with a flush or a reposition
    // in between.
    std::fflush(err);
    std::rewind(err);
    std::vector<std::string> lines;
    // A probe line has to fit here with its newline; one of 8192 characters or more would come
    // back as two strings.
    char buffer[8192];
    while (std::fgets(buffer, sizeof buffer, err)) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(line);
    }
    std::fclose(out);
    std::fclose(err);
    return lines;
}

// The names before each "=" of a probe line, in order.
std::vector<std::string> keysOf(const std::string& line)
{
    std::vector<std::string> keys;
    // A name needs a space before it and "=" right after it, so " wraps=false" gives "wraps",
    // while the label and the values in brackets give nothing. The pattern is a named object
    // because the iterators keep pointing to it.
    const std::regex key(R"( ([A-Za-z]+)=)");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), key); it != std::sregex_iterator(); ++it)
        keys.push_back((*it)[1]);
    return keys;
}

// The tests compare the whole list, so the order counts as much as the names.
const std::vector<std::string> kKeys { "frame", "font", "wraps", "text", "clip", "insets", "editorFrame",
    "editorBounds", "inset", "origin", "superBounds", "superClass", "vertRes", "container" };

} // namespace

TEST(LiveProbe, WithoutAFieldItSaysSo)
{
    AppScope scope;
    QWidget root;
    EXPECT_EQ(probeLines(root, "first-click"), (std::vector<std::string> { "LIVEEDIT first-click: no field" }));
}

TEST(LiveProbe, AFieldThatIsNotEditingGivesItsFourteenKeysWithZerosDashAndFalse)
{
    AppScope scope;
    QWidget root;
    auto* layout = new QVBoxLayout(&root);
    // The left and top margins are what the probe must report as the start of the frame, (20.0,
    // 30.0).
    layout->setContentsMargins(20, 30, 0, 0);
    auto* field = new DurationTextField(&root);
    field->replacePlain("5:00");
    layout->addWidget(field);
    // Showing the root runs its layout, which gives the field its place, without a window
    // appearing.
    root.setAttribute(Qt::WA_DontShowOnScreen);
    root.show();

    const auto lines = probeLines(root, "first-click");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("LIVEEDIT first-click: frame=(20.0, 30.0, ")) << lines[0];
    EXPECT_EQ(keysOf(lines[0]), kKeys);
    for (const char* part : { " wraps=false", " text=5:00", " insets=nil", " editorFrame=(0.0, 0.0, 0.0, 0.0)",
             " superClass=-", " vertRes=false", " container=(0.0, 0.0)" })
        EXPECT_NE(lines[0].find(part), std::string::npos) << part << " in " << lines[0];
}

TEST(LiveProbe, AnEditingFieldAlsoGivesItsFirstLinesLayout)
{
    AppScope scope;
    QWidget root;
    auto* layout = new QVBoxLayout(&root);
    auto* field = new DurationTextField(&root);
    layout->addWidget(field);
    root.setAttribute(Qt::WA_DontShowOnScreen);
    root.show();
    // Qt gives keyboard focus to widgets of the active window, so the root is made active before
    // the field asks for focus.
    QApplication::setActiveWindow(&root);
    field->setFocus();
    field->replacePlain("tea 5");
    QApplication::processEvents();
    // The second probe line belongs to a field being edited, so without focus the checks below
    // would have nothing to go by.
    ASSERT_TRUE(field->hasFocus());

    const auto lines = probeLines(root, "second-click");
    // The first line keeps the same fourteen keys as for a field at rest; the layout comes as a
    // line of its own.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(keysOf(lines[0]), kKeys);
    EXPECT_NE(lines[0].find(" vertRes=true"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(" insets=Optional(("), std::string::npos) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("LIVEEDIT second-click layout: line=(")) << lines[1];
    EXPECT_EQ(keysOf(lines[1]),
        (std::vector<std::string> { "line", "used", "glyph", "paraMin", "paraMax", "baselineOffset", "font", "keys" }));
    EXPECT_NE(lines[1].find(" keys=["), std::string::npos) << lines[1];
}
