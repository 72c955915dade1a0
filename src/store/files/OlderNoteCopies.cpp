/*
 * Swaps one note's record inside an existing notes file by editing its JSON tree. The notes are
 * not decoded into records, so the other notes and the envelope's other members pass through as
 * they are. Every return before the final write leaves the file untouched, and a file without the
 * note is not rewritten.
 */
#include "store/files/OlderNoteCopies.h"

#include "model/values/Json.h"
#include "store/files/NotesFile.h"
#include "store/files/StoreFiles.h"

#include <QtCore/QJsonArray>

namespace OlderNoteCopies {
namespace {

// Replaces the records of `id` in place; says whether there was one.
bool replaceIn(QJsonArray &records, const QUuid &id, const QJsonObject &record)
{
    bool replaced = false;
    for (qsizetype i = 0; i < records.size(); ++i) {
        // Compares parsed identifiers, so letter case and braces in the text make no difference.
        // Text that is no identifier parses to the null one.
        if (QUuid(records.at(i).toObject().value(QLatin1StringView("id")).toString()) != id)
            continue;
        records.replace(i, record);
        replaced = true;
    }
    return replaced;
}

} // namespace

Outcome replaceRecord(const QString &path, const QUuid &id, const QJsonObject &record)
{
    const StoreResult<QByteArray> bytes = StoreFiles::readFile(path);
    if (!bytes)
        return Outcome::Unreadable;
    const JsonResult<QJsonValue> document = parseJsonDocument(*bytes);
    if (!document)
        return Outcome::Unreadable;

    QJsonValue rewritten;
    if (document->isObject()) {
        QJsonObject envelope = document->toObject();
        const QJsonValue version = envelope.value(QLatin1StringView("formatVersion"));
        const QJsonValue notes = envelope.value(QLatin1StringView("notes"));
        // A newer program's file keeps its own form of the record.
        if (!version.isDouble() || version.toInt() > NotesFile::currentFormatVersion ||
            !notes.isArray())
            return Outcome::Unreadable;
        QJsonArray records = notes.toArray();
        if (!replaceIn(records, id, record))
            return Outcome::NoteAbsent;
        // `records` is a value of its own, so the edited array has to be put back into the
        // envelope.
        envelope.insert(QLatin1StringView("notes"), records);
        rewritten = envelope;
    } else if (document->isArray()) {
        // The oldest form carries no version to check, and it stays a bare array when rewritten.
        QJsonArray records = document->toArray();
        if (!replaceIn(records, id, record))
            return Outcome::NoteAbsent;
        rewritten = records;
    } else {
        return Outcome::Unreadable;
    }
    return StoreFiles::writeFileAtomically(path, serializeJson(rewritten)) ? Outcome::Replaced
                                                                           : Outcome::WriteFailed;
}

} // namespace OlderNoteCopies
