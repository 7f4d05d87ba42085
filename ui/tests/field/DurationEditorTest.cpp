#include <gtest/gtest.h>

#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "controls/KitTestSupport.h"
#include "app/field/FieldTextBound.h"
#include "app/field/SentenceSizing.h"
#include "core/sentence/SentenceHost.h"
#include "ui/design/DrawPreferences.h"
#include "ui/field/DurationEditor.h"
#include "ui/field/DurationTextField.h"

using namespace bexo;

namespace {

// A window holding one editor, with what reached the owner.
struct Rig {
    test::KitApp app;
    QWidget window;
    DurationEditor* editor = nullptr;
    std::vector<std::pair<double, bool>> commits;
    std::vector<std::vector<PlannedTimer>> sentences;
    int cancels = 0;
    int misses = 0;
    std::vector<int> moves; // the text box's x at each move

    struct MoveWatch : QObject {
        std::vector<int>* into;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Move) into->push_back(static_cast<QWidget*>(watched)->x());
            return false;
        }
    } moveWatch;

    explicit Rig(DurationEditorSettings settings = {}, QSize size = { 300, 64 })
    {
        settings.onCommit = [this](double s, bool start) { commits.emplace_back(s, start); };
        settings.onSentence = [this](std::vector<PlannedTimer> t) { sentences.push_back(std::move(t)); };
        settings.onCancel = [this] { ++cancels; };
        settings.onMiss = [this] { ++misses; };
        settings.accessibilityLabel = "Length";
        editor = new DurationEditor(std::move(settings), &window);
        moveWatch.into = &moves;
        editor->box()->installEventFilter(&moveWatch);
        editor->resize(size);
        window.resize(size + QSize(0, 40));
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        settle();
    }
    DurationTextField* field() const { return editor->field(); }
    // Runs the queued main-queue turns (focus, syncs, settles).
    static void settle(int ms = 20) { QTest::qWait(ms); }
    void type(const QString& text)
    {
        QTest::keyClicks(field(), text);
        settle();
    }
};

} // namespace

TEST(DurationEditorTest, TypingALengthAndReturnHandsTheParsedLengthToTheOwner)
{
    DurationEditorSettings settings;
    settings.startsOnReturn = true;
    Rig rig(settings);
    ASSERT_TRUE(rig.field()->hasFocus()); // the field takes focus once shown
    rig.type("25");
    EXPECT_EQ(rig.editor->text(), "25");
    QTest::keyClick(rig.field(), Qt::Key_Return);
    Rig::settle();
    ASSERT_EQ(rig.commits.size(), 1u);
    EXPECT_EQ(rig.commits[0], (std::pair<double, bool> { 1500, true }));
    EXPECT_EQ(rig.field()->plainText(), "25"); // Return adds no line break

    // Without starting on Return a clock length commits at once, not started.
    Rig clock;
    clock.type("1:30");
    QTest::keyClick(clock.field(), Qt::Key_Return);
    ASSERT_EQ(clock.commits.size(), 1u);
    EXPECT_EQ(clock.commits[0], (std::pair<double, bool> { 90, false }));
}

TEST(DurationEditorTest, EscapeCancelsOnceAndLeavingAfterwardsCommitsNothing)
{
    Rig rig;
    rig.type("40");
    QTest::keyClick(rig.field(), Qt::Key_Escape);
    EXPECT_EQ(rig.cancels, 1);
    rig.field()->clearFocus();
    Rig::settle();
    EXPECT_TRUE(rig.commits.empty());
    EXPECT_EQ(rig.cancels, 1);
}

