/*
 * Exercises the text editor that opens over an idea, on a plain parent widget and without a note.
 * Text reaches it as key clicks, input method commits and pastes, and the same rules must hold for
 * these routes: line breaks become spaces and the length stops at 240 characters. An edit ends
 * once, by key or by loss of focus, and reports a kind and a trimmed text through the end
 * callback. Changes go to a second callback and, while it runs, to a sync engine that the tests
 * replace with a counter. After the end, further keys must neither change the text nor report
 * again.
 */
#include "objects/mindmap/MindMapNodeEditor.h"
#include "platform/time/ManualClock.h"
#include "store/StoreLinks.h"
#include "widgets/KeepsOwnUndo.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethodEvent>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

using End = MindMapNodeEditor::End;

// A sync engine that only counts the edits it hears of.
struct EditCountingSync final : CloudSyncLink
{
    // Can be switched off in the middle of a test, to show that the editor asks again at a later
    // change.
    bool started = true;
    QList<Date> edits;

    bool isAvailable() const override { return true; }
    bool isStarted() const override { return started; }
    bool hasPendingLocalChanges(Date) const override { return false; }
    // Keeps the time it is given, so a test can check both how often the editor reported and that
    // the time came from its clock.
    void schedulePush(Date lastLocalEditAt) override { edits.append(lastLocalEditAt); }
    void schedulePreferencesPush() override {}
    void requestPushPass() override {}
};

// An editor on a map-sized parent, recording its ends and changes.
struct NodeEditorFixture
{
    NodeEditorFixture()
    {
        map.resize(300, 200);
        editor.setGeometry(20, 20, 120, 40);
        // Both callbacks are set before any text arrives, so `ends` and `changes` cover the
        // editor's whole life.
        editor.setOnEnd([this](const End &end) { ends.append(end); });
        editor.setOnChange([this] { ++changes; });
        map.show();
        editor.setFocus();
    }

    // Enters text as an input method does, without key events. The replacement start counts from
    // the caret, so -2 with length 2 replaces the two characters before it; the defaults insert at
    // the caret.
    void commit(const QString &text, int replacementStart = 0, int replacementLength = 0)
    {
        QInputMethodEvent event;
        event.setCommitString(text, replacementStart, replacementLength);
        QCoreApplication::sendEvent(&editor, &event);
    }
    void paste(const QString &text)
    {
        // This overwrites the application's clipboard, so a test must not count on earlier
        // contents.
        QGuiApplication::clipboard()->setText(text);
        editor.paste();
    }
    // Delivers the event alone, with a reason of the test's choice; the focus itself does not
    // move.
    void loseFocus(Qt::FocusReason reason)
    {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(&editor, &out);
    }

    // Fixed at 5000, the time that reported edits must carry.
    ManualClock clock{Date(5000)};
    EditCountingSync sync;
    QList<End> ends;
    int changes = 0;
    QWidget map;
    // Declared last because it is built from the three above and must be destroyed before them. As
    // a child of `map` it would otherwise be deleted by its parent, though it is a member.
    MindMapNodeEditor editor{&map, &sync, clock};
};

} // namespace

