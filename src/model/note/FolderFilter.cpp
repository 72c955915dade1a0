/*
 * Decides which notes a list shows and converts that choice to and from JSON and a hash value. The
 * kind drives every decision, and the folder identifier counts only for a folder filter. Testing a
 * note does not check that the filter's own folder still exists, so a filter that may be outdated
 * goes through validation first.
 */
#include "model/note/FolderFilter.h"

#include "model/values/JsonTry.h"

#include <QtCore/QHashFunctions>

std::optional<QUuid> FolderFilter::folderID() const
{
    if (m_kind != Kind::folder)
        return std::nullopt;
    return m_folderID;
}

FolderFilter FolderFilter::validated(const QSet<QUuid> &existingFolderIDs) const
{
    if (m_kind == Kind::folder && !existingFolderIDs.contains(m_folderID))
        return all();
    return *this;
}

bool FolderFilter::includes(const QSet<QUuid> &noteFolderIDs,
                            const QSet<QUuid> &existingFolderIDs) const
{
    switch (m_kind) {
    case Kind::all:
        return true;
    case Kind::unfiled:
        // Memberships in deleted folders do not count: a note whose only folder is gone is
        // unfiled, as is a note with no folders.
        return !noteFolderIDs.intersects(existingFolderIDs);
    case Kind::folder:
        // Only the note's own memberships are asked, so a note still carrying a deleted folder's
        // identifier matches here.
        return noteFolderIDs.contains(m_folderID);
    }
    return false;
}

size_t qHash(const FolderFilter &filter, size_t seed)
{
    // The numbers 0, 1 and 2 keep the kinds apart. The identifier is mixed in for folders only;
    // the other kinds hold a null one, so equal filters hash alike.
    switch (filter.kind()) {
    case FolderFilter::Kind::all:
        return qHashMulti(seed, 0);
    case FolderFilter::Kind::unfiled:
        return qHashMulti(seed, 1);
    case FolderFilter::Kind::folder:
        return qHashMulti(seed, 2, *filter.folderID());
    }
    return seed;
}

JsonResult<FolderFilter> Json<FolderFilter>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    const bool hasAll = reader->contains("all");
    const bool hasUnfiled = reader->contains("unfiled");
    const bool hasFolder = reader->contains("folder");
    // Only these three keys are counted and others are ignored. An empty object gives 0 and "all"
    // beside "unfiled" gives 2; both are refused.
    if (int(hasAll) + int(hasUnfiled) + int(hasFolder) != 1)
        return jsonFailure(QStringLiteral("Invalid number of keys found, expected one."));
    if (hasFolder) {
        MIRVO_TRY(payload, reader->required<QJsonObject>("folder"));
        auto id = JsonObjectReader(*payload).required<QUuid>("_0");
        if (!id)
            return std::unexpected(id.error().under(QStringLiteral("folder")));
        return FolderFilter::folder(*id);
    }
    const char *key = hasAll ? "all" : "unfiled";
    // The payload's content is not used, but it must still read as an object.
    if (auto payload = reader->required<QJsonObject>(key); !payload)
        return std::unexpected(payload.error());
    return hasAll ? FolderFilter::all() : FolderFilter::unfiled();
}

QJsonValue Json<FolderFilter>::write(const FolderFilter &filter)
{
    switch (filter.kind()) {
    case FolderFilter::Kind::all:
        return QJsonObject{{QStringLiteral("all"), QJsonObject()}};
    case FolderFilter::Kind::unfiled:
        return QJsonObject{{QStringLiteral("unfiled"), QJsonObject()}};
    case FolderFilter::Kind::folder:
        return QJsonObject{
            {QStringLiteral("folder"),
             QJsonObject{{QStringLiteral("_0"), Json<QUuid>::write(*filter.folderID())}}}};
    }
    return QJsonObject();
}
