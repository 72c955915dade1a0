/*
 * Checks where the cards stand, how arrow keys and clicks move the selection, and what a change of
 * selection does to the detail column and to a rename in progress. launchStacks fills the library
 * before the pane is shown; tests then act through Qt events or the pane's state and compare card
 * geometry with the selection. The last test covers notes dropped beside the cards and the row for
 * a failed save.
 */
#include "LibraryStacksPaneFixture.h"
#include "model/library/LibraryDragPayload.h"
#include "model/stacks/saved/SavedStackLibrary.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <QtGui/QUndoStack>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

// The pane's columns, the hand-laid grid, the arrow keys and selection, over the real catalogue.
class LibraryStacksPaneLayoutTest : public LibraryStacksPaneFixture
{
protected:
    // `count` library stacks of two notes each, named "Stack 01" on, and one saved stack.
    void launchStacks(int count)
    {
        // Stack i takes notes 2i and 2i + 1, so no two library stacks share a note. With a count
        // of 5 there are ten notes, and "Stack 05" holds "Note 8" and "Note 9".
        QList<NoteRecord> records;
        for (int i = 0; i < 2 * count; ++i)
            records.append(closedNote(QStringLiteral("Note %1").arg(i)));
        launch(records);
        QList<Entry> entries;
        // Numbers are padded to two digits so that sorting by name keeps the order of creation;
        // unpadded, "Stack 10" would come before "Stack 2".
        for (int i = 0; i < count; ++i)
            entries.append(namedEntry({records[2 * i].id, records[2 * i + 1].id},
                                      QStringLiteral("Stack %1").arg(i + 1, 2, 10, QChar(u'0'))));
        savedStacks().setEntries(entries);
        savedStacks().setBookmarks({namedEntry({records[0].id}, QStringLiteral("Saved"))});
    }

    // Library cards come first and the saved one last, so after launchStacks(5) index 5 is the
    // saved stack. The index must be in range.
    LibraryStackCard &cardAt(int index) { return *pane->grid()->cards().at(index); }
};

TEST_F(LibraryStacksPaneLayoutTest, CardsStandInTheColumnsTheArrowKeysCount)
{
    launchStacks(5);
    showPane(1200, 700);
    pane->setInputs({.sort = QStringLiteral("name")});
    LibraryStacksGrid &grid = *pane->grid();
    EXPECT_FALSE(pane->detailColumn()->isVisible());
    // Measured while nothing is selected; the selection below opens the detail column and narrows
    // the card area.
    const double wide = grid.cardAreaWidth();
    // The first arrow key selects the first card; its detail column takes 300 of the width.
    QTest::keyClick(&grid, Qt::Key_Right);
    EXPECT_EQ(state().selection(), cardAt(0).entry().id);
    EXPECT_TRUE(pane->detailColumn()->isVisible());
    EXPECT_EQ(pane->detailColumn()->width(), 300);
    EXPECT_EQ(grid.cardAreaWidth(), wide - 300);
    ASSERT_EQ(StackCardGrid::columnCount(grid.cardAreaWidth()), 3) << grid.cardAreaWidth();

    // Just the left edge is pinned, as y is compared with itself. Columns are 224 apart, a card of
    // 200 and a gap of 24, which puts the three cards at 22, 246 and 470.
    EXPECT_EQ(cardAt(0).geometry().topLeft(), QPoint(22, cardAt(0).y()));
    EXPECT_EQ(cardAt(1).x(), 22 + 224);
    EXPECT_EQ(cardAt(2).x(), 22 + 2 * 224);
    EXPECT_EQ(cardAt(3).x(), 22) << "the fourth card starts the next row";
    // QRect::bottom() is the last row inside the card, hence the + 1 before the gap of 24.
    EXPECT_EQ(cardAt(3).y(), cardAt(0).geometry().bottom() + 1 + 24);
    EXPECT_EQ(cardAt(5).x(), 22) << "the saved stacks start their own rows";
    EXPECT_EQ(cardAt(0).width(), 200);

    // Down from the second card lands in the same column of the next row, then in the saved
    // stacks' row, on its only card.
    QTest::keyClick(&grid, Qt::Key_Right);
    // With three columns, Down goes from index 1 to index 4.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(state().selection(), cardAt(4).entry().id);
    // The saved row has no second column, so the step ends on its last card, index 5.
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(state().selection(), cardAt(5).entry().id);
    EXPECT_TRUE(state().isSavedStack(*state().selection()));
    // The column counts from the card now selected, not from where the move began: column 0 of the
    // row above is index 3, not 4.
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(state().selection(), cardAt(3).entry().id) << "the saved stack's column";

    // The detail column goes when the selected stack is filtered out.
    pane->setInputs({.search = QStringLiteral("Stack 01"), .sort = QStringLiteral("name")});
    // "Stack 04" was selected, and the search leaves it out.
    EXPECT_FALSE(pane->detailColumn()->isVisible());
}

