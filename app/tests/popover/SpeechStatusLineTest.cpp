/*
 * Checks which single status line the speech flags produce, and the text and buttons it carries.
 * SpeechStatusLine::of takes all the flags at once and returns at most one line, chosen by a fixed
 * order. An access notice and the ability to open settings then shape the access line further.
 */
#include <gtest/gtest.h>

#include "app/popover/SpeechStatusLine.h"

using namespace bexo;
using B = SpeechStatusLine::Button;
using K = SpeechStatusLine::Kind;

TEST(SpeechStatusLine, TheFirstFlagInOrderWins)
{
    EXPECT_FALSE(SpeechStatusLine::of({}));
    // All five flags start on, so each pass of the loop has to pick one out of everything not yet
    // cleared.
    SpeechLineFlags all { true, true, true, true, true, std::nullopt };
    const auto order = { K::dictationOff, K::access, K::download, K::locale, K::listenFailure };
    for (K expected : order) {
        const auto line = SpeechStatusLine::of(all);
        // The line is dereferenced next, so an empty result has to stop the test here.
        ASSERT_TRUE(line);
        EXPECT_EQ(line->kind, expected);
        // Clearing the shown flag lets the next one through.
        switch (expected) {
        case K::dictationOff: all.showDictationOff = false; break;
        case K::access: all.showAccessLine = false; break;
        case K::download: all.showDownloadLine = false; break;
        case K::locale: all.showLocaleLine = false; break;
        case K::listenFailure: all.showListenFailure = false; break;
        }
    }
    EXPECT_FALSE(SpeechStatusLine::of(all));
}

// Fields that are not named keep their defaults, so each call below turns on just one flag.
TEST(SpeechStatusLine, TextsAndButtons)
{
    const auto off = SpeechStatusLine::of({ .showDictationOff = true });
    EXPECT_EQ(off->text, "Dictation needs the US English speech model. Install pocketsphinx-en-us, then try the mic again.");
    EXPECT_EQ(off->buttons, (std::vector<B> { B::dismiss }));

    // Without a notice the cause is unknown, so the line names both microphone and speech
    // recognition.
    const auto bare = SpeechStatusLine::of({ .showAccessLine = true });
    EXPECT_EQ(bare->text, "Bexo needs microphone and speech recognition access.");
    EXPECT_EQ(bare->buttons, (std::vector<B> { B::dismiss }));

    const VoiceBlock denied { VoiceBlock::Kind::denied, true, false };
    // The same notice is tried with and without canOpenSettings. With it, the text is the gate's
    // own message and the button opens settings.
    const auto deniedLine
        = SpeechStatusLine::of({ .showAccessLine = true, .accessNotice = denied, .canOpenSettings = true });
    EXPECT_EQ(deniedLine->text, VoiceListenGate::message(denied));
    EXPECT_EQ(deniedLine->buttons, (std::vector<B> { B::openPrivacy }));
    // No sound settings to open: no button that does nothing, and the line says where to look.
    const auto nowhere = SpeechStatusLine::of({ .showAccessLine = true, .accessNotice = denied });
    // The apostrophe is the curly U+2019, unlike the straight ones in the lines below; the
    // comparison is exact, so the two are not interchangeable.
    EXPECT_EQ(nowhere->text, "Bexo needs microphone access. Check the input in your desktop\u2019s sound settings.");
    EXPECT_EQ(nowhere->buttons, (std::vector<B> { B::dismiss }));

    const VoiceBlock restricted { VoiceBlock::Kind::restricted, true, false };
    const auto restrictedLine = SpeechStatusLine::of({ .showAccessLine = true, .accessNotice = restricted });
    EXPECT_EQ(restrictedLine->text, "The sound server gives Bexo no microphone.");
    EXPECT_EQ(restrictedLine->buttons, (std::vector<B> { B::dismiss }));

    EXPECT_EQ(SpeechStatusLine::of({ .showDownloadLine = true })->text, "Downloading language…");
    EXPECT_EQ(SpeechStatusLine::of({ .showLocaleLine = true })->text, "Bexo can't listen in this language.");
    EXPECT_EQ(SpeechStatusLine::of({ .showListenFailure = true })->text, "Bexo couldn't listen. Try the mic again.");
    // This line has no button, not even Dismiss.
    EXPECT_TRUE(SpeechStatusLine::of({ .showListenFailure = true })->buttons.empty());
    EXPECT_EQ(SpeechStatusLine::title(B::dismiss), "Dismiss");
    EXPECT_EQ(SpeechStatusLine::title(B::openPrivacy), "Open Settings");
}