TEST(DurationEditorTest, LeavingUnreadableTextShakesOrOutlinesAndCancels)
{
    struct Unforce {
        ~Unforce() { DrawPreferences::force(DrawPreferences::Flag::reduceMotion, std::nullopt); }
    } unforce;
    for (bool reduceMotion : { false, true }) {
        SCOPED_TRACE(reduceMotion);
        DrawPreferences::force(DrawPreferences::Flag::reduceMotion, reduceMotion);
        Rig rig;
        rig.type("abc");
        rig.moves.clear();
        rig.field()->clearFocus();
        Rig::settle();
        // Restyling the text on focus changes is not typing: still refused.
        EXPECT_TRUE(rig.editor->invalid());
        EXPECT_EQ(rig.cancels, 1);
        EXPECT_TRUE(rig.commits.empty());
        // Where the box stood at each move; the shake is over after 0.27 s
        // (waited for longer on a busy machine).
        const std::vector<int> shake { -6, 6, -5, 5, -2, 2, 0 };
        QTest::qWait(300);
        for (int i = 0; i < 200 && !reduceMotion && rig.moves.size() < shake.size(); ++i) QTest::qWait(10);
        EXPECT_EQ(rig.moves, reduceMotion ? std::vector<int> {} : shake);
        EXPECT_EQ(rig.editor->box()->x(), 0);
        // Typing again clears the rejection.
        rig.field()->setFocus();
        rig.type("5");
        EXPECT_FALSE(rig.editor->invalid());
    }
}

TEST(DurationEditorTest, ASentenceStepsItsSizeDownAsItGrowsAndBackWhenCleared)
{
    DurationEditorSettings settings;
    settings.sentences = true;
    Rig rig(settings, { 300, 64 });
    rig.type("tea 3");
    EXPECT_TRUE(rig.field()->wrapsSentence());
    EXPECT_EQ(rig.field()->sentenceStep(), 0);
    EXPECT_EQ(rig.field()->point(), 20);
    // Longer and longer: each step is taken at the first length whose lines
    // no longer fit the field at the size before.
    const QString words = " and pasta 11 then rice 12 then tea 4 and eggs 6 and soup 20 then bread 40 and beans 9";
    int lastStep = 0;
    for (const QString& word : words.split(' ', Qt::SkipEmptyParts)) {
        rig.type(" " + word);
        const int step = rig.field()->sentenceStep();
        EXPECT_GE(step, lastStep);
        if (step != lastStep) {
            // The size before no longer fits the field's height.
            const SentenceStep& before = SentenceSizing::step(step - 1);
            const int lines = rig.field()->measureLines(
                rig.field()->plainText(), 300 - 2 * SentenceSizing::sideInset, before.point, before.lineHeight);
            EXPECT_GT(lines * before.lineHeight, 64 + 0.5) << rig.field()->plainText().toStdString();
        }
        lastStep = step;
    }
    EXPECT_EQ(lastStep, 3);
    EXPECT_EQ(rig.field()->point(), 13);
    EXPECT_DOUBLE_EQ(rig.field()->sentenceLineHeight(), 15.6);
    EXPECT_FALSE(rig.field()->sentenceOverflow());
    // Past what 13 pt lines can hold, whole lines show around the caret.
    rig.type(" and milk 2 then coffee 5 and pie 30");
    EXPECT_EQ(rig.field()->sentenceStep(), 3);
    EXPECT_TRUE(rig.field()->sentenceOverflow());
    // Cleared, it is back at 20 pt and a single line.
    rig.field()->selectAll();
    QTest::keyClick(rig.field(), Qt::Key_Backspace);
    Rig::settle();
    EXPECT_FALSE(rig.field()->wrapsSentence());
    EXPECT_EQ(rig.field()->sentenceStep(), 0);
}

// The app's host, answering one turn later as it does while the model reads.
struct LaterHost final : FieldSentenceHost {
    AppFieldSentenceHost app { SentenceHost::shared() };
    void prepare() override { }
    void note(const std::string& text, Preview publish) override { app.note(text, std::move(publish)); }
    void resolve(const std::string& text, Resolved done) override
    {
        QTimer::singleShot(0, qApp, [this, text, done = std::move(done)] { app.resolve(text, done); });
    }
    void cancel() override { app.cancel(); }
    bool wantsModel(const std::string& text) const override { return app.wantsModel(text); }
};

