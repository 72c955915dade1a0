/*
 * Checks one card of the saved stacks pane: the notes drawn in its thumbnail, the geometry of the
 * drawn pile and what the card offers to assistive technology. Tests launch the fixture with
 * closed notes, store a saved stack that refers to them by id and show the pane. They then read
 * the card from the pane's grid, or act on it through its accessibility interface and watch the
 * pane's state.
 */
#include "LibraryStacksPaneFixture.h"
#include "library/stacks/StackLibraryThumbnail.h"
#include "model/stacks/saved/SavedStackLibrary.h"

#include <QtGui/QAccessible>

class LibraryStackCardTest : public LibraryStacksPaneFixture
{};

TEST_F(LibraryStackCardTest, TheThumbnailShowsTheFirstThreeNotesThatExist)
{
    NoteRecord locked = closedNote(QString(), QStringLiteral("hidden words"));
    locked.isLocked = true;
    const NoteRecord untitled = closedNote(QString(), QStringLiteral("first line\nsecond"));
    const NoteRecord blank = closedNote(QString());
    const NoteRecord fourth = closedNote(QStringLiteral("Fourth"));
    launch({locked, untitled, blank, fourth});
    // The missing second note leaves a gap: the fourth stays out.
    savedStacks().setEntries(
        {namedEntry({locked.id, QUuid::createUuid(), untitled.id, blank.id, fourth.id},
                    QStringLiteral("Pile"))});
    showPane();

    // The stack's first three ids are the locked note, an unknown one and the untitled note, so
    // two notes remain. The locked one gives neither its words nor a title taken from them. This
    // list is a copy and serves below as the look before the colour change.
    const QList<StackThumbnailNote> notes = pane->grid()->cards().front()->thumbnail()->notes();
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[0].id, locked.id);
    EXPECT_TRUE(notes[0].isLocked);
    EXPECT_EQ(notes[0].text, (LibraryNoteTitleAndBody{QStringLiteral("Untitled"), QString()}));
    EXPECT_EQ(notes[1].text.title, u"first line");
    EXPECT_EQ(notes[1].text.body, u"first line\nsecond");

    // A new library revision redraws the notes though the same stacks stay listed.
    store->updateNote(untitled.id, false,
                      [](NoteRecord &note) { note.customColorHex = QStringLiteral("336699"); });
    pane->setInputs({.libraryRevision = 1});
    EXPECT_EQ(pane->grid()->cards().front()->thumbnail()->notes()[1].colors,
              StackThumbnailLook::colors(stored(untitled.id), false));
    EXPECT_NE(pane->grid()->cards().front()->thumbnail()->notes()[1].colors, notes[1].colors);
}

// Each step moves a card 6 to the right and 6 up, with the size unchanged. At 180 x 158 the three
// cards reach from x = 5 to 17 + 158 = 175 and from y = 4 to 16 + 138 = 154, which leaves margins
// of 5 and 4.
TEST_F(LibraryStackCardTest, CardsOfAThumbnailPileStepUpAndToTheRight)
{
    const QSizeF size(180, 158);
    EXPECT_EQ(StackLibraryThumbnail::cardRect(size, 0), QRectF(5, 16, 158, 138));
    EXPECT_EQ(StackLibraryThumbnail::cardRect(size, 1), QRectF(11, 10, 158, 138));
    EXPECT_EQ(StackLibraryThumbnail::cardRect(size, 2), QRectF(17, 4, 158, 138));
}

TEST_F(LibraryStackCardTest, ACardReadsAsOneButtonWithItsTitleCountAndActions)
{
    const NoteRecord a = closedNote(QStringLiteral("A")), b = closedNote(QStringLiteral("B"));
    launch({a, b});
    savedStacks().setEntries({namedEntry({a.id, b.id}, QStringLiteral("Trip"))});
    showPane();
    LibraryStackCard &card = *pane->grid()->cards().front();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&card);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Trip");
    EXPECT_EQ(accessible->text(QAccessible::Value), u"2 notes, Closed");
    QAccessibleActionInterface *actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    // The default press, the card's own, then those of the stack's menu.
    const QString press = QAccessibleActionInterface::pressAction();
    // The order is part of the check: index 1 is the card's own action, read again below once the
    // card is selected and the name has turned to Deselect.
    EXPECT_EQ(actions->actionNames(),
              (QStringList{press, "Select", "Open Stack", "Rename Stack", "Save Stack",
                           "Add Notes…", "Unstack Notes"}));
    actions->doAction(press);
    EXPECT_EQ(state().selection(), card.entry().id);
    EXPECT_TRUE(accessible->state().selected);
    EXPECT_EQ(actions->actionNames().at(1), u"Deselect");
    actions->doAction(press);
    EXPECT_EQ(state().selection(), card.entry().id) << "a press never deselects";
    actions->doAction(QStringLiteral("Open Stack"));
    // Opening may take some turns of the event loop, so the test waits for the stack to be live
    // before it renames it.
    EXPECT_TRUE(processEventsUntil([&] { return isStackLive(card.entry().id); }));
    actions->doAction(QStringLiteral("Rename Stack"));
    EXPECT_EQ(state().editing(), card.entry().id);
    // The draft starts from the stack's present title, so renaming begins with Trip and not with
    // an empty text.
    EXPECT_EQ(state().draft(), u"Trip");
}
