/*
 * Works out which sort key, view mode and manual order apply to the section shown. The stored raw
 * strings are only read, so a choice that one section does not support takes effect again in a
 * section that does.
 */
#include "library/view/LibraryViewState.h"

LibrarySortKey LibraryViewState::effectiveSortKey() const
{
    const LibrarySortKey stored =
        LibrarySortKeys::fromRaw(sortKeyRaw).value_or(LibrarySortKeys::defaultKey);
    // manualOrderKey decides this, so giving another section a key there also enables manual
    // sorting for it.
    if (stored == LibrarySortKey::manual && !manualOrderKey())
        return LibrarySortKey::recent;
    if (stored == LibrarySortKey::folder &&
        (section.isFolder() || section.kind() == LibrarySection::Kind::recentlyDeleted))
        return LibrarySortKey::recent;
    return stored;
}

LibraryViewMode LibraryViewState::effectiveViewMode() const
{
    using Kind = LibrarySection::Kind;
    // Checked before the stored mode, which therefore has no effect in Stacks.
    if (section.kind() == Kind::stacks)
        return LibraryViewMode::cards;
    switch (LibraryViewModes::fromRaw(viewModeRaw).value_or(LibraryViewMode::cards)) {
    case LibraryViewMode::list:
        return LibraryViewMode::list;
    case LibraryViewMode::graph:
        switch (section.kind()) {
        case Kind::reminders:
        case Kind::recentlyEdited:
        case Kind::recentlyDeleted:
            return LibraryViewMode::cards;
        default:
            return LibraryViewMode::graph;
        }
    case LibraryViewMode::cards:
        break;
    }
    return LibraryViewMode::cards;
}

std::optional<QString> LibraryViewState::manualOrderKey() const
{
    switch (section.kind()) {
    case LibrarySection::Kind::folder:
        // The id is dereferenced directly, so a folder section must carry one. Changing this text
        // would separate folders from orders kept under the old key.
        return section.folderId()->toString(QUuid::WithoutBraces).toUpper();
    case LibrarySection::Kind::all:
        return QStringLiteral("__all__");
    case LibrarySection::Kind::unfiled:
        return QStringLiteral("__unfiled__");
    default:
        return std::nullopt;
    }
}
