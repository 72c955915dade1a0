/*
 * Checks how the library's view state turns stored strings into the view mode and sort key that
 * are really used. The state keeps the raw strings, and the effective getters read them together
 * with the current section: text that names nothing, or a choice the section doesn't support,
 * gives a fallback. The tests set the section and the raw value on a fresh state and compare the
 * result. The key under which a section's manual order is kept follows from the section in the
 * same way.
 */
#include "library/view/LibraryViewState.h"

#include <QtCore/QUuid>
#include <gtest/gtest.h>

namespace {

const QUuid viewStateFolderID{u"6F1C2E9A-3B4D-4E5F-8A9B-0C1D2E3F4A5B"_qs};

} // namespace

TEST(LibraryViewState, StartsWithCardsRecentAndRecentsColumnSort)
{
    // The table's column sort has to agree with the stored sort key from the start, or the list
    // would be ordered differently from what the key says.
    const LibraryViewState state;
    EXPECT_EQ(state.section, LibrarySection(LibrarySection::Kind::all));
    EXPECT_EQ(state.viewModeRaw, u"cards"_qs);
    EXPECT_EQ(state.sortKeyRaw, u"recent"_qs);
    EXPECT_EQ(state.tableSort, LibraryViewState::tableSortFor(LibrarySortKey::recent));
    EXPECT_TRUE(state.search.isEmpty());
    EXPECT_TRUE(state.cardPreviewStampsByID.isEmpty());
}

TEST(LibraryViewState, ViewModeRawValuesMatchExactly)
{
    EXPECT_EQ(LibraryViewModes::fromRaw(u"cards"), LibraryViewMode::cards);
    EXPECT_EQ(LibraryViewModes::fromRaw(u"list"), LibraryViewMode::list);
    EXPECT_EQ(LibraryViewModes::fromRaw(u"graph"), LibraryViewMode::graph);
    // Matching is case-sensitive and has no default of its own; the fallback to cards is added by
    // effectiveViewMode().
    EXPECT_EQ(LibraryViewModes::fromRaw(u"List"), std::nullopt);
    EXPECT_EQ(LibraryViewModes::fromRaw(u""), std::nullopt);
    EXPECT_EQ(LibraryViewModes::rawValue(LibraryViewMode::graph), u"graph"_qs);
}

TEST(LibraryViewState, EffectiveViewModeFollowsTheSection)
{
    using Kind = LibrarySection::Kind;
    struct Case
    {
        LibrarySection section;
        QString raw;
        LibraryViewMode expected;
    };
    // Stacks shows cards whatever is stored. Reminders, Recently Edited and Recently Deleted have
    // no graph, but Recently Deleted does keep the list. Folders and All Notes take all three
    // modes.
    const Case cases[] = {
        {Kind::all, u"list"_qs, LibraryViewMode::list},
        {Kind::all, u"graph"_qs, LibraryViewMode::graph},
        {Kind::all, u"grid"_qs, LibraryViewMode::cards},
        {Kind::stacks, u"list"_qs, LibraryViewMode::cards},
        {Kind::stacks, u"graph"_qs, LibraryViewMode::cards},
        {Kind::reminders, u"graph"_qs, LibraryViewMode::cards},
        {Kind::recentlyEdited, u"graph"_qs, LibraryViewMode::cards},
        {Kind::recentlyDeleted, u"graph"_qs, LibraryViewMode::cards},
        {Kind::recentlyDeleted, u"list"_qs, LibraryViewMode::list},
        {LibrarySection::folder(viewStateFolderID), u"graph"_qs, LibraryViewMode::graph},
    };
    for (const Case &c : cases) {
        // The stored mode is only read, not corrected, so a user's graph choice can still apply
        // when they go back to a section that supports it.
        LibraryViewState state;
        state.section = c.section;
        state.viewModeRaw = c.raw;
        EXPECT_EQ(state.effectiveViewMode(), c.expected)
            << int(c.section.kind()) << " " << c.raw.toStdString();
    }
}

