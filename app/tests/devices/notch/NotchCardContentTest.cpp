/*
 * Checks where the card panel hangs below the camera housing, when its content is rebuilt and what
 * its texts and buttons say. Placement is worked out from a measured screen and a body height.
 * NotchCardContent compares a signature of the card with the last one, rebuilds and measures only
 * when it differs, and asks a callback for the mascot's lines. NotchCardText derives names,
 * buttons and colours from slots. Cached cards and remarks last until they are forgotten, so the
 * order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "NotchTestRig.h"
#include "app/devices/notch/NotchCardContent.h"
#include "app/devices/notch/NotchCardText.h"
#include "app/devices/notch/NotchPanelPlacement.h"

using namespace bexo;
using namespace bexo::testing;

namespace {

// Builds a screen 982 high whose housing is 180 wide and 32 high, centred on midX. The two
// auxiliary areas fill the top strip on either side and leave that gap between midX - 90 and midX
// + 90. The result is dereferenced directly, so the values passed in must describe a housing that
// can be measured.
NotchGeometry housingAt(double midX, double screenWidth, double screenX = 0)
{
    ScreenInfo s;
    s.frame = { screenX, 0, screenWidth, 982 };
    s.builtIn = true;
    s.topInset = 32;
    s.auxiliaryTopLeft = ScreenRect { screenX, 950, midX - 90 - screenX, 32 };
    s.auxiliaryTopRight = ScreenRect { midX + 90, 950, screenX + screenWidth - midX - 90, 32 };
    return *NotchGeometry::measure(s);
}

} // namespace

TEST(NotchPanelPlacement, ThePanelHangsCentredOnTheHousingAndKeepsToTheScreen)
{
    struct Case {
        const char* what;
        NotchGeometry g;
        double body;
        ScreenRect frame;
    };
    // The panel is 360 wide and as high as the body plus the 32 of the housing: 220 gives 252,
    // with y at 982 - 252 = 730. Its x is midX - 180, held within the screen: 150 would give -30
    // and becomes 0, 1400 would give 1220 and becomes 1512 - 360 = 1152. On a screen narrower than
    // the panel there is no room to hold it, and it stays centred at -30.
    const std::vector<Case> cases {
        { "centred on a 1512-wide screen", housingAt(756, 1512), 220, { 576, 982 - 252, 360, 252 } },
        { "another body", housingAt(756, 1512), 150, { 576, 982 - 182, 360, 182 } },
        { "near the left edge", housingAt(150, 1512), 220, { 0, 730, 360, 252 } },
        { "near the right edge", housingAt(1400, 1512), 220, { 1152, 730, 360, 252 } },
        { "left edge of a screen at x 1000", housingAt(1100, 1512, 1000), 220, { 1000, 730, 360, 252 } },
        { "a screen narrower than 360", housingAt(150, 300), 220, { -30, 730, 360, 252 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenRect frame = NotchPanelPlacement::panelFrame(c.g, c.body);
        EXPECT_EQ(frame, c.frame);
    }
    const auto g = housingAt(756, 1512);
    // The hole is given relative to the panel: the housing starts at 666, which is 90 from the
    // panel's left edge at 576, and it sits on top of the 220-high body.
    EXPECT_EQ(NotchPanelPlacement::hole(NotchPanelPlacement::panelFrame(g, 220), g), (ScreenRect { 90, 220, 180, 32 }));
}

namespace {

// Replaces the mascot and the layout measurement with callbacks that count their calls and return
// values a test can change midway. An empty line stands for a silent mascot. The content is
// declared last because its constructor needs the rig and its callbacks use the members above it.
struct CardContentTest : ::testing::Test {
    NotchRig n;
    std::vector<PomodoroPhase> asked;
    std::optional<MascotRemark> line;
    double measured = 180;
    int measures = 0;
    NotchCardContent content { *n.notch,
        [this](PomodoroPhase phase) {
            asked.push_back(phase);
            return line;
        },
        [this](const Uuid&, bool) {
            ++measures;
            return measured;
        } };
};

} // namespace

TEST_F(CardContentTest, TheSameCardRebuildsNothingARenamedRingingTimerDoes)
{
    const auto s = n.finishing();
    // update returns true when the card was rebuilt.
    EXPECT_TRUE(content.update(s->id, true));
    EXPECT_EQ(content.openBodyHeight(), 180);
    s->remaining.set(0); // live values do not count
    EXPECT_FALSE(content.update(s->id, true));
    // The second update did not measure again, so an unchanged card costs no layout pass.
    EXPECT_EQ(measures, 1);
    s->name.set("Tea");
    EXPECT_TRUE(content.update(s->id, true));
    EXPECT_TRUE(content.update(s->id, false)); // plain and time's-up content differ
    // The same arguments were used just before, so it is the forgotten card that makes the next
    // update rebuild.
    content.forgetCard();
    EXPECT_TRUE(content.update(s->id, false));
}

TEST_F(CardContentTest, AMeasurementOf40OrLessKeepsTheHeight)
{
    const auto s = n.running();
    // 40 is the largest measurement that is refused. The card still counts as rebuilt, but its
    // height stays at the starting value.
    measured = 40;
    EXPECT_TRUE(content.update(s->id, false));
    EXPECT_EQ(content.openBodyHeight(), NotchCardContent::firstBodyHeight);
    measured = 300;
    n.model->settings().showBexo = !n.model->settings().showBexo.get();
    s->name.set("Pasta");
    n.model->slots = n.model->slots.get();
    content.forgetCard();
    EXPECT_TRUE(content.update(s->id, false));
    EXPECT_EQ(content.openBodyHeight(), 300);
    // A refused measurement keeps the last good height, 300, and does not fall back to the first
    // one.
    measured = 12;
    content.forgetCard();
    content.update(s->id, false);
    EXPECT_EQ(content.openBodyHeight(), 300);
    // A timer that is gone keeps the height without measuring.
    const int before = measures;
    content.update(Uuid::random(), false);
    EXPECT_EQ(measures, before);
}

TEST_F(CardContentTest, EachRingingTimerIsAskedForALineOnceUntilTheCardCloses)
{
    const auto s = n.finishing();
    // The mascot silent: no line, and the timer is not asked again.
    EXPECT_TRUE(content.doneRemarks().empty());
    // The line arrives too late for this card: the earlier silence is remembered, so the callback
    // is not asked a second time until the remarks are forgotten.
    line = MascotRemark { "Nice work.", "bexo-happy" };
    EXPECT_TRUE(content.doneRemarks().empty());
    EXPECT_EQ(asked.size(), 1u);
    content.forgetRemarks();
    EXPECT_EQ(content.doneRemarks().at(s->id).text, "Nice work.");
    EXPECT_EQ(asked.size(), 2u);
    // The remark is part of the time's-up signature, so a new line leads to a rebuild. The plain
    // card does not show it and its signature leaves it out.
    EXPECT_NE(content.signature(s->id, true).find("Nice work."), std::string::npos);
    EXPECT_EQ(content.signature(s->id, false).find("Nice work."), std::string::npos);
}

TEST(NotchCardText, NamesEarsButtonsAndStackOrder)
{
    NotchRig n;
    const auto plain = addSlot(*n.model, *n.rig.clock, TimerPhase::finished);
    const auto pomodoro = addSlot(*n.model, *n.rig.clock, TimerPhase::finished, 1500, true);
    const std::set<Uuid> both { plain->id, pomodoro->id };
    // The ears show the Pomodoro; the stack keeps the model's order.
    EXPECT_EQ(NotchCardText::earSlot(*n.model, both), pomodoro);
    EXPECT_EQ(NotchCardText::earSlot(*n.model, { plain->id }), plain);
    EXPECT_EQ(NotchCardText::doneStackSlots(*n.model, both), (std::vector { plain, pomodoro }));
    // The Pomodoro is not in the ringing set passed here, so its ear does not ring although its
    // phase is finished.
    EXPECT_FALSE(NotchCardText::earRings(*pomodoro, { plain->id }));
    // The head needs both a Pomodoro and the flag; either one alone is not enough.
    EXPECT_TRUE(NotchCardText::earShowsHead(*pomodoro, true));
    EXPECT_FALSE(NotchCardText::earShowsHead(*pomodoro, false));
    EXPECT_FALSE(NotchCardText::earShowsHead(*plain, true));

    plain->name.set("  \n ");
    // A name of nothing but whitespace counts as missing. A plain timer then has no display name,
    // while a Pomodoro falls back to its status text.
    EXPECT_FALSE(NotchCardText::displayName(*plain));
    pomodoro->name.set(" ");
    EXPECT_EQ(NotchCardText::displayName(*pomodoro), pomodoro->pomodoroStatusText());
    plain->name.set(" <b>Tea</b>\n");
    // Outer whitespace is trimmed, but the tags stay in the name as typed characters.
    EXPECT_EQ(NotchCardText::displayName(*plain), "<b>Tea</b>");

    using B = NotchCardText::Button;
    const B pause { "Pause", "pause.fill", true }, resume { "Resume", "play.fill", true },
        stop { "Stop", "stop.fill", false };
    const auto running = n.running();
    EXPECT_EQ(NotchCardText::buttons(*running, false), (std::vector { pause, stop }));
    // The slot held by the test is the one the model changes, so its buttons switch from pause to
    // resume without another lookup.
    n.model->pause(running->id);
    EXPECT_EQ(NotchCardText::buttons(*running, false), (std::vector { resume, stop }));
    EXPECT_EQ(NotchCardText::buttons(*plain, false), (std::vector { stop })); // finished
    // With the time's-up flag set, stop is the sole button, even though this timer is paused and
    // would otherwise offer resume.
    EXPECT_EQ(NotchCardText::buttons(*running, true), (std::vector { stop }));
    EXPECT_EQ(NotchCardText::timeText(*plain, true), "Done");

    // The same finished timer gets a different ink depending on the flag.
    EXPECT_EQ(NotchCardText::ink(*plain, true), 0xEE8A74u);
    EXPECT_EQ(NotchCardText::ink(*plain, false), 0xFF6B61u);
}
