/*
 * Runs the divider hosting against a real note text view set up by DividerFixture. An operation on
 * the hosting changes its list of records, and the tests follow that change into the views, the
 * stored list, the selection, the text layout and the undo history. Tests that read an action name
 * after an operation call endStep() first, so that the change is a finished step. Views are looked
 * up by record id, since deleting a divider removes its view and undo brings one back.
 */
#include "DividerFixture.h"
#include "NoteTextViewDriver.h"
#include "editor/floating/FloatingObjectDeletionConfirmation.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/layout/TextFlow.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewFlow.h"
#include "objects/hosting/FloatingContentBand.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

using DividerHostingTest = DividerFixture;

TEST_F(DividerHostingTest, InsertShowsTheViewAndIsOneNamedStep)
{
    FloatingDividerView *view = insert(divider(80));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->parentWidget(), textEditOf(*textView).viewport());
    // The view's frame must be the one computed from the record, and the list handed to storage
    // the one the hosting holds.
    EXPECT_EQ(view->frame(), hosting->floatingDividerFrame(hosting->records()[0]));
    EXPECT_EQ(stored, hosting->records());
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Insert Divider"));

    // An equal list registers nothing.
    hosting->apply(hosting->records(), QStringLiteral("Again"));
    EXPECT_EQ(history().stepCount(), 1);
}

TEST_F(DividerHostingTest, ResizeOrLockToTooNarrowStores40)
{
    // divider() takes y, x and width; without a width the divider resizes with the text.
    const FloatingDivider fixed = divider(80, 40, 200);
    const FloatingDivider automatic = divider(160);
    insert(fixed);
    insert(automatic);

    // The requested 25 is below the minimum, so 40 is stored, while x is taken as given.
    hosting->resizeFloatingDivider(fixed.id, 50, 25);
    endStep();
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Resize Divider"));
    EXPECT_EQ(hosting->records()[0].widthPoints, 40);
    EXPECT_EQ(hosting->records()[0].x, 50);

    // Resizing an auto-resize divider changes nothing and adds no step.
    const int steps = history().stepCount();
    hosting->resizeFloatingDivider(automatic.id, 50, 120);
    EXPECT_EQ(history().stepCount(), steps);
    EXPECT_FALSE(hosting->records()[1].widthPoints);

    // Turning auto resize off fixes the divider at the width passed in, here again raised from 25
    // to 40.
    hosting->toggleFloatingDividerAutoResize(automatic.id, 25);
    endStep();
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Lock Divider Width"));
    EXPECT_EQ(hosting->records()[1].widthPoints, 40);
    // The view changes at once.
    EXPECT_EQ(hosting->view(automatic.id)->frame().width(), 40);

    // Turning it on again removes the stored width, and the view goes back to the full text span.
    hosting->toggleFloatingDividerAutoResize(automatic.id, 40);
    endStep();
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Auto-Resize Divider"));
    EXPECT_FALSE(hosting->records()[1].widthPoints);
    EXPECT_EQ(hosting->view(automatic.id)->frame().width(),
              hosting->textSpan().maxX - hosting->textSpan().minX);
}

TEST_F(DividerHostingTest, UndoOfAMoveRestoresTheWholeListUnderOneName)
{
    const FloatingDivider record = divider(80);
    insert(record);
    // The lists are copied before and after the move, so undo and redo are compared as whole lists
    // and not just by the moved y.
    const QList<FloatingDivider> before = hosting->records();
    hosting->moveFloatingDivider(record.id, std::nullopt, 150);
    endStep();
    const QList<FloatingDivider> after = hosting->records();
    EXPECT_EQ(after[0].y, 150);
    EXPECT_FALSE(after[0].x);

    history().undo();
    EXPECT_EQ(hosting->records(), before);
    EXPECT_EQ(stored, before);
    EXPECT_EQ(hosting->view(record.id)->frame().y(), 80);
    EXPECT_EQ(history().redoActionName(), QStringLiteral("Move Divider"));
    history().redo();
    EXPECT_EQ(hosting->records(), after);
    EXPECT_EQ(hosting->view(record.id)->frame().y(), 150);
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Move Divider"));
}

TEST_F(DividerHostingTest, OperationsOnAnUnknownIdDoNothing)
{
    insert(divider(80));
    const int steps = history().stepCount();
    // A fresh UUID matches no record, so each operation has to give up before it registers
    // anything.
    const QUuid unknown = QUuid::createUuid();
    hosting->moveFloatingDivider(unknown, 1, 2);
    hosting->resizeFloatingDivider(unknown, 1, 200);
    hosting->toggleFloatingDividerAutoResize(unknown, 200);
    hosting->deleteFloatingDivider(unknown);
    EXPECT_EQ(history().stepCount(), steps);
}

TEST_F(DividerHostingTest, DeletingTheSelectedDividerClearsItAndUndoShowsItAtOnce)
{
    const FloatingDivider record = divider(80);
    insert(record);
    hosting->selectFloatingDivider(record.id);
    EXPECT_TRUE(hosting->view(record.id)->isSelected());
    hosting->deleteFloatingDivider(record.id);
    endStep();
    EXPECT_TRUE(hosting->records().isEmpty());
    EXPECT_EQ(hosting->view(record.id), nullptr);
    // The selection must not go on naming a divider that no longer exists.
    EXPECT_EQ(hosting->selectedID(), std::nullopt);
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Delete Divider"));

    history().undo();
    // The view has to be looked up anew because the earlier one went with the deletion. No events
    // are processed in between: undo itself must show it.
    FloatingDividerView *back = hosting->view(record.id);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
}

