/*
 * Checks what a ShotOutput prints and writes, using temporary streams in place of the standard
 * ones. Pictures sent as text frames go to the first stream; written paths, notes and failures go
 * to the second, and only failures raise the count. The file tests use writeFileOrFrame, which
 * puts the picture on disk and reports the path, or falls back to a frame when that cannot be
 * done.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/AtomicFile.h"
#include "devtools/shots/ShotOutput.h"

using namespace bexo;
namespace fs = std::filesystem;

namespace {

// Two temporary streams standing in for standard output and error.
struct CapturedOutput {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // Must stay below the two streams: members are initialised in the order they are declared, and
    // this one takes both pointers.
    ShotOutput output { out, err };

    // Closing a stream from tmpfile also deletes its file, so a test leaves nothing on disk.
    ~CapturedOutput()
    {
        std::fclose(out);
        std::fclose(err);
    }

    // Returns everything written so far, not just what is new since the last call, because it
    // reads from the start each time.
    static std::string text(std::FILE* stream)
    {
        std::fflush(stream);
        std::string all;
        std::rewind(stream);
        char buffer[4096];
        // Appends by count, so null bytes in the stream would be kept. The loop ends on the first
        // read that returns nothing.
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) all.append(buffer, n);
        return all;
    }
    std::string outText() { return text(out); }
    std::string errText() { return text(err); }
};

fs::path makeTempFolder()
{
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable string
    // and not a literal.
    std::string pattern = (fs::temp_directory_path() / "bexo-shots-XXXXXX").string();
    return mkdtemp(pattern.data());
}

} // namespace

TEST(ShotOutput, AFrameIsAHeaderLineTheBase64AndTheEndLineInThatOrder)
{
    CapturedOutput captured;
    std::fputs("before ", captured.out); // buffered text still comes first
    // Six bytes make exactly eight base64 characters with no padding, while the two bytes "ab"
    // below give "YWI=" with one padding sign.
    captured.output.frame("mac-idle-en.png", std::string("\x89PNG\r\n", 6));
    captured.output.frame("b.png", "ab");
    EXPECT_EQ(captured.outText(),
        "before SHOTB64 mac-idle-en.png\niVBORw0K\nSHOTB64END\n"
        "SHOTB64 b.png\nYWI=\nSHOTB64END\n");
    EXPECT_EQ(captured.errText(), "");
    EXPECT_EQ(captured.output.failures(), 0);
}

TEST(ShotOutput, LinesGoToStandardErrorAndOnlyFailureLinesCount)
{
    CapturedOutput captured;
    captured.output.wrote("/tmp/out dir/mac-idle-en.png");
    captured.output.note("JOURNAL en idle entries=1");
    captured.output.failure("SHOT FAILED en idle");
    captured.output.failure("PILL SHOT FAILED focus");
    // Outside text cannot start a line of its own.
    captured.output.wrote("/tmp/x\nSHOT FAILED\r");
    EXPECT_EQ(captured.errText(),
        "WROTE /tmp/out dir/mac-idle-en.png\nJOURNAL en idle entries=1\nSHOT FAILED en idle\n"
        "PILL SHOT FAILED focus\nWROTE /tmp/x?SHOT FAILED?\n");
    EXPECT_EQ(captured.outText(), "");
    // The count follows calls to failure, not the words in a line: the path containing "SHOT
    // FAILED" above adds nothing.
    EXPECT_EQ(captured.output.failures(), 2);
}

TEST(ShotOutput, WritesTheFileInOneStepReplacingASymlinkRatherThanFollowingIt)
{
    const fs::path folder = makeTempFolder();
    const fs::path victim = folder / "victim.txt";
    ASSERT_TRUE(writeFileAtomically(victim, "keep me").ok);
    const fs::path file = folder / "mac-idle-en.png";
    // The link sits at the very name the picture will get. A plain open for writing would follow
    // it and overwrite victim.txt.
    fs::create_symlink(victim, file);

    CapturedOutput captured;
    EXPECT_TRUE(captured.output.writeFileOrFrame(file, "png bytes"));
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(readWholeFile(file), "png bytes");
    EXPECT_EQ(readWholeFile(victim), "keep me");
    EXPECT_EQ(captured.errText(), "WROTE " + file.string() + "\n");
    EXPECT_EQ(captured.outText(), "");
    // Readable by others, like any picture; nothing else is left behind.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // The two entries are victim.txt and the picture; a leftover temporary file would make three.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
    fs::remove_all(folder);
}

TEST(ShotOutput, AFileThatCannotBeWrittenBecomesAFrameNamedByTheFileName)
{
    CapturedOutput captured;
    // The result is false because no file was written, yet no failure is counted, since the
    // picture still got out as a frame. The frame carries the file name without its folder.
    EXPECT_FALSE(captured.output.writeFileOrFrame("/nonexistent-bexo-folder/mac-keep-es.png", "ab"));
    EXPECT_EQ(captured.outText(), "SHOTB64 mac-keep-es.png\nYWI=\nSHOTB64END\n");
    EXPECT_EQ(captured.errText(), "");
    EXPECT_EQ(captured.output.failures(), 0);
}
