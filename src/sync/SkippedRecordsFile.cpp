/*
 * Turns the map of skipped revisions into compact, versioned JSON and back, reading anything it
 * doesn't recognise as nothing skipped.
 */
#include "sync/SkippedRecordsFile.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace SkippedRecordsFile {

QByteArray encode(const QHash<QString, QString> &revisionByRecordName)
{
    QJsonObject revisions;
    for (auto entry = revisionByRecordName.begin(); entry != revisionByRecordName.end(); ++entry)
        revisions.insert(entry.key(), *entry);
    return QJsonDocument(QJsonObject{{QStringLiteral("formatVersion"), 1},
                                     {QStringLiteral("revisionByRecordName"), revisions}})
        .toJson(QJsonDocument::Compact);
}

QHash<QString, QString> decode(const QByteArray &bytes)
{
    // Bytes that don't parse give an empty object, whose missing version reads as 0 and fails the
    // check below.
    const QJsonObject file = QJsonDocument::fromJson(bytes).object();
    if (file.value(u"formatVersion").toInteger() != 1)
        return {};
    QHash<QString, QString> revisions;
    const QJsonObject stored = file.value(u"revisionByRecordName").toObject();
    // An entry that isn't text is dropped alone; the others survive.
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
        if (entry->isString())
            revisions.insert(entry.key(), entry->toString());
    return revisions;
}

} // namespace SkippedRecordsFile