TEST_F(DividerHostingTest, DeletionAsksAboutTheDividersReminderAndCancelKeepsIt)
{
    const FloatingDivider record = divider(80);
    insert(record);
    QList<FloatingObjectDeletionAttachmentStatus> asked;
    // The callback receives the attachment status of what is about to go, and returning false
    // cancels the deletion. Record, view and step count must then be as before.
    floatingSelection(*textView).confirmFloatingObjectDeletion = [&](const auto &statuses) {
        asked = statuses;
        return false;
    };
    const int steps = history().stepCount();
    hosting->deleteFloatingDivider(record.id);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].reminderAnchor,
              (ReminderAnchor{ReminderAnchor::Kind::floatingDivider, record.id, {}}));
    EXPECT_FALSE(asked[0].hasFootnote);
    EXPECT_EQ(hosting->records().size(), 1);
    EXPECT_NE(hosting->view(record.id), nullptr);
    EXPECT_EQ(history().stepCount(), steps);
}

TEST_F(DividerHostingTest, SelectingFocusesTheViewAndNilKeepsTheMultiSelection)
{
    const FloatingDivider first = divider(80);
    const FloatingDivider second = divider(160);
    insert(first);
    insert(second);
    // A widget reports focus only while its window is active, so the hasFocus() check below
    // depends on this.
    QApplication::setActiveWindow(&area);
    hosting->selectFloatingDivider(first.id);
    EXPECT_TRUE(hosting->view(first.id)->hasFocus());
    EXPECT_FALSE(hosting->view(second.id)->isSelected());

    // These ids belong to no divider. Clearing the divider selection must leave them alone and
    // still deselect the first divider.
    const QSet<QUuid> others{QUuid::createUuid(), QUuid::createUuid()};
    floatingSelection(*textView).setFloatingMultiSelectedIDs(others);
    hosting->selectFloatingDivider(std::nullopt);
    EXPECT_EQ(floatingMultiSelectedIDs(*textView), others);
    EXPECT_FALSE(hosting->view(first.id)->isSelected());

    // Selecting again ends the multi-selection.
    hosting->selectFloatingDivider(second.id);
    EXPECT_TRUE(floatingMultiSelectedIDs(*textView).isEmpty());
    EXPECT_TRUE(hosting->view(second.id)->isSelected());
}

TEST_F(DividerHostingTest, TextUnderTheRuleMovesBelowItAndBackWhenItGoes)
{
    textEditOf(*textView).setPlainText(QStringLiteral("first line\nsecond line\nthird line"));
    // Blocks are numbered from 0, so 1 is the second line.
    const QTextBlock second = textEditOf(*textView).document()->findBlockByNumber(1);
    const double secondTop =
        textEditOf(*textView).document()->documentLayout()->blockBoundingRect(second).top();
    // The rule (the view's middle) runs through the second line.
    const FloatingDivider record = divider(secondTop - 22 + 4);
    insert(record);
    // The rectangle is copied before the divider is deleted, as its view is gone afterwards. It
    // starts 20 below the frame's top, and the frame is at secondTop - 18, so it covers secondTop
    // + 2 to secondTop + 10.
    const Rect rule = DividerGeometry::wrapRect(hosting->view(record.id)->frame());
    QTextCursor cursor(second);
    // The line may not merely shift a little: its top has to clear the lower edge of the rule.
    EXPECT_GE(textEditOf(*textView).cursorRect(cursor).top(), rule.maxY());
    EXPECT_FALSE(textFlow(*textView).exclusionBands().isEmpty());

    hosting->deleteFloatingDivider(record.id);
    EXPECT_TRUE(textFlow(*textView).exclusionBands().isEmpty());
    // With the band gone the line returns to secondTop, which is 2 above the old upper edge of the
    // rule.
    EXPECT_LT(textEditOf(*textView).cursorRect(QTextCursor(second)).top(), rule.minY());
}

TEST_F(DividerHostingTest, AutoResizeDividersFollowTheNotesWidthAndFixedOnesStayInside)
{
    const FloatingDivider automatic = divider(60);
    // This divider ends at 200 + 100 = 300, beyond the width of 220 that the area is given below.
    const FloatingDivider fixed = divider(160, 200, 100);
    insert(automatic);
    insert(fixed);
    area.resize(220, 400);
    // The new size reaches the layout through events, so the span is read after they have run.
    QCoreApplication::processEvents();
    const DividerGeometry::Span span = hosting->textSpan();
    EXPECT_EQ(hosting->view(automatic.id)->frame().width(), span.maxX - span.minX);
    // Pushed left to stay inside, its record untouched.
    EXPECT_EQ(hosting->view(fixed.id)->frame().maxX(), span.maxX);
    EXPECT_EQ(hosting->records()[1].x, 200);
}
