#include "library/cards/CardDropHitTest.h"
#include "library/sidebar/drag/SidebarAutoScrollRules.h"
#include "library/sidebar/drag/SidebarDragRules.h"
#include "model/note/NoteFolder.h"

#include <gtest/gtest.h>

using namespace SidebarDragRules;
using SidebarAutoScrollRules::autoScrollDirection;
using SidebarAutoScrollRules::autoScrollTargetIndex;

namespace {

NoteFolder dragRulesFolder(int n, bool pinned = false)
{
    NoteFolder folder;
    folder.id = QUuid(QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QChar(u'0')));
    folder.name = QStringLiteral("F%1").arg(n);
    folder.orderIndex = n;
    if (pinned)
        folder.isPinned = true;
    return folder;
}

// Rows 30 points high from y = 0, x 10…250, one per folder in the order given.
QList<LibraryFolderFrame> dragRulesRows(const QList<NoteFolder> &folders)
{
    QList<LibraryFolderFrame> frames;
    for (int i = 0; i < folders.size(); ++i)
        frames.append({LibrarySection::folder(folders[i].id), Rect(10, 30.0 * i, 240, 30)});
    return frames;
}

const QStringList dragRulesOrder{"all",    "favorites", "stacks", "reminders",
                                 "locked", "recent",    "deleted"};

QHash<QString, Rect> dragRulesCategoryFrames()
{
    QHash<QString, Rect> frames;
    for (int i = 0; i < dragRulesOrder.size(); ++i)
        frames.insert(dragRulesOrder[i], Rect(10, 100 + 30.0 * i, 240, 30));
    return frames;
}

} // namespace

TEST(SidebarDragRules, CategoryDropTargetByMidpointsWithSlackOnThreeSides)
{
    const QHash<QString, Rect> frames = dragRulesCategoryFrames(); // 100 … 310
    struct Case
    {
        Point point;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {{100, 110}, "all"},         // above the first midpoint
        {{100, 115}, "favorites"},   // on the midpoint: strictly below wins
        {{100, 88}, "all"},          // 12 above the first row
        {{100, 87.5}, std::nullopt}, // 12.5 above
        {{-2, 150}, "stacks"},       // 12 left
        {{-2.5, 150}, std::nullopt}, // 12.5 left
        {{262, 150}, "stacks"},      // 12 right
        {{262.5, 150}, std::nullopt}, {{100, 296}, "deleted"}, // below the last midpoint: the end
        {{100, 310}, "deleted"},                               // the bottom edge itself
        {{100, 310.5}, std::nullopt},                          // no slack below
    };
    for (const Case &c : cases)
        EXPECT_EQ(categoryDropTarget(dragRulesOrder, frames, c.point), c.expected)
            << c.point.x << "," << c.point.y;

    EXPECT_EQ(categoryDropTarget(dragRulesOrder, {}, {100, 150}), std::nullopt);
    // Rows without a frame take no part: the first framed one sets the slack.
    QHash<QString, Rect> partial = frames;
    partial.remove("all");
    EXPECT_EQ(categoryDropTarget(dragRulesOrder, partial, {100, 100}), std::nullopt);
    EXPECT_EQ(categoryDropTarget(dragRulesOrder, partial, {100, 125}), "favorites");
}

TEST(SidebarDragRules, MergeTargetIsTheMiddleFortyPercentOfAnotherRow)
{
    const QList<NoteFolder> folders{dragRulesFolder(1), dragRulesFolder(2), dragRulesFolder(3)};
    QList<LibraryFolderFrame> frames = dragRulesRows(folders); // 0-30, 30-60, 60-90
    const QUuid dragged = folders[0].id;
    EXPECT_EQ(folderMergeTarget(folders, frames, dragged, {100, 39}), folders[1].id);
    EXPECT_EQ(folderMergeTarget(folders, frames, dragged, {100, 50.9}), folders[1].id);
    EXPECT_EQ(folderMergeTarget(folders, frames, dragged, {100, 38.9}), std::nullopt);
    EXPECT_EQ(folderMergeTarget(folders, frames, dragged, {100, 51}), std::nullopt);
    EXPECT_EQ(folderMergeTarget(folders, frames, dragged, {5, 45}), std::nullopt);
    // Never itself.
    EXPECT_EQ(folderMergeTarget(folders, frames, dragged, {100, 15}), std::nullopt);
    // A row of no size is skipped.
    frames[2].frame = Rect(10, 60, 240, 0);
    EXPECT_EQ(folderMergeTarget(folders, frames, dragged, {100, 60}), std::nullopt);
}