TEST(MindMapNodeEditorTest, LineBreaksBecomeOneSpaceHoweverTheTextArrives)
{
    const struct
    {
        QString incoming;
        // A run of breaks gives one space, not one for each break: two newlines, a CR LF pair, and
        // the three Unicode separators in a row each shrink to one.
        QString text;
    } cases[] = {
        {QStringLiteral("a\n\nb"), QStringLiteral("a b")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a b")},
        {QStringLiteral("a\u2028\u2029\u0085b\rc"), QStringLiteral("a b c")},
        {QStringLiteral("plain"), QStringLiteral("plain")},
    };
    for (const auto &c : cases) {
        // A new editor for each route, so the pasted text is not added to the committed one.
        NodeEditorFixture typed;
        typed.commit(c.incoming);
        EXPECT_EQ(typed.editor.ideaText(), c.text) << c.incoming.toStdString();
        NodeEditorFixture pasted;
        pasted.paste(c.incoming);
        EXPECT_EQ(pasted.editor.ideaText(), c.text) << c.incoming.toStdString();
    }
}

TEST(MindMapNodeEditorTest, TheTextStopsAt240Characters)
{
    NodeEditorFixture f;
    // One character short of the limit: the next key must still be taken, and the ones after it
    // refused.
    f.editor.setIdeaText(QString(239, QLatin1Char('a')));
    f.editor.moveCursor(QTextCursor::End);
    QTest::keyClick(&f.editor, Qt::Key_B);
    EXPECT_EQ(f.editor.ideaText().size(), 240);
    // At 240 characters a key, a commit and a paste are tried in turn, as each takes its own way
    // into the text.
    QTest::keyClick(&f.editor, Qt::Key_C);
    f.commit(QStringLiteral("d"));
    f.paste(QStringLiteral("e"));
    EXPECT_EQ(f.editor.ideaText(), QString(239, QLatin1Char('a')) + QLatin1Char('b'));

    // Replacing a selection is judged by the length it leaves.
    QTextCursor lastTen = f.editor.textCursor();
    // Selects the last ten of 240 characters. Pasting ten leaves 230 + 10 = 240, which fits,
    // though the text is already full.
    lastTen.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 10);
    f.editor.setTextCursor(lastTen);
    f.paste(QStringLiteral("0123456789"));
    EXPECT_TRUE(f.editor.ideaText().endsWith(QStringLiteral("0123456789")));
    EXPECT_EQ(f.editor.ideaText().size(), 240);
    // So is an input method's replacement before the caret; one past the text is refused.
    f.commit(QStringLiteral("xy"), -2, 2);
    EXPECT_TRUE(f.editor.ideaText().endsWith(QStringLiteral("01234567xy")));
    // Clears the text by replacing all 240 characters before the caret with nothing. The next
    // commit then asks for a place one past the empty text.
    f.commit(QString(), -240, 240);
    f.commit(QStringLiteral("z"), 1, 0);
    EXPECT_TRUE(f.editor.ideaText().isEmpty());

    // An emoji of several code points is one character.
    const QString thumbs = QStringLiteral("\U0001F44D\U0001F3FD");
    // The emoji takes four UTF-16 units, so the result is 243 units long but 240 characters. A
    // limit on the string's size would refuse or split it.
    f.editor.setIdeaText(QString(239, QLatin1Char('a')));
    f.editor.moveCursor(QTextCursor::End);
    f.commit(thumbs);
    EXPECT_TRUE(f.editor.ideaText().endsWith(thumbs));
}

TEST(MindMapNodeEditorTest, TheEditEndsOnceWithTrimmedText)
{
    const struct
    {
        Qt::Key key;
        // Escape reports an empty text, so the draft is not handed on with a cancelled edit.
        End end;
    } cases[] = {
        {Qt::Key_Return, {End::Kind::returned, QStringLiteral("word")}},
        {Qt::Key_Enter, {End::Kind::returned, QStringLiteral("word")}},
        {Qt::Key_Tab, {End::Kind::returned, QStringLiteral("word")}},
        {Qt::Key_Backtab, {End::Kind::returned, QStringLiteral("word")}},
        {Qt::Key_Escape, {End::Kind::cancelled, QString()}},
    };
    for (const auto &c : cases) {
        NodeEditorFixture f;
        // The spaces around the word show where trimming happens: in the reported text, while the
        // editor's own text keeps them.
        f.commit(QStringLiteral("  word  "));
        QTest::keyClick(&f.editor, c.key);
        // Nothing more is reported, and no line break or tab is typed.
        QTest::keyClick(&f.editor, Qt::Key_Escape);
        QTest::keyClick(&f.editor, Qt::Key_Return);
        QTest::keyClick(&f.editor, Qt::Key_Tab);
        f.loseFocus(Qt::MouseFocusReason);
        // Stops the test on a wrong count, since the next line reads the first entry.
        ASSERT_EQ(f.ends.size(), 1) << c.key;
        EXPECT_EQ(f.ends[0], c.end) << c.key;
        EXPECT_TRUE(f.editor.hasEnded());
        EXPECT_EQ(f.editor.ideaText(), QStringLiteral("  word  ")) << c.key;
    }
}

