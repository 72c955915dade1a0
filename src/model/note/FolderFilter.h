#pragma once

#include "model/values/Json.h"

#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

// Which notes a list shows: all of them, the unfiled ones, or one folder's.
class FolderFilter
{
public:
    enum class Kind { all, unfiled, folder };

    static FolderFilter all() { return FolderFilter(Kind::all, {}); }
    static FolderFilter unfiled() { return FolderFilter(Kind::unfiled, {}); }
    static FolderFilter folder(const QUuid &id) { return FolderFilter(Kind::folder, id); }

    Kind kind() const { return m_kind; }
    // The folder of a `folder` filter.
    std::optional<QUuid> folderID() const;

    // A folder filter naming a folder that is not in `existingFolderIDs` becomes `all`.
    FolderFilter validated(const QSet<QUuid> &existingFolderIDs) const;

    // Whether a note with these folder memberships is shown. A note is unfiled when none of
    // its folders exists any more.
    bool includes(const QSet<QUuid> &noteFolderIDs, const QSet<QUuid> &existingFolderIDs) const;

    bool operator==(const FolderFilter &) const = default;

private:
    FolderFilter(Kind kind, const QUuid &id) : m_kind(kind), m_folderID(id) {}

    Kind m_kind = Kind::all;
    QUuid m_folderID; // null unless `folder`
};

size_t qHash(const FolderFilter &filter, size_t seed = 0);

// {"all": {}}, {"unfiled": {}} or {"folder": {"_0": id}}.
MIRVO_DECLARE_JSON(FolderFilter)
