/*
 * Checks the full-screen break and reminder views by building them from fixed content, sizing them
 * by hand and reading back layout, accessible texts and painted pixels. Layout and text cases need
 * no visible window, since the views answer from their size and content alone. Repaint cases show
 * the view, collect the regions it paints through an event filter, clear that list once the first
 * frame is through, then change one thing and look at what was painted next. Pixel cases draw the
 * whole view into an image and compare it with the screen or with the plain wash colour.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <vector>

#include "QtTestApplication.h"
#include "app/reminders/BreakScreenCopy.h"
#include "app/reminders/ReminderScreenCopy.h"
#include "core/copy/CoreTexts.h"
#include "core/mascot/MascotCue.h"
#include "core/text/TextLookup.h"
#include "support/PaintedRegions.h"
#include "support/SpokenValue.h"
#include "ui/controls/KitButton.h"
#include "ui/design/DrawPreferences.h"
#include "ui/popover/DisplayAccess.h"
#include "ui/screens/BreakScreenView.h"
#include "ui/screens/DesktopBreakScreenPanels.h"
#include "ui/screens/QuietButton.h"
#include "ui/screens/ReminderScreenView.h"
#include "ui/screens/SpeechCloud.h"

using bexo::testing::PaintedRegions;
using bexo::testing::spokenValue;
using namespace bexo;

namespace {

using B = ReminderScreenButton;

// The expected texts below are English literals, so the language is set again before each test and
// does not depend on the machine or on a test that ran earlier.
struct ScreenViewsTest : bexo::testing::QtApplicationTest {
    void SetUp() override { TextTables::setCurrentLanguage(TextLanguage::english); }
};

// Content for a reminder with a single button and a countdown. The countdown texts are functions
// because the view needs a new text for each second: 20 gives "Closes in 20s" to show and "Closes
// in 20 seconds" to speak.
ReminderScreenContent eyes()
{
    ReminderScreenContent c;
    c.still = "bexo-eyes-away";
    c.sentence = "Look at something far away.";
    c.buttons = { B::skip };
    c.copies = ReminderScreenCopy::eyes(20, 20);
    c.countdownLine = [](int s) { return ReminderScreenCopy::closesIn(s); };
    c.countdownSpoken = [](int s) { return ReminderScreenCopy::closesInSpoken(s); };
    return c;
}

} // namespace

// Either the key code or the text is enough to recognise a key. The rows with key 0 carry nothing
// but a control character, and the rows with an empty text carry nothing but the code, so a lookup
// that needed both would fail here.
TEST_F(ScreenViewsTest, KeysTheScreensRead)
{
    const struct {
        int key;
        const char* text;
        ScreenKey expected;
    } cases[] = {
        { Qt::Key_Escape, "", ScreenKey::escape },
        { 0, "\x1b", ScreenKey::escape },
        { Qt::Key_Return, "\r", ScreenKey::returnKey },
        { Qt::Key_Enter, "", ScreenKey::returnKey },
        { 0, "\x03", ScreenKey::returnKey },
        { Qt::Key_Space, " ", ScreenKey::other },
        { Qt::Key_A, "a", ScreenKey::other },
    };
    // fromLatin1 maps each byte to the code point of the same value, so "\x1b" and "\x03" reach
    // the call as they stand in the table.
    for (const auto& c : cases)
        EXPECT_EQ(DesktopBreakScreenPanels::screenKey(c.key, QString::fromLatin1(c.text)), c.expected) << c.key;
}

// The copy decides both height and speech: with one the button is 48 high and speaks the copy's
// two texts, without one it is 40 high, speaks its own short word and has no description.
TEST_F(ScreenViewsTest, QuietButtonHeightAndWhatItSays)
{
    const auto copy = ReminderScreenCopy::eyes(20, 20).at(B::skip);
    QuietButton withCopy(B::skip, copy, 0x2B2320);
    EXPECT_EQ(withCopy.sizeHint().height(), 48);
    // The width follows from the text and the font at hand, so only a lower limit is checked,
    // while the height is exact.
    EXPECT_GE(withCopy.sizeHint().width(), 140);
    EXPECT_EQ(withCopy.accessibleName(), QStringLiteral("Skip, back in 20 minutes"));
    EXPECT_EQ(withCopy.accessibleDescription(), QStringLiteral("Closes after 20 seconds"));

    QuietButton bare(B::later, std::nullopt, 0x2B2320);
    EXPECT_EQ(bare.sizeHint().height(), 40);
    EXPECT_EQ(bare.accessibleName(), QStringLiteral("Later"));
    EXPECT_TRUE(bare.accessibleDescription().isEmpty());
}

TEST_F(ScreenViewsTest, IncreasedContrastStrengthensTheButtonFill)
{
    QuietButton button(B::done, std::nullopt, 0x2A083D);
    button.resize(button.sizeHint());
    // Drawn over black, the white fill shows its strength.
    auto fillAt = [&] {
        QImage image(button.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        // DrawChildren alone leaves out DrawWindowBackground, which is in the default flags. The
        // widget's own background would otherwise cover the black and change the measured
        // strength.
        button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // One pixel stands for the fill. Both drawings read the same spot, 20 in from the left at
        // half height, so a difference can only come from the changed option.
        return image.pixelColor(20, button.height() / 2);
    };
    // Measured before the flag is set, as the same button is drawn again for the second value.
    const QColor soft = fillAt();
    DrawPreferences::setFlag(&button, DrawPreferences::Flag::increasedContrast, true);
    // The flag is set on this one button; the shared notice follows it, so that whoever listens
    // for display options hears of the change before the second drawing.
    DisplayAccess::shared().noteDisplayOptionsChanged();
    const QColor strong = fillAt();
    // Over black, white at 0.55 gives a lightness near 140 of 255 and white at 0.7 one near 178.
    // The gap of about 38 leaves the margin of 10 plenty of room for rounding.
    EXPECT_GT(strong.lightness(), soft.lightness() + 10) << "0.7 white instead of 0.55";
}

TEST_F(ScreenViewsTest, BreakScreenLayout)
{
    // The line is chosen long enough to fill the headline's three lines at the column's full
    // width, so the line limit and the width limit are both put to work.
    BreakScreenContent content;
    content.line = "Long break. Unclench, and then unclench a little more than that.";
    content.nextLabel = "Long \u00B7 15 min";
    content.showsBexo = true;
    BreakScreenView view(content, [] {});
    view.resize(1920, 1080);
    const auto with = view.layout();
    EXPECT_LE(with.headline.width(), BreakScreenView::columnMaxWidth);
    EXPECT_EQ(with.headlineLines, 3) << "a long headline stops at three lines";
    EXPECT_EQ(with.headline.left(), BreakScreenView::paddingX);
    EXPECT_EQ(with.mascot.size(), QSizeF(420, 400));
    // A QRectF's right edge is left plus width, so this compares exactly, without the one pixel
    // that QRect::right() falls short.
    EXPECT_EQ(with.mascot.right(), 1920 - BreakScreenView::paddingX);

    // This reaches only the view built next. The first view is still expected to leave room for
    // its mascot further down, so a view must not look back at the caller's content.
    content.showsBexo = false;
    BreakScreenView bare(content, [] {});
    bare.resize(1920, 1080);
    EXPECT_TRUE(bare.layout().mascot.isEmpty()) << "without the mascot only the text column";
    // Narrow screens give the column what is left beside the mascot.
    view.resize(900, 700);
    // At 900 wide the column gets what remains after a padding on either side, the 48 gap and the
    // 420 of the mascot: 432 minus both paddings. Resizing alone must bring the new layout.
    EXPECT_EQ(view.layout().headline.width(), 900 - 2 * BreakScreenView::paddingX - 48 - 420);
}

TEST_F(ScreenViewsTest, ABreaksScreenOffersMoreTimeAndCountsDownInItsOwnPlace)
{
    BreakScreenContent content;
    content.phase = PomodoroPhase::shortBreak;
    content.line = BreakScreenCopy::line(PomodoroPhase::shortBreak);
    content.nextLabel = BreakScreenCopy::nextLabel(PomodoroPhase::shortBreak, 25, 5, 15);
    content.moreTime = BreakScreenCopy::moreTime(PomodoroPhase::shortBreak);
    content.timeLeft = BreakScreenCopy::timeLeft(300);
    int continued = 0;
    int more = 0;
    BreakScreenView view(content, [&] { ++continued; });
    // The extra button answers through its own callback, set after construction, so a click on it
    // can be told from Continue.
    view.onMoreTime = [&] { ++more; };
    view.resize(1600, 1000);
    view.show();
    // Fatal on purpose: the button is null when the content offers no more time, and it is
    // dereferenced from here on.
    ASSERT_TRUE(view.moreTimeButton());
    EXPECT_EQ(view.moreTimeButton()->accessibleName(), "+5 min");
    const auto at = view.layout();
    EXPECT_GT(at.moreTime.left(), at.button.right()) << "beside Continue";
    EXPECT_GT(at.hint.left(), at.moreTime.right());
    EXPECT_GT(at.timeLeft.left(), at.label.left());
    // The layout is in fractions and a widget sits on whole pixels, so the button takes the
    // smallest whole rectangle that holds its place.
    EXPECT_EQ(view.moreTimeButton()->geometry(), at.moreTime.toAlignedRect());
    QTest::mouseClick(view.moreTimeButton(), Qt::LeftButton);
    EXPECT_EQ(more, 1);
    EXPECT_EQ(continued, 0) << "the screen stays";

    // A new second repaints the time left alone.
    PaintedRegions ticking;
    view.installEventFilter(&ticking);
    // Paints still pending from the show and the click are delivered first and then dropped from
    // the list, or they would be counted as the tick's.
    QCoreApplication::processEvents();
    ticking.regions.clear();
    // 299 seconds are 4 times 60 plus 59, hence "4:59 left".
    view.setTimeLeft(QString::fromStdString(BreakScreenCopy::timeLeft(299)));
    EXPECT_EQ(view.timeLeft(), "4:59 left");
    QCoreApplication::processEvents();
    // One region, and a low one: a repaint of the whole view would be 1000 high.
    ASSERT_EQ(ticking.regions.size(), 1u);
    EXPECT_LT(ticking.regions.front().height(), 40);
    view.removeEventFilter(&ticking);

    // A focus round's screen has neither.
    BreakScreenContent work;
    work.phase = PomodoroPhase::work;
    work.line = BreakScreenCopy::line(PomodoroPhase::work);
    BreakScreenView focus(work, [] {});
    // With no text for more time the button is not made at all, rather than made and hidden, so
    // callers have to test the pointer.
    EXPECT_FALSE(focus.moreTimeButton());
    EXPECT_TRUE(focus.layout().timeLeft.isEmpty());
}

TEST_F(ScreenViewsTest, ReminderReadoutFollowsTheCountdown)
{
    // Declared before the view so that it outlives it: the view goes on following this object
    // after construction.
    ReminderCountdown countdown;
    ReminderScreenView view(eyes(), countdown, 0x2B2320, Qt::black, nullptr);
    EXPECT_TRUE(view.readout().isEmpty());
    countdown.remaining.set(20);
    // No events are processed in between: the readout and the spoken value must be right as soon
    // as the value is set, even though painting comes later.
    EXPECT_EQ(view.readout(), QStringLiteral("Closes in 20s"));
    EXPECT_EQ(spokenValue(&view), QStringLiteral("Closes in 20 seconds"));
    countdown.remaining.set(19);
    EXPECT_EQ(view.readout(), QStringLiteral("Closes in 19s"));
    ASSERT_EQ(view.buttons().size(), 1u);
    EXPECT_EQ(view.buttons()[0]->sizeHint().height(), 48);
}

TEST_F(ScreenViewsTest, ReminderButtonsAnswerWithTheirButton)
{
    ReminderScreenContent water;
    water.buttons = { B::done, B::later };
    water.copies = ReminderScreenCopy::water(60, 10);
    ReminderCountdown countdown;
    std::vector<B> answers;
    ReminderScreenView view(water, countdown, 0x2B2320, Qt::black, [&](B b) { answers.push_back(b); });
    view.resize(1200, 800);
    view.show();
    ASSERT_EQ(view.buttons().size(), 2u);
    // Clicked in reverse order, so the answers show that each button reports its own value and
    // that they arrive in the order of the clicks. The index follows the order in the content's
    // list.
    view.buttons()[1]->click();
    view.buttons()[0]->click();
    EXPECT_EQ(answers, (std::vector<B> { B::later, B::done }));
    EXPECT_LT(view.buttons()[0]->geometry().right(), view.buttons()[1]->geometry().left());
}

// A screen covers a whole display: its rise moves the mascot alone and a
// new second changes the readout alone, so neither repaints the screen.
TEST_F(ScreenViewsTest, TheRiseRepaintsTheMascotAndANewSecondTheReadoutNotTheScreen)
{
    BreakScreenContent content;
    content.line = "Break. Stand up and look out of a window.";
    content.nextLabel = "Short \u00B7 5 min";
    content.showsBexo = true;
    content.moodLine = "Nice focus.";
    BreakScreenView breakScreen(content, [] {});
    breakScreen.resize(1600, 1000);
    PaintedRegions rising;
    // Installed before the view is shown, since the first frame is itself what the wait below
    // looks for.
    breakScreen.installEventFilter(&rising);
    breakScreen.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rising.regions.empty(); }, 5000)) << "the first frame";
    QCoreApplication::processEvents();
    rising.regions.clear();
    // false plays the rise step by step, while true would jump to the end and leave no steps to
    // watch.
    breakScreen.rise(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rising.regions.empty(); }, 5000));
    // The rest of the rise: however many frames a busy machine gives it.
    QTest::qWait(ScreenRise::durationMs + 100);
    breakScreen.removeEventFilter(&rising);
    const auto at = breakScreen.layout();
    // The mascot's travel: where it starts, where it ends and the edge around.
    const QRect travel
        = at.mascot.united(at.mascot.translated(0, ScreenRise::distance)).adjusted(-16, -16, 16, 16).toAlignedRect();
    // Checked region by region, so a single wide repaint among many small ones still fails.
    for (const QRect& region : rising.regions) {
        EXPECT_TRUE(region.intersects(travel));
        EXPECT_GE(region.left(), at.headline.right()) << "the text column stays as it is";
        // The limit is 1600 times 1000 over 3, or 533,333 pixels for one region.
        EXPECT_LT(region.width() * region.height(), breakScreen.width() * breakScreen.height() / 3);
    }
    // What the steps left on screen is the mascot drawn at its place.
    ASSERT_TRUE(breakScreen.screen());
    // This reads the pixels the window really has on screen, built up from the partial repaints.
    // The grab below draws the view anew, so a trace left behind by a step shows as a difference.
    const QImage shown
        = breakScreen.screen()->grabWindow(breakScreen.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = breakScreen.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), fresh.size());
    // The travel includes a 16 pixel edge that may reach past the image, and pixel() must not be
    // asked for a point outside it.
    const QRect area = travel.intersected(shown.rect());
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shown.pixel(x, y) != fresh.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "pixels of the risen mascot that differ from a fresh drawing";

    ReminderCountdown countdown;
    // The view starts with a readout, so going from 20 to 19 changes a text and moves no row.
    countdown.remaining.set(20);
    ReminderScreenView reminder(eyes(), countdown, 0x2B2320, Qt::black, nullptr);
    reminder.resize(1600, 1000);
    PaintedRegions ticking;
    reminder.installEventFilter(&ticking);
    reminder.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ticking.regions.empty(); }, 5000)) << "the first frame";
    QCoreApplication::processEvents();
    ticking.regions.clear();
    countdown.remaining.set(19);
    QCoreApplication::processEvents();
    ASSERT_EQ(ticking.regions.size(), 1u);
    EXPECT_LT(ticking.regions.front().height(), 40) << "the readout's line alone";
    // Without a remaining time the readout's row goes away and the rows below it shift, so here
    // the whole view has to be painted again.
    countdown.remaining.set(std::nullopt);
    QCoreApplication::processEvents();
    ASSERT_EQ(ticking.regions.size(), 2u);
    EXPECT_EQ(ticking.regions.back(), reminder.rect()) << "the rows under a readout that goes move up";
    reminder.removeEventFilter(&ticking);
}

// On X11 only the inked area of a break screen is the app's to draw (the X
// server fills the rest with the wash): every pixel outside it must be the
// wash, at the start of the rise and at its end, whatever the screen holds.
TEST_F(ScreenViewsTest, ABreakScreenDrawsNothingButTheWashOutsideItsInkedArea)
{
    BreakScreenContent risen;
    risen.phase = PomodoroPhase::shortBreak;
    risen.line = "Long break. Unclench, and then unclench a little more than that.";
    risen.nextLabel = BreakScreenCopy::nextLabel(PomodoroPhase::shortBreak, 25, 5, 15);
    risen.moreTime = BreakScreenCopy::moreTime(PomodoroPhase::shortBreak);
    risen.timeLeft = BreakScreenCopy::timeLeft(300);
    risen.showsBexo = true;
    risen.moodLine = "Nice focus. That one counted.";
    BreakScreenContent focus;
    focus.phase = PomodoroPhase::work;
    focus.line = BreakScreenCopy::line(PomodoroPhase::work);
    focus.showsBexo = true;
    BreakScreenContent bare;
    bare.phase = PomodoroPhase::longBreak;
    bare.line = BreakScreenCopy::line(PomodoroPhase::longBreak);
    bare.nextLabel = "Long \u00B7 15 min";
    const struct {
        const char* name;
        const BreakScreenContent& content;
        QSize size;
        // An upper limit, not reached, for the area of the boxes against the screen's. At 1600 by
        // 1000, 0.5 allows under 800,000 pixels; at 4K, 0.1 allows under 829,440, so the ink must
        // not grow along with the screen. 1.0 asks only for less than the full screen.
        double inkedShare;
    } cases[] = {
        { "a break with its cloud, time left and +5 min", risen, { 1600, 1000 }, 0.5 },
        { "the same at 4K", risen, { 3840, 2160 }, 0.1 },
        { "a narrow screen", risen, { 900, 700 }, 1.0 },
        { "a focus round", focus, { 1600, 1000 }, 0.5 },
        { "no mascot", bare, { 1280, 800 }, 1.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BreakScreenView view(c.content, [] {});
        view.resize(c.size);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        if (!c.content.showsBexo) {
            EXPECT_FALSE(view.inkedArea().contains(QPoint(0, 0))) << "no mascot, no travel";
        }
        // Taken once, before the rise, and used for both drawings: the area has to cover the
        // mascot where it starts as well as where it ends.
        const QRegion inked = view.inkedArea();
        // The windows' boxes hold it all, and are what the app draws.
        qint64 boxedPixels = 0;
        QRegion boxed;
        for (const QRect& box : view.inkedBoxes()) {
            // A sum over the boxes, so pixels that two boxes share count twice, while the union
            // next to it counts them once.
            boxedPixels += qint64(box.width()) * box.height();
            boxed |= box;
        }
        EXPECT_TRUE((inked - boxed).isEmpty()) << "ink outside the windows";
        EXPECT_LE(view.inkedBoxes().size(), 2u);
        EXPECT_LT(double(boxedPixels) / (qint64(c.size.width()) * c.size.height()), c.inkedShare)
            << "the share of the screen the app draws";
        // Only the colour is compared: the mask drops the alpha byte here and in the drawn pixels.
        const QRgb wash = view.wash().rgb() & 0xFFFFFF;
        for (bool end : { false, true }) {
            if (end) view.rise(true); // straight to the mascot's place
            const QImage drawn = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(drawn.size(), c.size);
            int outside = 0;
            QPoint first;
            for (int y = 0; y < drawn.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
                // The colour is tested first, so the slower region lookup runs only for pixels
                // that are not wash. The counter is raised last, which keeps the first stray pixel
                // for the message.
                for (int x = 0; x < drawn.width(); ++x)
                    if ((line[x] & 0xFFFFFF) != wash && !inked.contains(QPoint(x, y)) && outside++ == 0)
                        first = QPoint(x, y);
            }
            EXPECT_EQ(outside, 0) << (end ? "risen" : "before the rise") << ": pixels beside the wash outside "
                                  << "the inked area, the first at " << first.x() << "," << first.y();
        }
    }
}

TEST_F(ScreenViewsTest, EveryMascotLineShowsWholeInTheBreakScreensCloudInBothLanguages)
{
    // The break screen's cloud: its own width cap and line count, as drawn.
    for (const char* language : { "en", "es" })
        for (const MascotCue& cue : MascotCue::all()) {
            // The language is passed in, so the one set for the fixture plays no part. A cue with
            // no entry in that language is measured with its own text.
            const std::string line = CoreTexts::line(cue.text, language).value_or(cue.text);
            const SpeechCloud cloud { QString::fromStdString(line), Qt::black };
            EXPECT_TRUE(cloud.fits()) << language << ": " << line;
        }
}
