/*
 * Builds folder sections, hashes sections and picks the folder that takes a removed one's place.
 */
#include "model/library/LibrarySection.h"

#include "model/note/NoteFolder.h"

#include <algorithm>

LibrarySection LibrarySection::folder(const QUuid &folderId)
{
    LibrarySection section(Kind::folder);
    section.m_folderId = folderId;
    return section;
}

std::optional<QUuid> LibrarySection::folderId() const
{
    if (!isFolder())
        return std::nullopt;
    return m_folderId;
}

std::optional<NoteFolder> LibrarySection::neighborFolder(const QUuid &folderId,
                                                         QList<NoteFolder> folders)
{
    // `folders` is taken by value, so sorting leaves the caller's list alone.
    NoteFolder::sortFoldersInPlace(folders);
    const auto found = std::ranges::find(folders, folderId, &NoteFolder::id);
    if (found == folders.end())
        return std::nullopt;
    // With A, B, C in menu order, removing B gives A and removing A gives B.
    if (found != folders.begin())
        return *std::prev(found);
    if (folders.size() >= 2)
        return folders[1];
    return std::nullopt;
}

size_t qHash(const LibrarySection &section, size_t seed) noexcept
{
    // Categories hash a null identifier, so sections that compare equal hash equally.
    return qHashMulti(seed, static_cast<int>(section.kind()), section.folderId().value_or(QUuid()));
}