TEST(MindMapNodeEditorTest, OnlyARealFocusChangeEndsTheEdit)
{
    const struct
    {
        Qt::FocusReason reason;
        // A popup or a change of active window takes the focus for a while only, so the edit must
        // stay open for it to come back to.
        bool ends;
    } cases[] = {
        {Qt::MouseFocusReason, true},
        {Qt::OtherFocusReason, true},
        {Qt::PopupFocusReason, false},
        {Qt::ActiveWindowFocusReason, false},
    };
    for (const auto &c : cases) {
        NodeEditorFixture f;
        // The newline turns into a space on entry and is then trimmed with the leading one,
        // leaving "idea".
        f.commit(QStringLiteral(" idea\n"));
        f.loseFocus(c.reason);
        EXPECT_EQ(f.ends.size(), c.ends ? 1 : 0) << c.reason;
        if (c.ends) {
            EXPECT_EQ(f.ends[0], (End{End::Kind::focusLost, QStringLiteral("idea")}));
        }
    }
}

TEST(MindMapNodeEditorTest, AnEmptyEditorLetsPressesThroughToTheMap)
{
    NodeEditorFixture f;
    // Lies within the editor's rectangle, which spans 20 to 140 across and 20 to 60 down.
    const QPoint inside(40, 30);
    EXPECT_EQ(f.map.childAt(inside), nullptr);
    f.commit(QStringLiteral("x"));
    // Compared with null and not with the editor, because the innermost child is returned and that
    // may be the text edit's viewport.
    EXPECT_NE(f.map.childAt(inside), nullptr);
    QTest::keyClick(&f.editor, Qt::Key_Backspace);
    EXPECT_EQ(f.map.childAt(inside), nullptr);
}

TEST(MindMapNodeEditorTest, EveryChangeIsReportedAndHeardBySyncWhileItRuns)
{
    NodeEditorFixture f;
    // Text set by the program is not an edit by the user, so it must not count as a change.
    f.editor.setIdeaText(QStringLiteral("given"));
    EXPECT_EQ(f.changes, 0);
    f.commit(QStringLiteral("a"));
    // Stopping the engine between two commits leaves one time in its list, while the change
    // callback still hears both.
    f.sync.started = false;
    f.commit(QStringLiteral("b"));
    EXPECT_EQ(f.changes, 2);
    EXPECT_EQ(f.sync.edits, QList<Date>{Date(5000)});
}

// The mark sets the editor apart as a widget with its own undo, and Ctrl+Z must then work on its
// text alone, back to the text it was given and no further.
TEST(MindMapNodeEditorTest, UndoStaysInsideTheEditor)
{
    NodeEditorFixture f;
    EXPECT_TRUE(KeepsOwnUndo::isMarked(&f.editor));
    f.editor.setIdeaText(QStringLiteral("kept"));
    f.editor.moveCursor(QTextCursor::End);
    f.commit(QStringLiteral(" more"));
    QTest::keyClick(&f.editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.editor.ideaText(), QStringLiteral("kept"));
    // The text it was given is no step of its own.
    QTest::keyClick(&f.editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.editor.ideaText(), QStringLiteral("kept"));
}

TEST(MindMapNodeEditorTest, ScrolledOutOfSightTheEditKeepsTheKeyboardUntilTheFocusMoves)
{
    NodeEditorFixture f;
    QWidget elsewhere(&f.map);
    elsewhere.setFocusPolicy(Qt::StrongFocus);
    elsewhere.show();
    f.map.activateWindow();
    // Qt sends real focus events only within an active window, and the end of this test depends on
    // one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.map));
    f.editor.setFocus();
    f.commit(QStringLiteral("draft"));

    // The rectangle lies wholly above the canvas, from -80 to -40. Hiding the editor here would
    // take its focus and so end the edit.
    f.editor.place({20, -80, 120, 40}, {0, 0, 300, 200});
    EXPECT_TRUE(f.editor.hasFocus());
    // The key must still arrive, which the final text shows: "draft" becomes "drafts".
    QTest::keyClick(&f.editor, Qt::Key_S);
    EXPECT_TRUE(f.ends.isEmpty());

    elsewhere.setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(f.ends.size(), 1);
    EXPECT_EQ(f.ends[0], (End{End::Kind::focusLost, QStringLiteral("drafts")}));
}
