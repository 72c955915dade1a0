/*
 * Checks the item that puts notes into a saved stack, both in the menu the view fills and in the
 * entries LibraryNoteActionsMenu builds. The stacks offered and the notes already in them are set
 * as plain data on the recording services, and a chosen stack shows up as a recorded call. Tests
 * that need stacks call saveStacks() before they build a menu, since SetUp() adds the three notes
 * but no stacks.
 */
#include "../window/LibraryViewFixture.h"
#include "library/view/LibraryNoteActionsMenu.h"

#include <QtGui/QAction>
#include <QtGui/QUndoStack>
#include <QtWidgets/QMenu>

namespace {

// The saved-stack submenu of the actions menu, over notes Alpha, Bravo, Charlie and the saved
// stacks the recording window manager lists.
class NoteActionsMenuStacksTest : public LibraryViewFixture
{
protected:
    void SetUp() override
    {
        LibraryViewFixture::SetUp();
        a = addNote(QStringLiteral("Alpha"));
        b = addNote(QStringLiteral("Bravo"));
        c = addNote(QStringLiteral("Charlie"));
        // Fixes the view's order as Alpha, Bravo, Charlie, which the last test relies on.
        sortByTitle();
    }

    void saveStacks()
    {
        // The three stacks include a name with an "&" and a count of zero, which must be listed
        // too.
        services->savedStacks = {{trip, QStringLiteral("Trip"), 3},
                                 {work, QStringLiteral("Work & Home"), 1},
                                 {numbered, QStringLiteral("Stack 2"), 0}};
    }

    // Gives the raw action texts, with "-" for a separator, so a doubled "&" stays doubled here.
    static QStringList texts(const QMenu &menu)
    {
        QStringList list;
        for (const QAction *action : menu.actions())
            list << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return list;
    }

    // The menu's item with that text, and the submenu it opens.
    static QMenu *submenu(const QMenu &menu, const QString &text)
    {
        // Null means either that no item has the text or that the item opens no menu.
        for (QAction *action : menu.actions()) {
            if (action->text() == text)
                return action->menu();
        }
        return nullptr;
    }

    QUuid a, b, c;
    const QUuid trip = Identifier::make();
    const QUuid work = Identifier::make();
    const QUuid numbered = Identifier::make();
};

TEST_F(NoteActionsMenuStacksTest, TheSubmenuListsEverySavedStackWithItsCountAfterTheStackItems)
{
    // Without saved stacks the item is left out under both of its titles.
    QMenu bare;
    view->fillNoteActionsMenu(bare, {a, b});
    EXPECT_FALSE(submenu(bare, QStringLiteral("Add to Stack")));
    EXPECT_FALSE(submenu(bare, QStringLiteral("Move to Stack")));

    saveStacks();
    const struct
    {
        const char *name;
        QList<QUuid> ids;
        // Only the start of the menu is compared, up to the separator after the stack item; what
        // follows may differ.
        QStringList head;
    } cases[] = {
        {"one", {a}, {"Open on Desktop", "Note Info", "Add to Stack", "-"}},
        {"two",
         {a, b},
         {"Open 2 Notes on Desktop", "Create Saved Stack…", "Open as Stack", "Add to Stack", "-"}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        QMenu menu;
        view->fillNoteActionsMenu(menu, test.ids);
        EXPECT_EQ(texts(menu).mid(0, test.head.size()), test.head);
        QMenu *stacks = submenu(menu, QStringLiteral("Add to Stack"));
        // Stops here if the submenu is missing, since the next check reads through the pointer.
        ASSERT_TRUE(stacks);
        // The "&" doubled shows as the one typed.
        EXPECT_EQ(texts(*stacks), (QStringList{"Trip (3)", "Work && Home (1)", "Stack 2 (0)"}));
    }
}

TEST_F(NoteActionsMenuStacksTest, AnyNoteInASavedStackMakesItMoveToStack)
{
    saveStacks();
    const QUuid gone = Identifier::make();
    const struct
    {
        const char *name;
        // The notes the services report as being in some saved stack, apart from the ids the menu
        // is built for.
        QSet<QUuid> inStacks;
        QList<QUuid> ids;
        const char *title;
    } cases[] = {
        {"none in a stack", {}, {a, b, c}, "Add to Stack"},
        {"one of three", {b}, {a, b, c}, "Move to Stack"},
        {"a stacked note not asked about", {c}, {a, b}, "Add to Stack"},
        // The host's ids count, stored or not.
        {"an id without a record", {gone}, {a, gone}, "Move to Stack"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // Replaced in each case, so nothing carries over from the one before.
        services->savedStackNotes = test.inStacks;
        const QList<LibraryMenuEntry> entries = LibraryNoteActionsMenu::build(
            *services, test.ids, LibrarySection(LibrarySection::Kind::all), {}, nullptr);
        // Found by its action id, because the text is what changes between the cases.
        const auto stacks =
            std::ranges::find(entries, QStringLiteral("stacks"), &LibraryMenuEntry::actionID);
        ASSERT_NE(stacks, entries.end());
        EXPECT_EQ(stacks->text, QString::fromUtf8(test.title));
    }
}

TEST_F(NoteActionsMenuStacksTest, ChoosingAStackHandsOverTheIdsAsGivenWithTheHistory)
{
    saveStacks();
    const QUuid gone = Identifier::make();
    QUndoStack history;
    // The ids are out of title order and one has no record, so any sorting or filtering would show
    // in the call.
    const QList<LibraryMenuEntry> entries = LibraryNoteActionsMenu::build(
        *services, {c, gone, a}, LibrarySection(LibrarySection::Kind::all), {}, &history);
    const auto stacks =
        std::ranges::find(entries, QStringLiteral("stacks"), &LibraryMenuEntry::actionID);
    ASSERT_NE(stacks, entries.end());
    ASSERT_EQ(stacks->submenu.size(), 3);
    // The submenu keeps the order of saveStacks(), so index 1 is the stack named "Work & Home",
    // and its action id carries the stack's id without braces.
    EXPECT_EQ(stacks->submenu[1].actionID,
              QStringLiteral("stack:") + work.toString(QUuid::WithoutBraces));

    stacks->submenu[1].perform();
    // The recorded call holds the notes as given, then the stack, and ends in "undo" because a
    // history was passed along.
    EXPECT_EQ(calls(), QStringList{call("addToSavedStack", {c, gone, a, work}) + u" undo"});

    // From the view: the window's history it was given takes the step.
    services->calls.clear();
    // Set before the menu is filled, so that the items built from the view can carry this history.
    view->setUndoStack(&history);
    QMenu menu;
    // Given as Bravo, Alpha, but handed over below as Alpha, Bravo: going through the view puts
    // the notes in its own order, unlike the direct build above.
    view->fillNoteActionsMenu(menu, {b, a});
    QMenu *offered = submenu(menu, QStringLiteral("Add to Stack"));
    ASSERT_TRUE(offered);
    // The first item is Trip, the first stack in saveStacks().
    offered->actions().first()->trigger();
    EXPECT_EQ(calls(), QStringList{call("addToSavedStack", {a, b, trip}) + u" undo"});
}

} // namespace
