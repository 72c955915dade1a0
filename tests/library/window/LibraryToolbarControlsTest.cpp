/*
 * Pins the rules that turn a library section and its state into toolbar contents: the sort rows
 * and their texts, the view segments, the new note limit and the section's own action. They are
 * called directly as functions, with no widget or store behind them, so most checks compare a
 * given input with an expected value. The rows from sortRows or stackSortRows are what
 * checkedSortRow searches for the stored sort.
 */
#include "TestSupport.h"
#include "library/toolbar/LibraryToolbarControls.h"
#include "model/library/LibrarySection.h"

#include <gtest/gtest.h>

namespace {

using ToolbarRulesKind = LibrarySection::Kind;
namespace ToolbarRules = LibraryToolbarControls;

// Keeps the rows' order, so comparing the titles checks the order of the menu as well.
QStringList toolbarRulesTitlesOf(const QList<ToolbarRules::SortRow> &rows)
{
    QStringList titles;
    for (const ToolbarRules::SortRow &row : rows)
        titles.append(row.title);
    return titles;
}

// The id is new in each run; the expected values below depend on this being a folder, not on which
// one.
const LibrarySection toolbarRulesFolder = LibrarySection::folder(QUuid::createUuid());

} // namespace

TEST(LibraryToolbarControlsTest, OffersTheSortsEachSectionCanUse)
{
    const QStringList all{u"Recent"_qs, u"Title"_qs, u"Modified"_qs, u"Color"_qs,
                          u"Folder"_qs, u"Size"_qs,  u"Custom"_qs};
    const QStringList noCustom{u"Recent"_qs, u"Title"_qs,  u"Modified"_qs,
                               u"Color"_qs,  u"Folder"_qs, u"Size"_qs};
    struct Case
    {
        LibrarySection section;
        bool hasManualOrder;
        QStringList titles;
    };
    // The flag is what the first three sections have in common, and each ends with Custom. The
    // folder's list also lacks the Folder sort, and stacks share no row with the note sections.
    const Case cases[] = {
        {ToolbarRulesKind::all, true, all},
        {ToolbarRulesKind::unfiled, true, all},
        {toolbarRulesFolder,
         true,
         {u"Recent"_qs, u"Title"_qs, u"Modified"_qs, u"Color"_qs, u"Size"_qs, u"Custom"_qs}},
        {ToolbarRulesKind::favorites, false, noCustom},
        {ToolbarRulesKind::reminders, false, noCustom},
        {ToolbarRulesKind::locked, false, noCustom},
        {ToolbarRulesKind::archived, false, noCustom},
        // Neither Folder nor Custom, whatever order the section might keep.
        {ToolbarRulesKind::recentlyDeleted,
         true,
         {u"Recent"_qs, u"Title"_qs, u"Modified"_qs, u"Color"_qs, u"Size"_qs}},
        {ToolbarRulesKind::stacks,
         false,
         {u"Recently Used"_qs, u"Name"_qs, u"Date Created"_qs, u"Note Count"_qs}},
    };
    for (const Case &c : cases) {
        // The tables have no label column, so the number of the section's kind tells which row
        // failed.
        SCOPED_TRACE(int(c.section.kind()));
        EXPECT_EQ(toolbarRulesTitlesOf(ToolbarRules::sortRows(c.section, c.hasManualOrder)),
                  c.titles);
    }
    // The rows store the raw values.
    EXPECT_EQ(ToolbarRules::sortRows(ToolbarRulesKind::all, true).last().value, u"manual"_qs);
    // Row 2 is the one titled Date Created; what it stores is a separate, shorter value.
    EXPECT_EQ(ToolbarRules::sortRows(ToolbarRulesKind::stacks, false).at(2).value, u"created"_qs);
}