TEST(DurationEditorTest, AFieldTornDownWithAPendingSettleKeepsTheCommitAndDoesNotCrash)
{
    test::KitApp app;
    const auto shared = DurationFieldEnvironment::shared();
    LaterHost later;
    DurationFieldEnvironment::install(&shared.scheduler, &later, &shared.dictation);
    struct Restore {
        DurationFieldCoordinator::Services services;
        ~Restore() { DurationFieldEnvironment::install(&services.scheduler, &services.sentences, &services.dictation); }
    } restore { shared };
    DurationEditorSettings settings;
    settings.sentences = true;
    settings.startsOnReturn = true;
    Rig rig(settings);
    rig.type("tea 3 and pasta 11");
    QTest::keyClick(rig.field(), Qt::Key_Return);
    // The settle answers on the next turn; the card goes first.
    delete rig.editor;
    rig.editor = nullptr;
    Rig::settle();
    ASSERT_EQ(rig.sentences.size(), 1u);
    EXPECT_EQ(rig.sentences[0].size(), 2u);

    // A rejection's shake pending when the editor goes does nothing.
    Rig shaking;
    shaking.type("abc");
    shaking.field()->clearFocus();
    delete shaking.editor;
    shaking.editor = nullptr;
    QTest::qWait(320);
}

TEST(DurationEditorTest, PastedTextIsPlainAndOnOneLine)
{
    Rig rig;
    QMimeData data;
    data.setHtml("<b>1</b>:30");
    data.setText("1:\n30");
    rig.field()->insertFromMimeData(&data);
    EXPECT_EQ(rig.field()->plainText(), "1: 30");
    EXPECT_FALSE(rig.field()->toHtml().contains("<b>"));
}

TEST(DurationEditorTest, TextBeyondWhatTheFieldHoldsIsRefused)
{
    DurationEditorSettings settings;
    settings.sentences = true;
    Rig rig(settings);
    const std::size_t most = FieldTextBound::most;
    QMimeData data;
    data.setText(QString(int(most) + 500, QChar('9')));
    rig.field()->insertFromMimeData(&data);
    Rig::settle();
    EXPECT_EQ(rig.field()->plainText().size(), qsizetype(most));
    EXPECT_TRUE(rig.editor->invalid());
    // A full field takes no more typing; replacing a selection makes room.
    rig.type("5");
    EXPECT_EQ(rig.field()->plainText().size(), qsizetype(most));
    EXPECT_TRUE(rig.editor->invalid());
    QTextCursor c = rig.field()->textCursor();
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);
    rig.field()->setTextCursor(c);
    rig.type("tea");
    EXPECT_TRUE(rig.field()->plainText().startsWith("tea9"));
    EXPECT_EQ(rig.field()->plainText().size(), qsizetype(most));
    EXPECT_FALSE(rig.editor->invalid());
    // A character of two units is never cut in half.
    rig.field()->selectAll();
    data.setText(QString(int(most) - 1, QChar('a')) + QString::fromUtf8("😀"));
    rig.field()->insertFromMimeData(&data);
    EXPECT_EQ(rig.field()->plainText().size(), qsizetype(most) - 1);
}

TEST(DurationEditorTest, ASentenceFieldTakesFocusWithTheCaretAtTheEndAndALengthSelectsAll)
{
    DurationEditorSettings held;
    held.sentences = true;
    held.holding = true;
    held.initial = "tea 3 and pasta 11";
    Rig sentence(held);
    ASSERT_TRUE(sentence.field()->hasFocus());
    EXPECT_FALSE(sentence.field()->textCursor().hasSelection());
    EXPECT_EQ(sentence.field()->textCursor().position(), int(held.initial.size()));
    // A select-all right as focus lands collapses to the end; a later one
    // (the user's own) stands.
    sentence.field()->clearFocus();
    sentence.field()->setFocus(Qt::TabFocusReason);
    sentence.field()->selectAll();
    EXPECT_FALSE(sentence.field()->textCursor().hasSelection());
    Rig::settle();
    EXPECT_EQ(sentence.field()->textCursor().position(), int(held.initial.size()));
    sentence.field()->selectAll();
    EXPECT_TRUE(sentence.field()->textCursor().hasSelection());

    DurationEditorSettings plain;
    plain.initial = "25";
    Rig length(plain);
    ASSERT_TRUE(length.field()->hasFocus());
    EXPECT_EQ(length.field()->textCursor().selectedText(), "25");
}
