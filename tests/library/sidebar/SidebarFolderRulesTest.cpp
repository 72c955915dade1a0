/*
 * Checks the folder logic behind the sidebar: naming, selecting, reordering, renaming, dropping
 * notes, deleting and merging. Some functions compute an answer from plain values; others take the
 * host and change its store, sidebar state or shown section, which the tests then read back.
 * NoteFolder values held by a test are copies, so current data is fetched again by id after a
 * change. Creating a folder finishes on a later turn, which runs when the test calls runDue on the
 * manual scheduler.
 */
#include "SidebarTestHost.h"
#include "library/cards/FolderMergeRequest.h"
#include "library/sidebar/SidebarRowLook.h"
#include "library/sidebar/folders/SidebarFolderDeletion.h"
#include "library/sidebar/folders/SidebarFolderDrops.h"
#include "library/sidebar/folders/SidebarFolderRename.h"
#include "library/sidebar/folders/SidebarFolderRules.h"
#include "model/library/LibraryDragPayload.h"

#include <gtest/gtest.h>

namespace {

using FolderRulesKind = LibrarySection::Kind;

// Gives the names in sorted folder order rather than in the order the store lists them. The sort
// works on a local copy, so the store's own list keeps its order.
QStringList folderRulesNames(const NoteStore &store)
{
    QList<NoteFolder> folders = store.preferences().folders;
    NoteFolder::sortFoldersInPlace(folders);
    QStringList names;
    // as_const makes the loop use the const iterators, which cannot detach the implicitly shared
    // list.
    for (const NoteFolder &folder : std::as_const(folders))
        names.append(folder.name);
    return names;
}

// Builds a folder that belongs to no store. An unpinned one leaves isPinned unset instead of
// false, which the pin group test relies on to cover both forms.
NoteFolder folderRulesFolder(const QString &name, qint64 order, bool pinned = false)
{
    NoteFolder folder;
    folder.id = Identifier::make();
    folder.name = name;
    folder.orderIndex = order;
    if (pinned)
        folder.isPinned = true;
    return folder;
}

TEST(SidebarFolderRules, NextUntitledNameTakesTheFirstFreeNumber)
{
    // The bare name counts as the first choice, then 1, 2 and so on, and gaps are filled: with
    // "Untitled" and "Untitled 2" taken, the answer is "Untitled 1". Matching is case-sensitive,
    // so "untitled" does not block "Untitled".
    const struct
    {
        QStringList existing;
        QString expected;
    } cases[] = {
        {{}, "Untitled"},
        {{"Untitled", "Untitled 1"}, "Untitled 2"},
        {{"Untitled 1"}, "Untitled"},
        {{"untitled"}, "Untitled"},
        {{"Untitled", "Untitled 2"}, "Untitled 1"},
    };
    for (const auto &c : cases) {
        QList<NoteFolder> folders;
        for (const QString &name : c.existing)
            folders.append(folderRulesFolder(name, folders.size()));
        EXPECT_EQ(SidebarFolderRules::nextUntitledFolderName(folders), c.expected)
            << c.existing.join(',').toStdString();
    }
}

TEST(SidebarFolderRules, SelectingSkipsTheOpenNameFieldAndTheShownFolder)
{
    SidebarTestHost host;
    const NoteFolder a = host.addFolder("A");
    const NoteFolder b = host.addFolder("B");
    SidebarFolderRules::selectFolder(host, a.id);
    EXPECT_EQ(host.shownSection, LibrarySection::folder(a.id));

    // Setting renamingFolder is enough to block the selection: the click on B belongs to its name
    // field, so A stays shown.
    host.sidebarState().renamingFolder = b;
    SidebarFolderRules::selectFolder(host, b.id);
    EXPECT_EQ(host.shownSection, LibrarySection::folder(a.id));
}

TEST(SidebarFolderRules, DoubleClickOpensByZone)
{
    SidebarTestHost host;
    NoteFolder plain = host.addFolder("Plain");
    NoteFolder smiley = host.addFolder("Smiley");
    host.store().setFolderGlyphEmoji(smiley.id, QStringLiteral("😀"));
    // Fetched again because the copy from addFolder has no emoji, and the emoji decides which
    // picker a double click opens.
    smiley = *host.store().folderByID(smiley.id);
    SidebarState &state = host.sidebarState();

    // The zones meet at x 34: 33.9 still hits the icon and 34 already hits the name. In the icon
    // zone a folder without an emoji gets the colour popover and leaves the token alone, while one
    // with an emoji gets the picker.
    SidebarFolderRules::handleFolderRowDoubleTap(host, 33.9, plain);
    EXPECT_EQ(state.colorPickerFolder, plain);
    EXPECT_EQ(state.emojiPaletteToken, 0);

    SidebarFolderRules::handleFolderRowDoubleTap(host, 10, smiley);
    EXPECT_EQ(state.emojiPickerFolder, smiley);
    EXPECT_EQ(state.emojiPaletteToken, 1);

    SidebarFolderRules::handleFolderRowDoubleTap(host, 34, plain);
    EXPECT_EQ(state.renamingFolder, plain);
    EXPECT_EQ(state.renameText, "Plain");

    // Anywhere on the folder whose field is open: nothing.
    state.colorPickerFolder.reset();
    SidebarFolderRules::handleFolderRowDoubleTap(host, 5, plain);
    EXPECT_FALSE(state.colorPickerFolder);
    EXPECT_EQ(state.emojiPaletteToken, 1);
}

TEST(SidebarFolderRules, MoveStepsStayInsideThePinGroup)
{
    const NoteFolder p1 = folderRulesFolder("P1", 0, true);
    const NoteFolder p2 = folderRulesFolder("P2", 1, true);
    const NoteFolder u1 = folderRulesFolder("U1", 2);
    NoteFolder u2 = folderRulesFolder("U2", 3);
    u2.isPinned = false; // absent and false are one
    // Listed out of order on purpose: by pin and order index the folders run P1, P2, U1, U2, and
    // the steps must follow that sequence.
    const QList<NoteFolder> folders{u2, p2, u1, p1};
    using Anchor = std::optional<std::optional<QUuid>>;
    // An empty outer optional means no move. P1 is already at the top, and U1 moving up would
    // cross into the pinned folders; the next two are the same limits going down.
    EXPECT_EQ(SidebarFolderRules::moveStepAnchor(folders, p1.id, -1), Anchor());
    EXPECT_EQ(SidebarFolderRules::moveStepAnchor(folders, u1.id, -1), Anchor());
    EXPECT_EQ(SidebarFolderRules::moveStepAnchor(folders, u2.id, +1), Anchor());
    EXPECT_EQ(SidebarFolderRules::moveStepAnchor(folders, p2.id, +1), Anchor());
    // An id means "place before this folder", so U2 goes before U1. For P1 moving down, the place
    // is after P2, the last pinned folder. No folder of the group is left to stand before, so the
    // outer optional is set and the inner one is empty.
    EXPECT_EQ(SidebarFolderRules::moveStepAnchor(folders, u2.id, -1), Anchor(u1.id));
    EXPECT_EQ(SidebarFolderRules::moveStepAnchor(folders, p1.id, +1),
              Anchor(std::optional<QUuid>()));
    // An id that is not in the list gives no move either.
    EXPECT_EQ(SidebarFolderRules::moveStepAnchor(folders, Identifier::make(), -1), Anchor());

    SidebarTestHost host;
    host.addFolder("A");
    const NoteFolder b = host.addFolder("B");
    host.addFolder("C");
    SidebarFolderRules::moveFolderByStep(host, b.id, +1);
    EXPECT_EQ(folderRulesNames(host.store()), (QStringList{"A", "C", "B"}));
    // Two steps up from A, C, B: first A, B, C, then B, A, C.
    SidebarFolderRules::moveFolderByStep(host, b.id, -1);
    SidebarFolderRules::moveFolderByStep(host, b.id, -1);
    EXPECT_EQ(folderRulesNames(host.store()), (QStringList{"B", "A", "C"}));
}

TEST(SidebarFolderRules, InsertionLinesOnlyWhileAFolderIsDragged)
{
    SidebarState state;
    // A drop index alone draws nothing. Until draggingFolderID is set, even the row next to the
    // gap shows no line.
    state.folderDropIndex = 3;
    EXPECT_FALSE(SidebarFolderRules::showsInsertionLineBelow(state, 2, true));
    state.draggingFolderID = Identifier::make();
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(SidebarFolderRules::showsInsertionLineAbove(state, index));
    // With rows 0 to 2, index 3 is the gap after row 2. No row has that gap above it, so row 2
    // draws the line below itself, and it does so only when the last argument is true.
    EXPECT_TRUE(SidebarFolderRules::showsInsertionLineBelow(state, 2, true));
    EXPECT_FALSE(SidebarFolderRules::showsInsertionLineBelow(state, 2, false));
    state.folderDropIndex = 0;
    EXPECT_TRUE(SidebarFolderRules::showsInsertionLineAbove(state, 0));
    EXPECT_FALSE(SidebarFolderRules::showsInsertionLineAbove(state, 1));
}

TEST(SidebarFolderRename, CommitStoresTrimmedChangedNamesOnce)
{
    SidebarTestHost host;
    const NoteFolder folder = host.addFolder("Old");
    SidebarState &state = host.sidebarState();
    // The cases run in turn on one folder, so each builds on the name stored before it. The blank
    // inputs expect "Work" because they must keep the first case's result. A line break inside the
    // name becomes a space.
    const struct
    {
        QString typed;
        QString stored;
    } cases[] = {
        {"  Work  ", "Work"},
        {"   ", "Work"},
        {"", "Work"},
        {"Line\nbreak", "Line break"},
    };
    for (const auto &c : cases) {
        const NoteFolder current = *host.store().folderByID(folder.id);
        SidebarFolderRename::beginFolderRename(host, current);
        state.renameText = c.typed;
        SidebarFolderRename::commitFolderRename(host, current);
        EXPECT_FALSE(state.renamingFolder);
        EXPECT_EQ(state.renameText, "");
        EXPECT_EQ(host.store().folderByID(folder.id)->name, c.stored) << c.typed.toStdString();
    }

    // A second commit (the outside click, then the focus loss) stores nothing again.
    SidebarFolderRename::beginFolderRename(host, *host.store().folderByID(folder.id));
    state.renameText = "Once";
    SidebarFolderRename::commitFolderRename(host, folder);
    // Changes the name between the two commits so that a second write would show. The first commit
    // closed the field, so the later one must ignore "Twice" even though the text is filled in
    // again.
    host.store().renameFolder(folder.id, "Later");
    state.renameText = "Twice";
    SidebarFolderRename::commitFolderRename(host, folder);
    EXPECT_EQ(host.store().folderByID(folder.id)->name, "Later");
}

TEST(SidebarFolderRename, CancelKeepsTheNameAndOpeningAnotherStoresTheOpenOne)
{
    SidebarTestHost host;
    const NoteFolder a = host.addFolder("A");
    const NoteFolder b = host.addFolder("B");
    SidebarState &state = host.sidebarState();
    SidebarFolderRename::beginFolderRename(host, a);
    state.renameText = "Typed";
    SidebarFolderRename::cancelFolderRename(host);
    EXPECT_FALSE(state.renamingFolder);
    EXPECT_EQ(host.store().folderByID(a.id)->name, "A");

    SidebarFolderRename::beginFolderRename(host, a);
    state.renameText = "Kept";
    // Opening B's field has to commit A's text before it overwrites renameText, or "Kept" would be
    // lost.
    SidebarFolderRename::beginFolderRename(host, b);
    EXPECT_EQ(host.store().folderByID(a.id)->name, "Kept");
    EXPECT_EQ(state.renamingFolder->id, b.id);
    EXPECT_EQ(state.renameText, "B");
}

TEST(SidebarFolderRename, NewFolderStoresTheOpenRenameThenSelectsScrollsAndOpensItsField)
{
    SidebarTestHost host;
    const NoteFolder a = host.addFolder("Untitled");
    SidebarState &state = host.sidebarState();
    SidebarFolderRename::beginFolderRename(host, a);
    state.renameText = "  Work  ";
    SidebarFolderRename::createNewFolder(host);
    EXPECT_EQ(host.store().folderByID(a.id)->name, "Work");
    // The open rename is stored before the new name is chosen. That frees "Untitled" for the new
    // folder; in the other order it would have become "Untitled 1".
    EXPECT_EQ(folderRulesNames(host.store()), (QStringList{"Work", "Untitled"}));
    // The folder is in the store at once, but selecting it, scrolling to it and opening its field
    // wait for the next turn.
    EXPECT_FALSE(state.renamingFolder);
    EXPECT_EQ(host.shownSection, LibrarySection(FolderRulesKind::all));

    host.manualScheduler().runDue();
    // Relies on a new folder being added at the end of the store's list.
    const NoteFolder created = host.store().preferences().folders.last();
    EXPECT_EQ(host.shownSection, LibrarySection::folder(created.id));
    EXPECT_EQ(state.pendingScrollFolderID, created.id);
    ASSERT_TRUE(state.renamingFolder);
    EXPECT_EQ(state.renamingFolder->id, created.id);
    EXPECT_EQ(state.renameText, "Untitled");
}

TEST(SidebarFolderRename, NewFolderGoneBeforeItsTurnIsLeftAlone)
{
    SidebarTestHost host;
    SidebarFolderRename::createNewFolder(host);
    // Removes the folder while its follow-up turn is still queued. That turn has to find the
    // folder missing and leave selection and name field as they were.
    host.store().deleteFolder(host.store().preferences().folders.first().id);
    host.manualScheduler().runDue();
    EXPECT_EQ(host.shownSection, LibrarySection(FolderRulesKind::all));
    EXPECT_FALSE(host.sidebarState().renamingFolder);
}

TEST(SidebarFolderDrops, DropFilesLiveNotesOnceAndKeepTheirOtherFolders)
{
    SidebarTestHost host;
    const NoteFolder work = host.addFolder("Work");
    const NoteFolder home = host.addFolder("Home");
    const QUuid a = host.addNote("a");
    const QUuid b = host.addNote("b");
    host.store().addNotesToFolder({b}, home.id);
    const QUuid unknown = Identifier::make();
    host.sidebarState().dropTarget = LibrarySection::folder(work.id);

    // One text is a payload with several ids, the other a bare id. Together they give a, unknown,
    // b, a, b; dropping the unknown id and the repeats leaves a, b in order of first appearance.
    const QStringList texts{makeLibraryDragPayload({a, unknown, b, a}), Identifier::text(b)};
    EXPECT_EQ(SidebarFolderDrops::liveDroppedNoteIDs(texts, {a, b}), (QList<QUuid>{a, b}));
    EXPECT_TRUE(SidebarFolderDrops::dropNotesOnFolder(host, texts, work.id));
    EXPECT_EQ(host.store().noteCountInFolder(work.id), 2);
    // Note b was already in Home and stays there: a drop adds a folder to a note and does not move
    // it.
    EXPECT_EQ(host.store().noteCountInFolder(home.id), 1);
    EXPECT_FALSE(host.sidebarState().dropTarget);

    // Already filed: taken, nothing changes.
    EXPECT_TRUE(SidebarFolderDrops::dropNotesOnFolder(host, {Identifier::text(a)}, work.id));
    EXPECT_EQ(host.store().noteCountInFolder(work.id), 2);
}

TEST(SidebarFolderDrops, RefusedDropsChangeNothing)
{
    SidebarTestHost host;
    const NoteFolder work = host.addFolder("Work");
    const QUuid a = host.addNote("a");
    host.sidebarState().dropTarget = LibrarySection::folder(work.id);
    // Three ways to be refused: texts that hold no note id, a well-formed payload whose id matches
    // no note, and a real note dropped on a folder that does not exist.
    EXPECT_FALSE(SidebarFolderDrops::dropNotesOnFolder(host, {"hello", "notes:x,y"}, work.id));
    EXPECT_FALSE(SidebarFolderDrops::dropNotesOnFolder(
        host, {makeLibraryDragPayload({Identifier::make()})}, work.id));
    EXPECT_FALSE(
        SidebarFolderDrops::dropNotesOnFolder(host, {Identifier::text(a)}, Identifier::make()));
    EXPECT_EQ(host.store().noteCountInFolder(work.id), 0);
    // The highlight stays until the drag leaves.
    EXPECT_EQ(host.sidebarState().dropTarget, LibrarySection::folder(work.id));
}

TEST(SidebarFolderDrops, TargetingAndMergeTargetsMoveTheHighlight)
{
    SidebarTestHost host;
    const QUuid a = host.addFolder("A").id;
    const QUuid b = host.addFolder("B").id;
    SidebarState &state = host.sidebarState();
    SidebarFolderDrops::folderRowTargetChanged(host, true, a);
    EXPECT_EQ(state.dropTarget, LibrarySection::folder(a));
    // Leaving clears the highlight without comparing rows: A was lit and B reports the leave, yet
    // the target is empty afterwards.
    SidebarFolderDrops::folderRowTargetChanged(host, false, b);
    EXPECT_FALSE(state.dropTarget);

    // A merge target also lights the row as a drop target, so passing nullopt must clear both the
    // merge id and the highlight.
    SidebarFolderDrops::setFolderMergeTarget(host, b, 2);
    EXPECT_EQ(state.folderMergeTargetID, b);
    EXPECT_EQ(state.folderDropIndex, 2);
    EXPECT_TRUE(SidebarRowLook::isDropTarget(host, LibrarySection::folder(b)));
    SidebarFolderDrops::setFolderMergeTarget(host, std::nullopt, std::nullopt);
    EXPECT_FALSE(state.folderMergeTargetID);
    EXPECT_FALSE(state.dropTarget);
}

TEST(SidebarFolderDeletion, ConfirmedDeletionSelectsTheNeighbour)
{
    const struct
    {
        int count;
        int selected;      // -1: another section is shown
        int expectedShown; // -1: All Notes, -2: the section shown before
    } cases[] = {
        {5, 2, 1},
        {5, 0, 1},
        {1, 0, -1},
        {3, -1, -2},
    };
    for (const auto &c : cases) {
        SidebarTestHost host;
        QList<NoteFolder> folders;
        for (int i = 0; i < c.count; ++i)
            folders.append(host.addFolder(QString::number(i)));
        // When no folder is selected, folder 1 is deleted while Favorites is shown.
        const int deleted = c.selected < 0 ? 1 : c.selected;
        const QUuid note = host.addNote("kept");
        host.store().addNotesToFolder({note}, folders.at(deleted).id);
        if (c.selected >= 0)
            host.shownSection = LibrarySection::folder(folders.at(c.selected).id);
        else
            host.shownSection = LibrarySection(FolderRulesKind::favorites);
        host.folderToDelete = folders.at(deleted);

        SidebarFolderDeletion::confirmFolderDeletion(host, folders.at(deleted));
        EXPECT_FALSE(host.store().folderByID(folders.at(deleted).id));
        // Deleting a folder takes away the folder but not the notes filed in it.
        EXPECT_TRUE(host.store().noteByID(note));
        EXPECT_FALSE(host.folderToDelete);
        const LibrarySection expected =
            c.expectedShown == -1   ? LibrarySection(FolderRulesKind::all)
            : c.expectedShown == -2 ? LibrarySection(FolderRulesKind::favorites)
                                    : LibrarySection::folder(folders.at(c.expectedShown).id);
        EXPECT_EQ(host.shownSection, expected) << c.count << " " << c.selected;
    }
}

TEST(SidebarFolderDeletion, DeleteCommandAsksOnlyForFoldersWithNotes)
{
    SidebarTestHost host;
    const NoteFolder empty = host.addFolder("Empty");
    const NoteFolder full = host.addFolder("Full");
    host.store().addNotesToFolder({host.addNote("n")}, full.id);

    // The host starts on All Notes, so no folder is selected and the command has nothing to act
    // on.
    SidebarFolderDeletion::deleteSelectedFolderCommand(host);
    EXPECT_FALSE(host.folderToDelete);

    host.shownSection = LibrarySection::folder(full.id);
    SidebarFolderDeletion::deleteSelectedFolderCommand(host);
    // For a folder with notes the command just records the question in folderToDelete; the folder
    // stays until the deletion is confirmed.
    EXPECT_EQ(host.folderToDelete, full);
    EXPECT_TRUE(host.store().folderByID(full.id));

    host.folderToDelete.reset();
    host.shownSection = LibrarySection::folder(empty.id);
    SidebarFolderDeletion::deleteSelectedFolderCommand(host);
    EXPECT_FALSE(host.folderToDelete);
    // An empty folder goes at once without asking, and the selection moves on to the neighbour
    // just as after a confirmed deletion.
    EXPECT_FALSE(host.store().folderByID(empty.id));
    EXPECT_EQ(host.shownSection, LibrarySection::folder(full.id));

    // The shown section may name a folder the store does not know. The command must then neither
    // ask nor delete.
    host.shownSection = LibrarySection::folder(Identifier::make());
    SidebarFolderDeletion::deleteSelectedFolderCommand(host);
    EXPECT_FALSE(host.folderToDelete);
}

TEST(SidebarFolderDeletion, CombineMovesNotesAndTheSelection)
{
    SidebarTestHost host;
    const NoteFolder a = host.addFolder("A");
    const NoteFolder b = host.addFolder("B");
    const QUuid both = host.addNote("both");
    const QUuid onlyA = host.addNote("a");
    host.store().addNotesToFolder({both, onlyA}, a.id);
    host.store().addNotesToFolder({both}, b.id);
    // The first folder is the source, which is removed, and the second is the destination, which
    // is kept.
    const FolderMergeRequest request{a, b};
    EXPECT_EQ(SidebarFolderDeletion::combineFoldersMessage(request),
              "All notes will be kept in \u201CB\u201D. The folder \u201C"
              "A\u201D will be removed.");

    host.shownSection = LibrarySection::folder(a.id);
    SidebarFolderDeletion::performFolderMerge(host, request);
    EXPECT_EQ(host.shownSection, LibrarySection::folder(b.id));
    EXPECT_FALSE(host.store().folderByID(a.id));
    // A held two notes and B one, but "both" was in each, so B ends with 2 and not 3. That note
    // must also lose A's id without listing B twice, which leaves one folder id.
    EXPECT_EQ(host.store().noteCountInFolder(b.id), 2);
    EXPECT_EQ(host.store().noteByID(both)->folderIDs.size(), 1);

    // The source or the destination went meanwhile: nothing changes.
    const NoteFolder c = host.addFolder("C");
    SidebarFolderDeletion::performFolderMerge(host, FolderMergeRequest{a, c});
    EXPECT_EQ(host.shownSection, LibrarySection::folder(b.id));
    EXPECT_TRUE(host.store().folderByID(c.id));
    // Here the destination is the missing one. Both folders must be checked before anything is
    // removed, or B would be deleted with nowhere for its notes to go.
    SidebarFolderDeletion::performFolderMerge(host, FolderMergeRequest{b, a});
    EXPECT_EQ(host.shownSection, LibrarySection::folder(b.id));
    EXPECT_EQ(host.store().noteCountInFolder(b.id), 2);
}

TEST(SidebarFolderDeletion, ConfirmingAFolderGoneMeanwhileShowsAllNotes)
{
    SidebarTestHost host;
    const NoteFolder a = host.addFolder("A");
    host.addFolder("B");
    host.shownSection = LibrarySection::folder(a.id);
    host.folderToDelete = a;
    // Deleted straight through the store, so the shown section still names A and the question is
    // still open.
    host.store().deleteFolder(a.id);
    SidebarFolderDeletion::confirmFolderDeletion(host, a);
    // With A gone there is no position left to pick a neighbour from, so All Notes is shown even
    // though B exists. The pending question is cleared all the same.
    EXPECT_EQ(host.shownSection, LibrarySection(FolderRulesKind::all));
    EXPECT_FALSE(host.folderToDelete);
    EXPECT_EQ(folderRulesNames(host.store()), QStringList{"B"});
}

} // namespace