TEST(LibraryToolbarControlsTest, ChecksOnlyAStoredSortTheMenuOffers)
{
    const QList<ToolbarRules::SortRow> folderRows =
        ToolbarRules::sortRows(toolbarRulesFolder, true);
    EXPECT_EQ(ToolbarRules::checkedSortRow(folderRows, u"title"_qs), u"title"_qs);
    // A sort that other sections do offer but a folder does not: no row is checked, and no other
    // row is checked in its place.
    EXPECT_EQ(ToolbarRules::checkedSortRow(folderRows, u"folder"_qs), std::nullopt);
    // The comparison is with the stored value, case included, and not with the title shown.
    EXPECT_EQ(ToolbarRules::checkedSortRow(folderRows, u"Title"_qs), std::nullopt);

    const QList<ToolbarRules::SortRow> stackRows = ToolbarRules::stackSortRows();
    EXPECT_EQ(ToolbarRules::checkedSortRow(stackRows, u"count"_qs), u"count"_qs);
    EXPECT_EQ(ToolbarRules::checkedSortRow(stackRows, u"size"_qs), std::nullopt);
    // Title and check mark treat an unknown value differently. For "size" no stack row is checked,
    // yet the title falls back to Recently Used.
    EXPECT_EQ(ToolbarRules::stackSortTitle(u"size"_qs), u"Recently Used"_qs);
    EXPECT_EQ(ToolbarRules::stackSortTitle(QString()), u"Recently Used"_qs);
    EXPECT_EQ(ToolbarRules::stackSortTitle(u"name"_qs), u"Name"_qs);
}

TEST(LibraryToolbarControlsTest, SortMenuTextsNameTheSortInForce)
{
    // A folder that stores "folder" sorts by Recent; help and value say so.
    EXPECT_EQ(ToolbarRules::sortMenuHelp(toolbarRulesFolder, LibrarySortKey::recent),
              u"Sort notes: Recent"_qs);
    // The last argument is the sort stored for stacks. Outside the stacks section it has no
    // effect, so "name" does not show up in the answer.
    EXPECT_EQ(ToolbarRules::sortMenuValue(toolbarRulesFolder, LibrarySortKey::recent, u"name"_qs),
              u"Recent"_qs);
    EXPECT_EQ(ToolbarRules::sortMenuTitle(toolbarRulesFolder), u"Sort"_qs);
    EXPECT_TRUE(ToolbarRules::sortMenuEnabled(toolbarRulesFolder));

    EXPECT_EQ(ToolbarRules::sortMenuTitle(ToolbarRulesKind::stacks), u"Sort Stacks"_qs);
    EXPECT_EQ(ToolbarRules::sortMenuHelp(ToolbarRulesKind::stacks, LibrarySortKey::title),
              u"Sort Stacks"_qs);
    // The other way round for stacks: the note sort is passed over, and "created" gives the title.
    EXPECT_EQ(
        ToolbarRules::sortMenuValue(ToolbarRulesKind::stacks, LibrarySortKey::title, u"created"_qs),
        u"Date Created"_qs);

    // This section has a fixed order, so the menu is disabled and its help states that order, not
    // the title sort passed in.
    EXPECT_FALSE(ToolbarRules::sortMenuEnabled(ToolbarRulesKind::recentlyEdited));
    EXPECT_EQ(ToolbarRules::sortMenuHelp(ToolbarRulesKind::recentlyEdited, LibrarySortKey::title),
              u"Recently Edited is sorted by latest edit"_qs);
}

TEST(LibraryToolbarControlsTest, ViewSegmentsLeaveOutTheGraphWhereItHasNothingToShow)
{
    // Lists compare in order, so these also fix the sequence of the segments from left to right.
    const QList<LibraryViewMode> twoModes{LibraryViewMode::cards, LibraryViewMode::list};
    const QList<LibraryViewMode> threeModes{LibraryViewMode::cards, LibraryViewMode::list,
                                            LibraryViewMode::graph};
    const QString twoHelp = u"Switch between cards and list"_qs;
    const QString threeHelp = u"Switch between cards, list, and the keyword graph"_qs;
    struct Case
    {
        LibrarySection section;
        QList<LibraryViewMode> segments;
        QString help;
    };
    // Help and segments have to change together: a section without the graph must not mention it
    // in its help.
    const Case cases[] = {
        {ToolbarRulesKind::all, threeModes, threeHelp},
        {toolbarRulesFolder, threeModes, threeHelp},
        {ToolbarRulesKind::archived, threeModes, threeHelp},
        {ToolbarRulesKind::reminders, twoModes, twoHelp},
        {ToolbarRulesKind::recentlyEdited, twoModes, twoHelp},
        {ToolbarRulesKind::recentlyDeleted, twoModes, twoHelp},
        {ToolbarRulesKind::stacks, twoModes, twoHelp},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.section.kind()));
        EXPECT_EQ(ToolbarRules::viewModeSegments(c.section), c.segments);
        EXPECT_EQ(ToolbarRules::viewModeHelp(c.section), c.help);
    }
}

