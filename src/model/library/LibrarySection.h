#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

struct NoteFolder;

// Which notes the library shows: one of its fixed categories, or one user folder named by the
// folder's identifier. A plain value: equal and hashed by the kind plus, for a folder, its id.
class LibrarySection
{
public:
    enum class Kind {
        all,
        favorites,
        stacks,
        reminders,
        locked,
        recentlyEdited,
        recentlyDeleted,
        archived,
        unfiled,
        folder,
    };

    // A fixed category; Kind::folder needs folder() instead.
    constexpr LibrarySection(Kind kind = Kind::all) : m_kind(kind) {}
    static LibrarySection folder(const QUuid &folderId);

    Kind kind() const { return m_kind; }
    bool isFolder() const { return m_kind == Kind::folder; }
    // The folder's identifier for a folder section, none for the categories.
    std::optional<QUuid> folderId() const;

    // The folder to show once `folderId` is removed: the one before it in menu order (pinned
    // first, then orderIndex, createdAt and identifier), or the next one when it is first; none
    // when it is the only folder or not among `folders` at all.
    static std::optional<NoteFolder> neighborFolder(const QUuid &folderId,
                                                    QList<NoteFolder> folders);

    bool operator==(const LibrarySection &other) const = default;

private:
    Kind m_kind;
    QUuid m_folderId; // null for every category
};

size_t qHash(const LibrarySection &section, size_t seed = 0) noexcept;