TEST(SidebarDragRules, InsertionIndexFollowsMidpointsAndTheColumn)
{
    const QList<NoteFolder> folders{dragRulesFolder(1), dragRulesFolder(2), dragRulesFolder(3)};
    const QList<LibraryFolderFrame> frames = dragRulesRows(folders);
    const std::optional<QUuid> none;
    EXPECT_EQ(folderInsertionIndex(folders, frames, none, {100, -500}), 0); // no vertical limit
    EXPECT_EQ(folderInsertionIndex(folders, frames, none, {100, 14}), 0);
    EXPECT_EQ(folderInsertionIndex(folders, frames, none, {100, 15}), 1);
    EXPECT_EQ(folderInsertionIndex(folders, frames, none, {100, 80}), 3);
    EXPECT_EQ(folderInsertionIndex(folders, frames, none, {100, 5000}), 3);
    EXPECT_EQ(folderInsertionIndex(folders, frames, none, {-2, 40}), 1);
    EXPECT_EQ(folderInsertionIndex(folders, frames, none, {-2.5, 40}), std::nullopt);
    EXPECT_EQ(folderInsertionIndex(folders, frames, none, {262.5, 40}), std::nullopt);
    EXPECT_EQ(folderInsertionIndex(folders, {}, none, {100, 40}), std::nullopt);

    // Frames listed out of order are taken top down; the index is the folder's position.
    QList<LibraryFolderFrame> shuffled{frames[2], frames[0], frames[1]};
    EXPECT_EQ(folderInsertionIndex(folders, shuffled, none, {100, 50}), 2);
    // A folder without a frame is skipped.
    const QList<LibraryFolderFrame> gap{frames[0], frames[2]};
    EXPECT_EQ(folderInsertionIndex(folders, gap, none, {100, 50}), 2);
}

TEST(SidebarDragRules, PinnedAndUnpinnedFoldersStayInTheirGroups)
{
    // [P1*, P2*, U1, U2] in 30-point rows.
    const QList<NoteFolder> folders{dragRulesFolder(1, true), dragRulesFolder(2, true),
                                    dragRulesFolder(3), dragRulesFolder(4)};
    const QList<LibraryFolderFrame> frames = dragRulesRows(folders);
    struct Case
    {
        int dragged;
        double y;
        int expected;
    };
    const Case cases[] = {
        {0, 100, 2}, // pinned released among the unpinned: end of the pinned group
        {0, 10, 0},  {1, 20, 1},
        {2, 10, 2}, // unpinned released among the pinned: right after them
        {3, 50, 2},  {3, 100, 3},
        {2, 200, 4},
    };
    for (const Case &c : cases)
        EXPECT_EQ(folderInsertionIndex(folders, frames, folders[c.dragged].id, {100, c.y}),
                  c.expected)
            << "folder " << c.dragged << " at " << c.y;
    // A dragged folder not in the list leaves the raw index.
    EXPECT_EQ(folderInsertionIndex(folders, frames, dragRulesFolder(9).id, {100, 10}), 0);

    EXPECT_EQ(folderBeforeIndex(folders, 2), folders[2].id);
    EXPECT_EQ(folderBeforeIndex(folders, 4), std::nullopt);
}

TEST(SidebarAutoScrollRules, DirectionAtTheEdgesWithinFortyPointsBeside)
{
    const Rect list(0, 100, 280, 400); // 100 … 500
    struct Case
    {
        Point point;
        int expected;
    };
    const Case cases[] = {
        {{100, 126}, -1},  {{100, 126.5}, 0}, {{100, 20}, -1},  {{100, 474}, 1},
        {{100, 473.5}, 0}, {{100, 900}, 1},   {{-40, 110}, -1}, {{-40.5, 110}, 0},
        {{320, 490}, 1},   {{320.5, 490}, 0}, {{100, 300}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(autoScrollDirection(c.point, list, 26), c.expected)
            << c.point.x << "," << c.point.y;
    EXPECT_EQ(autoScrollDirection({100, 100}, Rect(), 26), 0);
    EXPECT_EQ(autoScrollDirection({0, 0}, Rect(0, 0, 280, 0), 26), 0);
}

TEST(SidebarAutoScrollRules, TargetIsTheRowBeyondTheFullyVisibleOnes)
{
    const Rect list(0, 100, 280, 100); // 100 … 200
    auto row = [](double top) {
        return std::optional(Rect(0, top, 280, 30));
    };
    // Rows at 71 (partly above), 99 (1 point over: visible), 130, 170 (1 over: visible), 200.
    const QList<std::optional<Rect>> frames{row(71), row(99), row(130), row(171), row(200)};
    EXPECT_EQ(autoScrollTargetIndex(-1, frames, list), 0);
    EXPECT_EQ(autoScrollTargetIndex(1, frames, list), 4);
    EXPECT_EQ(autoScrollTargetIndex(0, frames, list), std::nullopt);
    EXPECT_EQ(autoScrollTargetIndex(1, frames, Rect(0, 100, 280, 0)), std::nullopt);

    // At either end nothing is left to bring in.
    const QList<std::optional<Rect>> ends{row(100), row(130), row(160)};
    EXPECT_EQ(autoScrollTargetIndex(-1, ends, list), std::nullopt);
    EXPECT_EQ(autoScrollTargetIndex(1, ends, Rect(0, 100, 280, 100)), std::nullopt);
    // Rows without a frame are never visible, but keep their place in the list.
    const QList<std::optional<Rect>> holes{std::nullopt, row(130), std::nullopt};
    EXPECT_EQ(autoScrollTargetIndex(-1, holes, list), 0);
    EXPECT_EQ(autoScrollTargetIndex(1, holes, list), 2);
    EXPECT_EQ(autoScrollTargetIndex(1, {std::nullopt, row(300)}, list), std::nullopt);
}