TEST(LibraryViewState, AStoredModeThatNamesNoneShowsCardsInEverySection)
{
    using Kind = LibrarySection::Kind;
    const LibrarySection sections[] = {
        Kind::all,
        Kind::favorites,
        Kind::stacks,
        Kind::reminders,
        Kind::locked,
        Kind::recentlyEdited,
        Kind::recentlyDeleted,
        Kind::archived,
        Kind::unfiled,
        LibrarySection::folder(viewStateFolderID),
    };
    // A null string, other capitals and a leading space all fail to name a mode. Nothing is
    // trimmed or lower-cased first, so " list" shows cards even where "list" would work.
    for (const QString &raw : {u"grid"_qs, QString(), u"Cards"_qs, u"GRAPH"_qs, u" list"_qs}) {
        for (const LibrarySection &section : sections) {
            LibraryViewState state;
            state.section = section;
            state.viewModeRaw = raw;
            EXPECT_EQ(state.effectiveViewMode(), LibraryViewMode::cards)
                << int(section.kind()) << " '" << raw.toStdString() << "'";
        }
    }
}

TEST(LibraryViewState, EffectiveSortKeyFallsBackWhereTheKeyDoesNotApply)
{
    using Kind = LibrarySection::Kind;
    struct Case
    {
        LibrarySection section;
        QString raw;
        LibrarySortKey expected;
    };
    const LibrarySection folder = LibrarySection::folder(viewStateFolderID);
    // Manual order holds in All Notes, Unfiled and folders, and elsewhere gives recent. Sorting by
    // folder is refused inside a folder, where every note would compare equal, and in Recently
    // Deleted. An unknown key gives recent too.
    const Case cases[] = {
        {Kind::all, u"size"_qs, LibrarySortKey::size},
        {Kind::all, u"bogus"_qs, LibrarySortKey::recent},
        {Kind::all, u"manual"_qs, LibrarySortKey::manual},
        {Kind::unfiled, u"manual"_qs, LibrarySortKey::manual},
        {folder, u"manual"_qs, LibrarySortKey::manual},
        {Kind::favorites, u"manual"_qs, LibrarySortKey::recent},
        {Kind::recentlyDeleted, u"manual"_qs, LibrarySortKey::recent},
        {Kind::all, u"folder"_qs, LibrarySortKey::folder},
        {folder, u"folder"_qs, LibrarySortKey::recent},
        {Kind::recentlyDeleted, u"folder"_qs, LibrarySortKey::recent},
    };
    for (const Case &c : cases) {
        LibraryViewState state;
        state.section = c.section;
        state.sortKeyRaw = c.raw;
        EXPECT_EQ(state.effectiveSortKey(), c.expected)
            << int(c.section.kind()) << " " << c.raw.toStdString();
    }
}

TEST(LibraryViewState, ManualOrderKeysNameTheSectionsThatKeepAnOrder)
{
    // A fresh state is on All Notes, so the first check needs no section set.
    LibraryViewState state;
    EXPECT_EQ(state.manualOrderKey(), u"__all__"_qs);
    state.section = LibrarySection::Kind::unfiled;
    EXPECT_EQ(state.manualOrderKey(), u"__unfiled__"_qs);
    state.section = LibrarySection::folder(viewStateFolderID);
    // A folder's key is its id in upper case without braces. The fixed keys are wrapped in
    // underscores, so they can't be mistaken for an id.
    EXPECT_EQ(state.manualOrderKey(), u"6F1C2E9A-3B4D-4E5F-8A9B-0C1D2E3F4A5B"_qs);
    state.section = LibrarySection::Kind::reminders;
    // No key means there is no order to keep; it matches the sections where a stored manual sort
    // gives way to recent.
    EXPECT_EQ(state.manualOrderKey(), std::nullopt);
}
