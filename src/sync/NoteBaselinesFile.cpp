/*
 * Turns the note baselines and known folder identifiers into compact JSON and back. Writing
 * produces version 1 only; reading tries version 1 first and then the flat older form, whose dates
 * count from another epoch. Either reader gives up on the whole file at a value of the wrong type,
 * so a caller gets complete contents or nothing.
 */
#include "sync/NoteBaselinesFile.h"

#include "model/values/Identifier.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <cmath>

namespace {

// In seconds: a flat-form date 0.0000003 s from the current one is taken as equal to it, one
// 0.000002 s away is not.
constexpr double legacyTolerance = 5e-7;

std::optional<NoteBaselinesFile::Contents> decodeVersionOne(const QJsonObject &root)
{
    const QJsonValue version = root.value(u"formatVersion");
    const QJsonValue dates = root.value(u"modifiedAtByNoteID");
    if (!version.isDouble() || version.toDouble() != 1 || !dates.isObject())
        return std::nullopt;
    NoteBaselinesFile::Contents contents;
    const QJsonObject members = dates.toObject();
    for (auto member = members.begin(); member != members.end(); ++member) {
        // A value that is not a number refuses the file, whereas a key that is not an identifier
        // is just skipped.
        if (!member->isDouble())
            return std::nullopt;
        if (const auto id = QUuid::fromString(member.key()); !id.isNull())
            contents.baselines.insert(id, Date(member->toDouble()));
    }
    const QJsonValue folders = root.value(u"knownCloudFolderIDs");
    if (folders.isArray()) {
        for (const QJsonValue &folder : folders.toArray()) {
            // toString() gives an empty string for a value that is not a string, so the type is
            // checked as well. Unlike a bad note key, one bad folder entry refuses the file.
            const std::optional<QUuid> id = Identifier::parse(folder.toString());
            if (!folder.isString() || !id)
                return std::nullopt;
            contents.knownCloudFolderIDs.insert(*id);
        }
    } else if (!folders.isUndefined() && !folders.isNull()) {
        // A missing or null list leaves the set empty; any other type is refused.
        return std::nullopt;
    }
    return contents;
}

std::optional<NoteBaselinesFile::Contents> decodeLegacy(const QJsonObject &root,
                                                        const QHash<QUuid, Date> &current)
{
    NoteBaselinesFile::Contents contents;
    for (auto member = root.begin(); member != root.end(); ++member) {
        if (!member->isDouble())
            return std::nullopt;
        const QUuid id = QUuid::fromString(member.key());
        if (id.isNull())
            continue;
        Date date = Date::fromUnixSeconds(member->toDouble());
        // Taking over the exact local date lets later comparisons see the note as unchanged. Notes
        // without a local date keep the converted one.
        if (const auto local = current.constFind(id);
            local != current.cend() &&
            std::abs(local->secondsSinceReference() - date.secondsSinceReference()) <=
                legacyTolerance)
            date = *local;
        contents.baselines.insert(id, date);
    }
    return contents;
}

} // namespace

namespace NoteBaselinesFile {

QByteArray encode(const QHash<QUuid, Date> &baselines, const QSet<QUuid> &knownCloudFolderIDs)
{
    QJsonObject dates;
    for (auto entry = baselines.begin(); entry != baselines.end(); ++entry)
        dates.insert(Identifier::text(entry.key()), entry->secondsSinceReference());
    QJsonArray folders;
    // The array follows the set's unspecified order, so equal contents need not give equal bytes.
    for (const QUuid &id : knownCloudFolderIDs)
        folders.append(Identifier::text(id));
    const QJsonObject root{{QStringLiteral("formatVersion"), 1},
                           {QStringLiteral("modifiedAtByNoteID"), dates},
                           {QStringLiteral("knownCloudFolderIDs"), folders}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<Contents> decode(const QByteArray &bytes, const QHash<QUuid, Date> &currentModifiedAt)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    // A damaged version 1 file also fails as the flat form when "modifiedAtByNoteID" is an object,
    // because the flat form takes numbers only.
    if (auto contents = decodeVersionOne(document.object()))
        return contents;
    return decodeLegacy(document.object(), currentModifiedAt);
}

} // namespace NoteBaselinesFile