TEST_F(LibraryStacksPaneLayoutTest, ArrowKeysScrollTheCardIntoViewAndLeaveTextFieldsAlone)
{
    launchStacks(12);
    // Small enough that twelve stacks do not fit, so moving down has to scroll.
    showPane(560, 300);
    LibraryStacksGrid &grid = *pane->grid();
    grid.setFocus();
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(&grid, Qt::Key_Down);
    LibraryStackCard &card = *grid.card(*state().selection());
    // The visible part of the grid, mapped into the scrolled widget's coordinates so that it can
    // be compared with the card's geometry.
    const QRect shown(grid.widget()->mapFrom(grid.viewport(), QPoint(0, 0)),
                      grid.viewport()->size());
    EXPECT_GT(grid.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(shown.contains(card.geometry())) << "the smallest scroll that shows it";

    // While a text field has the keyboard, arrows are its own.
    const QUuid before = *state().selection();
    QLineEdit field(pane.get());
    field.show();
    // A field gets keyboard focus only in the active window, so the wait below depends on this.
    pane->activateWindow();
    field.setFocus();
    ASSERT_TRUE(processEventsUntil([&] { return field.hasFocus(); }));
    // Sent straight to the grid, since an ordinary key press would reach the focused field and
    // never test the grid's own check.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &down);
    EXPECT_EQ(state().selection(), before);
}

TEST_F(LibraryStacksPaneLayoutTest, APressOnEmptyGridSpaceOrANewGenerationClearsTheSelection)
{
    launchStacks(2);
    showPane();
    LibraryStacksGrid &grid = *pane->grid();
    QTest::mouseClick(&cardAt(1), Qt::LeftButton);
    EXPECT_EQ(state().selection(), cardAt(1).entry().id);
    // Between the first two cards.
    QTest::mouseClick(grid.widget(), Qt::LeftButton, {}, QPoint(22 + 200 + 12, cardAt(0).y() + 20));
    // The press was at x = 234, halfway across the gap between the first card's end at 222 and the
    // second card's start at 246.
    EXPECT_EQ(state().selection(), std::nullopt);
    EXPECT_EQ(state().keyboardTarget(), std::nullopt);

    state().selectStack(cardAt(0).entry().id);
    pane->setInputs({.deselectionGeneration = 0});
    EXPECT_TRUE(state().selection()) << "the first inputs are only taken";
    // A generation that differs from the one taken before is what clears the selection.
    pane->setInputs({.deselectionGeneration = 1});
    EXPECT_EQ(state().selection(), std::nullopt);
}

TEST_F(LibraryStacksPaneLayoutTest, SelectingAnotherStackCommitsTheRenameAsOneStep)
{
    launchStacks(2);
    showPane();
    // Copies, because the rename changes the library and these must keep the old names and ids.
    const Entry first = cardAt(0).entry(), second = cardAt(1).entry();
    state().beginRename(first);
    // Blanks and the line break around the name are removed when it is committed.
    state().setDraft(QStringLiteral("  Holiday \n"));
    state().selectStack(first.id);
    EXPECT_EQ(state().editing(), first.id) << "selecting the stack being renamed keeps it going";
    state().selectStack(second.id);
    EXPECT_EQ(state().editing(), std::nullopt);
    EXPECT_EQ(savedStacks().entryWithID(first.id)->name, u"Holiday");
    EXPECT_EQ(undo.undoText(), u"Rename Stack");

    // A blank name changes nothing and says nothing; a long one is refused with its reason.
    state().beginRename(second);
    state().setDraft(QStringLiteral("   "));
    // Clearing the selection commits a rename just as selecting another stack does.
    state().clearStackSelection();
    EXPECT_EQ(state().errorMessage(), std::nullopt);
    state().beginRename(second);
    // One character more than the 60 allowed.
    state().setDraft(QString(61, u'x'));
    state().clearStackSelection();
    EXPECT_EQ(state().errorMessage(), u"Enter a stack name with 1–60 characters.");
    EXPECT_EQ(savedStacks().entryWithID(second.id)->name, second.name);
}

TEST_F(LibraryStacksPaneLayoutTest, TwoDroppedNotesOpenThePickerAndAFailedSaveShowsItsButton)
{
    launchStacks(1);
    showPane();
    const QList<QUuid> members = cardAt(0).entry().orderedNoteIDs;
    // One note is too few for a new stack, so the drop is refused and no picker opens.
    EXPECT_FALSE(state().acceptNoteDrop({Identifier::text(members[0])}));
    EXPECT_EQ(state().picker(), std::nullopt);
    // Dropped on the card area from the library's note cards.
    QMimeData dragged;
    dragged.setText(makeLibraryDragPayload(members));
    // The column around the cards, found by its object name; it takes the drops that miss a card.
    QWidget *column = pane->findChild<QWidget *>(QStringLiteral("stacksColumn"));
    QDragEnterEvent enter(QPoint(40, 40), Qt::MoveAction, &dragged, Qt::LeftButton, {});
    QCoreApplication::sendEvent(column, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(40, 40), Qt::MoveAction, &dragged, Qt::LeftButton, {});
    QCoreApplication::sendEvent(column, &drop);
    EXPECT_TRUE(drop.isAccepted());
    ASSERT_TRUE(state().picker());
    EXPECT_EQ(state().picker()->selected, members);
    // No destination, because the notes did not land on a stack.
    EXPECT_EQ(state().picker()->destination, std::nullopt);

    EXPECT_FALSE(pane->saveErrorRow()->isVisible());
    // The row follows the library's save error directly, while the reason itself is shown after
    // its button is clicked.
    savedStacks().setSaveError(QStringLiteral("disk full"));
    EXPECT_TRUE(pane->saveErrorRow()->isVisible());
    pane->saveErrorRow()
        ->findChild<QPushButton *>(QStringLiteral("stacksSaveErrorButton"))
        ->click();
    EXPECT_EQ(state().errorMessage(), u"disk full");
    savedStacks().setSaveError(std::nullopt);
    EXPECT_FALSE(pane->saveErrorRow()->isVisible());
}
