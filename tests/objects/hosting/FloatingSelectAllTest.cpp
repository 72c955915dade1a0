/*
 * Presses Ctrl+A in a text view that holds two clickers, a note reference and a folder shortcut,
 * and checks how Select All treats an object that was selected on its own. A clicker's single
 * selection is absorbed into Select All, while a folder shortcut's single selection survives
 * beside it.
 */
#include "NoteTextViewDriver.h"
#include "TestObjectViews.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "objects/hosting/FloatingKind.h"

#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

TEST(FloatingSelectAllTest, SelectAllTakesOverSingleSelectionsButAFolderEmbedKeepsItsOwn)
{
    HostingFixture f;
    textEditOf(*f.view).setPlainText(QStringLiteral("text"));
    const FloatingClicker first = testClicker(20, 20);
    const FloatingClicker second = testClicker(150, 20);
    f.slot->reload({first, second});
    auto &references = installTestViewSlot<FloatingNoteReference>(f.host());
    const auto reference = testRecordAt<FloatingNoteReference>(20, 120);
    references.reload({reference});
    auto &shortcuts = installTestViewSlot<FloatingFolderShortcut>(f.host());
    const auto shortcut = testRecordAt<FloatingFolderShortcut>(150, 120);
    shortcuts.reload({shortcut});

    // The clicker starts as the single selection, so the missing selected id below shows that
    // Select All cleared it.
    f.host().select(FloatingKind::clicker, first.id);
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(isFloatingSelectAllActive(*f.view));
    // The text is selected along with the objects: the range covers the four characters of "text".
    EXPECT_EQ(selectedRange(*f.view), (TextRange{0, 4}));
    EXPECT_FALSE(f.slot->selectedID());
    for (FloatingObjectView *view : f.host().liveViews())
        EXPECT_TRUE(view->isSelected());

    // Select All is already active here, and the shortcut is then picked singly. The next Ctrl+A
    // must keep its id in the slot while the other objects show as selected.
    f.host().select(FloatingKind::folderShortcut, shortcut.id);
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(shortcuts.selectedID(), shortcut.id);
    EXPECT_TRUE(references.view(reference.id)->isSelected());

    // A second Select All changes nothing.
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(shortcuts.selectedID(), shortcut.id);
    EXPECT_TRUE(f.viewOf(second)->isSelected());
}
