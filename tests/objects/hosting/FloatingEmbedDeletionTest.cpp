/*
 * Deletes embedded notes and folders with Backspace and brings them back with undo. Both kinds go
 * through one template, which loads a record, selects it, answers the question and checks records,
 * selection, text and the name of the undo step. A last test covers a selection whose record does
 * not exist.
 */
#include "NoteTextViewDriver.h"
#include "TestObjectViews.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "objects/hosting/FloatingKind.h"

#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

// The kind has to be the one belonging to Record, since the record is loaded by type but selected
// by kind.
template<class Record>
void embedDeletionGoesAndComesBack(FloatingKind kind, const QString &actionName)
{
    HostingFixture f;
    textEditOf(*f.view).setPlainText(QStringLiteral("text"));
    auto &slot = installTestViewSlot<Record>(f.host());
    const auto embed = testRecordAt<Record>(20, 120);
    slot.reload({embed});
    // Agrees only when asked about exactly one object with an anchor. Any other question is
    // refused, and the check for empty records below then fails.
    floatingSelection(*f.view).confirmFloatingObjectDeletion = [](const auto &statuses) {
        // Asked with the embed as a possible reminder anchor.
        return statuses.size() == 1 && statuses.first().reminderAnchor.has_value();
    };
    f.host().select(kind, embed.id);
    endHostingUndoStep();
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Backspace);
    endHostingUndoStep();
    EXPECT_TRUE(slot.records().isEmpty());
    EXPECT_FALSE(slot.selectedID());
    EXPECT_EQ(noteText(*f.view), QStringLiteral("text"));
    EXPECT_EQ(f.undo().undoActionName(), actionName);
    f.undo().undo();
    ASSERT_EQ(slot.records().size(), 1);
    EXPECT_EQ(slot.records().first().id, embed.id);
}

} // namespace

TEST(FloatingEmbedDeletionTest, BackspaceRemovesANoteEmbedAsOneUndoableStep)
{
    embedDeletionGoesAndComesBack<FloatingNoteReference>(FloatingKind::noteReference,
                                                         QStringLiteral("Delete Note Embed"));
}

TEST(FloatingEmbedDeletionTest, BackspaceRemovesAFolderEmbedAsOneUndoableStep)
{
    embedDeletionGoesAndComesBack<FloatingFolderShortcut>(FloatingKind::folderShortcut,
                                                          QStringLiteral("Remove Folder Embed"));
}

TEST(FloatingEmbedDeletionTest, AStaleEmbedSelectionUsesTheKeyAndChangesNothing)
{
    HostingFixture f;
    textEditOf(*f.view).setPlainText(QStringLiteral("text"));
    auto &slot = installTestViewSlot<FloatingFolderShortcut>(f.host());
    slot.reload({testRecordAt<FloatingFolderShortcut>(20, 120)});
    // Says yes, so that a refusal cannot be what keeps the record.
    floatingSelection(*f.view).confirmFloatingObjectDeletion = [](const auto &) {
        return true;
    };
    // With the caret here, a Backspace that reached the text would leave "tex".
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_End, Qt::ControlModifier);
    // A fresh id matches no record, so the slot has a selection but nothing to delete.
    f.host().select(FloatingKind::folderShortcut, QUuid::createUuid());
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Backspace);
    EXPECT_EQ(noteText(*f.view), QStringLiteral("text"));
    EXPECT_EQ(slot.records().size(), 1);
}
