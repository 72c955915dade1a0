/*
 * Drives one editor through 400 pseudo-random actions: typing, deleting, moving the caret,
 * formatting a range, closing an undo step, undoing and redoing. After an action that leaves
 * something to undo, one undo and one redo must restore the text exactly, and the run carries on
 * from that state. At the end the text last delivered for saving must match the view.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/values/text/TextRange.h"

#include <gtest/gtest.h>
#include <random>

// A long seeded run of mixed edits, as a user makes them: after each one, undo and redo give
// back exactly the text there was, and the view stays usable.
TEST(EditingSequenceTest, UndoThenRedoGivesBackTheSameTextAfterEveryEdit)
{
    EditorFixture f(QStringLiteral("start"));
    std::mt19937 random(20261217);
    // Gives 0 to count - 1, so callers pass length + 1: the position after the last character can
    // come up, and empty text still gives a valid range.
    const auto pick = [&random](int count) {
        return int(std::uniform_int_distribution<int>(0, count - 1)(random));
    };
    const QStringList typed{QStringLiteral("a"),           QStringLiteral("b"),
                            QStringLiteral(" "),           QString(QChar(0x2610)) + u" ",
                            QString(QChar(0x2022)) + u" ", QStringLiteral("1. ")};
    const NoteHistoryDriver history(*noteUndo(*f.view()));
    for (int step = 0; step < 400; ++step) {
        const qsizetype length = textLength(*f.view());
        switch (pick(10)) {
        case 0:
        case 1:
            f.type(typed.at(pick(typed.size())));
            break;
        case 2:
            f.key(Qt::Key_Return);
            break;
        case 3:
            f.key(Qt::Key_Backspace);
            break;
        case 4:
            f.key(Qt::Key_Delete);
            break;
        case 5:
            f.caret(pick(int(length) + 1));
            break;
        case 6: {
            // The length is drawn from what is left after the start: in a text of 10 with the
            // start at 7 it is 0 to 3, so the range ends at 10 at most.
            const qsizetype from = pick(int(length) + 1);
            setSelectedRange(*f.view(), TextRange{from, pick(int(length - from) + 1)});
            f.key(pick(2) ? Qt::Key_B : Qt::Key_I, Qt::ControlModifier);
            break;
        }
        case 7:
            endUndoStep();
            break;
        case 8:
            f.key(Qt::Key_Z, Qt::ControlModifier);
            break;
        case 9:
            f.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        }
        SCOPED_TRACE(step);
        const QString text = f.text();
        if (!history.canUndo())
            continue;
        history.undo();
        history.redo();
        ASSERT_EQ(f.text(), text);
        ASSERT_LE(selectedRange(*f.view()).end(), textLength(*f.view()));
    }
    // Longer than the typing pause, so a save still waiting is delivered.
    f.scheduler.advanceSeconds(1);
    ASSERT_FALSE(f.deliveries.isEmpty());
    EXPECT_EQ(f.deliveries.last().text, f.text());
}
