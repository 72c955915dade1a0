/*
 * Fills menus from a fan card and checks their rows, marks and callbacks without showing them.
 * Small helpers turn a menu into a list of row texts, leave out its separators or look for a
 * painted mark. RecordedFanCard notes each callback in a list. Triggering a row only queues its
 * call, so a test has to send the posted events before it compares that list.
 */
#include "RecordedFanCard.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QKeySequence>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

NoteFolder menuFolder(const QString &name)
{
    NoteFolder folder;
    folder.id = QUuid::createUuid();
    folder.name = name;
    return folder;
}

// The rows as the menu shows them: "-" for a separator, a submenu's title followed by ">".
QStringList menuRows(const QMenu &menu)
{
    QStringList rows;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator())
            rows.append(u"-"_s);
        else if (action->menu())
            rows.append(action->text() + u'>');
        else
            rows.append(action->text());
    }
    return rows;
}

// Whether the row's mark column shows anything.
bool isMarked(const QAction &action)
{
    // Rows without a mark carry an icon too, an empty one that keeps the column's width, so a null
    // check would not tell them apart. The pixels do: one that is not fully transparent is enough.
    const QImage mark = action.icon().pixmap(12, 12).toImage();
    for (int y = 0; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x) {
            if (qAlpha(mark.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

// Without separators an index counts the rows that can be chosen. A row that opens a submenu stays
// in the list.
QList<QAction *> itemsOf(const QMenu &menu)
{
    QList<QAction *> items = menu.actions();
    items.removeIf([](const QAction *action) { return action->isSeparator(); });
    return items;
}

} // namespace

TEST(FanCardMenuTest, RowsFollowTheNoteAndTheFolderFilter)
{
    const NoteFolder ideas = menuFolder(u"Ideas"_s);
    // "Remove from" appears only when the filter names a folder that is among the card's folders.
    // A filter on an unknown folder, on all notes or on unfiled ones adds no such row.
    struct Case
    {
        const char *what;
        bool pinned;
        bool locked;
        bool sessionUnlocked;
        FolderFilter filter;
        QStringList rows;
    } cases[] = {
        {"plain note, all notes",
         false,
         false,
         false,
         FolderFilter::all(),
         {u"Open"_s, u"-"_s, u"Favorite"_s, u"Lock Note…"_s, u"Set Reminder…"_s, u"-"_s,
          u"Folders>"_s, u"-"_s, u"Delete…"_s}},
        {"favourite locked note, filtered to its folder",
         true,
         true,
         false,
         FolderFilter::folder(ideas.id),
         {u"Open"_s, u"-"_s, u"Unfavorite"_s, u"Unlock Note…"_s, u"Set Reminder…"_s, u"-"_s,
          u"Folders>"_s, u"Remove from Ideas"_s, u"-"_s, u"Delete…"_s}},
        {"unlocked for now, filtered to a deleted folder",
         false,
         true,
         true,
         FolderFilter::folder(QUuid::createUuid()),
         {u"Open"_s, u"-"_s, u"Favorite"_s, u"Lock Now"_s, u"Set Reminder…"_s, u"-"_s,
          u"Folders>"_s, u"-"_s, u"Delete…"_s}},
        {"unfiled notes",
         false,
         false,
         false,
         FolderFilter::unfiled(),
         {u"Open"_s, u"-"_s, u"Favorite"_s, u"Lock Note…"_s, u"Set Reminder…"_s, u"-"_s,
          u"Folders>"_s, u"-"_s, u"Delete…"_s}},
    };
    for (const Case &c : cases) {
        FanCardSlot::Inputs inputs;
        inputs.note.isPinned = c.pinned;
        inputs.note.isLocked = c.locked;
        inputs.note.isSessionUnlocked = c.sessionUnlocked;
        // No case files the note in Ideas, so the removal row follows from the filter and not from
        // the note's own folders.
        inputs.folders = {ideas};
        inputs.currentFolderFilter = c.filter;
        RecordedFanCard recorded(inputs);
        QMenu menu;
        recorded.card->fillActionsMenu(menu);
        EXPECT_EQ(menuRows(menu), c.rows) << c.what;
    }
}

TEST(FanCardMenuTest, EveryRowCallsItsCallbackOnceTheMenuHasClosed)
{
    const NoteFolder ideas = menuFolder(u"Ideas"_s);
    const NoteFolder work = menuFolder(u"Work"_s);
    FanCardSlot::Inputs inputs;
    inputs.folders = {ideas, work};
    // Filtering to Work adds the "Remove from Work" row, so that row is triggered too.
    inputs.currentFolderFilter = FolderFilter::folder(work.id);
    RecordedFanCard recorded(inputs);
    QMenu menu;
    recorded.card->fillActionsMenu(menu);

    for (QAction *item : itemsOf(menu)) {
        // A row with a submenu has no call of its own here; the rows inside it are triggered in
        // its place.
        if (QMenu *folders = item->menu()) {
            for (QAction *folderItem : itemsOf(*folders))
                folderItem->trigger();
        } else {
            item->trigger();
        }
    }
    // Every row has been triggered by now, so a callback run directly from a row would already be
    // in the list.
    EXPECT_TRUE(recorded.calls.isEmpty());
    QCoreApplication::sendPostedEvents();
    // Expected twice: once for Work in the folder submenu and once for "Remove from Work", which
    // goes through the same callback with the same id.
    const QString inWork = u"folder "_s + work.id.toString();
    EXPECT_EQ(recorded.calls,
              (QStringList{u"tap"_s, u"pin"_s, u"lock"_s, u"reminder"_s, u"clear"_s,
                           u"folder "_s + ideas.id.toString(), inWork, inWork, u"delete"_s}));
}

TEST(FanCardMenuTest, ARowChosenAfterTheCardIsGoneCallsNothing)
{
    FanCardSlot::Inputs inputs;
    auto recorded = std::make_unique<RecordedFanCard>(inputs);
    QMenu menu;
    recorded->card->fillActionsMenu(menu);
    // Only the card goes. The recorder stays so that its list can be read, and the menu still
    // holds the card's rows.
    recorded->card.reset();
    menu.actions().constFirst()->trigger();
    // Delivers whatever the row queued; without it the list would be empty even if the call were
    // still on its way.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(recorded->calls.isEmpty());
}

TEST(FanCardMenuTest, FolderRowsMarkTheNotesFoldersAndShowNamesAsWritten)
{
    const NoteFolder ideas = menuFolder(u"Ideas"_s);
    const NoteFolder work = menuFolder(u"Work"_s);
    const NoteFolder home = menuFolder(u"Home"_s);
    // rows includes the separator and marks does not: two of three folders gives 5 rows but 4
    // marks, the first of them for Unfiled.
    struct Case
    {
        const char *what;
        QList<NoteFolder> folders;
        QSet<QUuid> memberships;
        QStringList rows;
        QList<bool> marks;
    } cases[] = {
        {"no folders", {}, {}, {u"Unfiled"_s}, {true}},
        {"in two of three",
         {ideas, work, home},
         {ideas.id, work.id},
         {u"Unfiled"_s, u"-"_s, u"Ideas"_s, u"Work"_s, u"Home"_s},
         {false, true, true, false}},
        // A folder the fan no longer lists leaves the note filed nowhere the menu shows.
        {"in a folder not listed",
         {ideas},
         {home.id},
         {u"Unfiled"_s, u"-"_s, u"Ideas"_s},
         {false, false}},
    };
    for (const Case &c : cases) {
        FanCardSlot::Inputs inputs;
        inputs.folders = c.folders;
        inputs.note.folderIDs = c.memberships;
        RecordedFanCard recorded(inputs);
        QMenu menu;
        // Fills the folder rows straight into a menu of their own, without the actions menu around
        // them.
        recorded.card->fillFoldersMenu(menu);
        EXPECT_EQ(menuRows(menu), c.rows) << c.what;
        QList<bool> marks;
        for (const QAction *item : itemsOf(menu)) {
            marks.append(isMarked(*item));
            // Marked or not, every row keeps a mark column of the same size.
            EXPECT_EQ(item->icon().availableSizes().value(0), QSize(12, 12)) << c.what;
        }
        EXPECT_EQ(marks, c.marks) << c.what;
    }
}

TEST(FanCardMenuTest, AnAmpersandInAFolderNameIsNoShortcutKey)
{
    const NoteFolder rAndD = menuFolder(u"R&D"_s);
    FanCardSlot::Inputs inputs;
    inputs.folders = {rAndD};
    inputs.currentFolderFilter = FolderFilter::folder(rAndD.id);
    RecordedFanCard recorded(inputs);
    QMenu menu;
    recorded.card->fillActionsMenu(menu);
    // Counted without separators: Open, Favorite, Lock, Reminder, Folders at 4, Remove at 5. In
    // the submenu Unfiled is 0, so the folder is 1.
    const QAction *remove = itemsOf(menu).value(5);
    const QAction *folder = itemsOf(*itemsOf(menu).value(4)->menu()).value(1);
    for (const QAction *item : {remove, folder}) {
        ASSERT_TRUE(item);
        // In an action's text a single & makes the next letter a shortcut, here the D, and is not
        // drawn. The name's & has to be doubled to appear as written.
        EXPECT_TRUE(QKeySequence::mnemonic(item->text()).isEmpty()) << item->text().toStdString();
    }
    // iconText() is derived from the text with the shortcut marks taken out, so it gives the name
    // as the user reads it.
    EXPECT_EQ(remove->iconText(), u"Remove from R&D"_s);
    EXPECT_EQ(folder->iconText(), u"R&D"_s);
}