TEST(LibraryToolbarControlsTest, NewNoteStopsAtTheStoresLimit)
{
    EXPECT_TRUE(ToolbarRules::newNoteEnabled(0));
    // With a limit of 200, 199 notes leave room for one more and 200 leave none. The 201 below
    // shows that a count already past the limit is refused too, so testing for equality would not
    // do.
    EXPECT_TRUE(ToolbarRules::newNoteEnabled(199));
    EXPECT_FALSE(ToolbarRules::newNoteEnabled(200));
    EXPECT_FALSE(ToolbarRules::newNoteEnabled(201));
}

TEST(LibraryToolbarControlsTest, EachSectionOffersItsOwnAction)
{
    const ToolbarRules::SectionActionConditions none;
    // The flags stand for favorites, reminders and recently deleted notes, in that order. The last
    // three checks of this test show it by clearing one at a time.
    const ToolbarRules::SectionActionConditions every{true, true, true};
    struct Case
    {
        LibrarySection section;
        QString title;
        QString symbol;
        bool destructive;
        // Enabled with nothing to act on, and with everything.
        bool enabledWithNone;
        QString help;
    };
    // In this table the destructive actions are the ones disabled when there is nothing to act on;
    // opening a folder and creating a stack are enabled regardless.
    const Case cases[] = {
        {toolbarRulesFolder, u"Open on Desktop"_qs, u"macwindow.on.rectangle"_qs, false, true,
         u"Open all notes in this folder on the desktop"_qs},
        {ToolbarRulesKind::favorites, u"Remove All Favorites"_qs, u"star.slash"_qs, true, false,
         u"Unfavorite every note"_qs},
        {ToolbarRulesKind::stacks, u"Create Stack\u2026"_qs, u"plus"_qs, false, true,
         u"Create Stack\u2026"_qs},
        {ToolbarRulesKind::reminders, u"Remove All Reminders"_qs, u"trash"_qs, true, false,
         u"Remove every reminder from every note"_qs},
        {ToolbarRulesKind::recentlyDeleted, u"Empty Recently Deleted"_qs, u"trash.slash"_qs, true,
         false, u"Permanently delete every recently deleted note"_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        const auto action = ToolbarRules::sectionAction(c.section, none);
        // The optional is dereferenced below, so an absent action has to stop here. This ends the
        // whole test, not just the current row.
        ASSERT_TRUE(action);
        EXPECT_EQ(action->title, c.title);
        EXPECT_EQ(action->symbol, c.symbol);
        EXPECT_EQ(action->destructive, c.destructive);
        EXPECT_EQ(action->enabled, c.enabledWithNone);
        EXPECT_EQ(action->help, c.help);
        EXPECT_TRUE(ToolbarRules::sectionAction(c.section, every)->enabled);
    }
    // These sections have no action at all, which differs from a disabled one: the result is empty
    // even with all three conditions met.
    for (const ToolbarRulesKind kind :
         {ToolbarRulesKind::all, ToolbarRulesKind::locked, ToolbarRulesKind::recentlyEdited,
          ToolbarRulesKind::archived, ToolbarRulesKind::unfiled})
        EXPECT_EQ(ToolbarRules::sectionAction(kind, every), std::nullopt) << int(kind);

    // Each destructive action is enabled by its own condition only.
    EXPECT_FALSE(
        ToolbarRules::sectionAction(ToolbarRulesKind::favorites, {false, true, true})->enabled);
    // The other two flags are true here, so an action enabled by any condition at all would fail
    // this check.
    EXPECT_FALSE(
        ToolbarRules::sectionAction(ToolbarRulesKind::reminders, {true, false, true})->enabled);
    EXPECT_FALSE(ToolbarRules::sectionAction(ToolbarRulesKind::recentlyDeleted, {true, true, false})
                     ->enabled);
}
