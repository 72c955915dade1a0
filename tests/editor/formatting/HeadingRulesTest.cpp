/*
 * Checks how heading levels react to deletions in a text view: two lines being joined, Backspace
 * in an empty note whose next character would be a heading, and a deletion next to reminder text.
 * headingRulesLines() builds a note with given levels and headingRulesLevel() reads one back; the
 * tests then press keys or ask HeadingRules directly. Carets are character positions in which a
 * line break counts as one, so they depend on the exact text.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/formatting/HeadingRules.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/TextScrollGuard.h"
#include "model/note/HeadingRun.h"

#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

// Lines of a note, each with its heading level (0 for body text).
void headingRulesLines(TextViewFixture &f, const QList<std::pair<QString, int>> &lines)
{
    QStringList texts;
    for (const auto &[text, level] : lines)
        texts.append(text);
    f.view->setPlainText(texts.join(u'\n'));
    qsizetype start = 0;
    for (const auto &[text, level] : lines) {
        // The line with its line break, where it has one.
        const qsizetype length = std::min(text.size() + 1, f.view->textLength() - start);
        // The last line has no break, so its length is cut to what is left. For "Title" and "body"
        // this gives min(6, 10) = 6 from position 0, then min(5, 4) = 4 from position 6.
        if (level > 0) {
            f.view->performFormattingEdit(
                TextRange{start, length}, QString(), [&f, level](QTextCharFormat &format) {
                    f.view->headingRules().applyHeadingState(format, level);
                });
        }
        start += text.size() + 1;
    }
    // Closes the set-up as a step of its own, so that the single undo in the join test takes back
    // the join and leaves the second line's heading in place.
    endUndoStep();
}

std::optional<int> headingRulesLevel(const TextViewFixture &f, qsizetype index)
{
    return f.view->headingRules().headingLevelAt(index);
}

} // namespace

TEST(HeadingRulesTest, JoiningTwoLinesGivesTheSecondTheFirstLinesHeading)
{
    struct Case
    {
        const char *name;
        int firstLevel;
        int secondLevel;
        Qt::Key key;
        qsizetype caret;
        const char *actionName;
    };
    const Case cases[] = {
        {"backspace into a heading", 1, 0, Qt::Key_Backspace, 6, "Heading 1"},
        {"forward delete into a heading", 2, 0, Qt::Key_Delete, 5, "Heading 2"},
        {"backspace into body text", 0, 3, Qt::Key_Backspace, 6, "Body Text"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextViewFixture f;
        headingRulesLines(
            f, {{QStringLiteral("Title"), c.firstLevel}, {QStringLiteral("body"), c.secondLevel}});
        // Position 6 is the start of "body" and 5 the end of "Title", so Backspace from the one
        // and Delete from the other remove the same line break.
        f.caret(c.caret);
        f.key(c.key);
        endUndoStep();
        EXPECT_EQ(f.text(), QStringLiteral("Titlebody"));
        const std::optional<int> expected =
            c.firstLevel ? std::optional(c.firstLevel) : std::nullopt;
        for (qsizetype i = 5; i < 9; ++i)
            EXPECT_EQ(headingRulesLevel(f, i), expected) << i;
        const double size =
            c.firstLevel ? HeadingRun::pointSize(c.firstLevel, 18) : f.view->baseFontSize();
        EXPECT_EQ(f.formatAt(7).fontPointSize(), size);
        EXPECT_EQ(noteHistory(*f.view).undoActionName(), QString::fromUtf8(c.actionName));
        EXPECT_EQ(f.view->selectedRange(), (TextRange{5, 0}));
        f.key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(f.text(), QStringLiteral("Title\nbody"));
        // Index 7 is the "o" of "body" once the break is back, so this shows that undo restores
        // the line's own level along with the text.
        EXPECT_EQ(headingRulesLevel(f, 7),
                  c.secondLevel ? std::optional(c.secondLevel) : std::nullopt);
    }
}

TEST(HeadingRulesTest, NoJoinRuleAfterAListLineOrAnEmptyLine)
{
    TextViewFixture f;
    headingRulesLines(f, {{QStringLiteral("• item"), 0}, {QStringLiteral("Next"), 2}});
    EXPECT_FALSE(f.view->headingRules()
                     .captureLineJoinHeading(HeadingRules::DeletionDirection::Forward)
                     .has_value());
    f.caret(6);
    EXPECT_FALSE(
        f.view->headingRules().captureLineJoinHeading(HeadingRules::DeletionDirection::Forward));
    headingRulesLines(f, {{QStringLiteral("Title"), 1}, {QString(), 0}, {QStringLiteral("x"), 0}});
    // Position 6 is the empty line, just after the break at 5. The check after this one meets the
    // same break from its other side, at the end of "Title".
    f.caret(6);
    EXPECT_FALSE(
        f.view->headingRules().captureLineJoinHeading(HeadingRules::DeletionDirection::Backward));
    f.caret(5);
    EXPECT_FALSE(
        f.view->headingRules().captureLineJoinHeading(HeadingRules::DeletionDirection::Forward));
    // A selection is deleted as it is.
    f.select(4, 2);
    EXPECT_FALSE(
        f.view->headingRules().captureLineJoinHeading(HeadingRules::DeletionDirection::Backward));
}

TEST(HeadingRulesTest, BackspaceOnAnEmptyFirstLineDropsTheHeadingTypingWouldCarry)
{
    TextViewFixture f;
    QTextCharFormat typing = f.view->typingAttributes().format();
    f.view->headingRules().applyHeadingState(typing, 1);
    f.view->typingAttributes().setSanitized(typing);
    // The note is empty, so the heading lives in the typing attributes and there is no character
    // for Backspace to remove.
    f.key(Qt::Key_Backspace);
    EXPECT_FALSE(
        TextFormats::has(f.view->typingAttributes().format(), TextAttribute::HeadingLevel));
    EXPECT_EQ(f.view->typingAttributes().format().fontPointSize(), f.view->baseFontSize());
    f.type(QStringLiteral("a"));
    EXPECT_FALSE(headingRulesLevel(f, 0));
    // Without a heading to drop Backspace goes on to the text.
    EXPECT_FALSE(f.view->headingRules().clearHeadingOnEmptyLine());
}

TEST(HeadingRulesTest, ADeletionIntoReminderTextSelectsItWholeFirstAndScrollsOnlyUnguarded)
{
    TextViewFixture f;
    QStringList lines;
    for (int i = 0; i < 40; ++i)
        lines.append(QStringLiteral("line"));
    lines.append(QStringLiteral("call mom today"));
    f.view->setPlainText(lines.join(u'\n'));
    // The last line is 14 characters long and "mom" starts 5 into it, so the anchored run goes
    // from start + 5 to start + 8.
    const qsizetype start = f.view->textLength() - 14;
    f.view->applyAttributeQuietly(TextRange{start + 5, 3}, TextAttribute::ReminderAnchor,
                                  QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000F"));
    endUndoStep();

    // Armed guard: the selection is made, the view does not move.
    f.area.verticalScrollBar()->setValue(0);
    f.view->setSelectedRangeQuietly(TextRange{start + 8, 0});
    // Reset once more after the caret was placed, so that a scroll seen below can come from the
    // key press alone.
    f.area.verticalScrollBar()->setValue(0);
    f.view->scrollGuard().setSuppressScrollToVisibleUntil(f.view->systemUptime() + 1);
    f.key(Qt::Key_Backspace);
    EXPECT_EQ(f.view->selectedRange(), (TextRange{start + 5, 3}));
    EXPECT_EQ(f.view->rememberedSelection().preserved(), (TextRange{start + 5, 3}));
    EXPECT_EQ(f.area.verticalScrollBar()->value(), 0);
    // The run is selected by now, so this second press deletes it and leaves the two spaces that
    // stood around it.
    f.key(Qt::Key_Backspace);
    EXPECT_TRUE(f.text().endsWith(QStringLiteral("call  today")));

    // Forward, unguarded: the run is selected and brought into view.
    endUndoStep();
    f.key(Qt::Key_Z, Qt::ControlModifier);
    // Moves the clock on by the second the guard was armed for; otherwise the scroll expected
    // below could still be held back.
    f.scheduler.advanceSeconds(1);
    f.view->setSelectedRangeQuietly(TextRange{start + 5, 0});
    f.area.verticalScrollBar()->setValue(0);
    f.key(Qt::Key_Delete);
    EXPECT_EQ(f.view->selectedRange(), (TextRange{start + 5, 3}));
    EXPECT_GT(f.area.verticalScrollBar()->value(), 0);
}
