#include "store/attachments/NoteAttachments.h"

#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/Identifier.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace {

bool holdsSealedBody(const NoteRecord &note)
{
    return note.isLocked && note.encryptedPayload.has_value();
}

void insertLockedLists(QSet<QUuid> &ids, const NoteRecord &note)
{
    for (const QUuid &id : note.lockedAttachmentSidecarIDs.value_or(QList<QUuid>()))
        ids.insert(id);
    for (const auto &reference :
         note.lockedAttachmentSidecarReferences.value_or(QList<LockedAttachmentSidecarReference>()))
        ids.insert(reference.id);
}

void insertStoredIDs(QSet<QUuid> &ids, const QJsonArray &objects)
{
    for (const QJsonValue &object : objects) {
        if (const auto id =
                Identifier::parse(object.toObject().value(QLatin1StringView("id")).toString()))
            ids.insert(*id);
    }
}

} // namespace

namespace NoteAttachments {

QList<QUuid> fileIDs(const NoteRecord &note)
{
    QList<QUuid> ids;
    ids.reserve(note.fileAttachments.size() + note.floatingFileAttachments.size() +
                note.floatingImages.size() + note.floatingVideos.size());
    for (const auto &chip : note.fileAttachments)
        ids.append(chip.id);
    for (const auto &file : note.floatingFileAttachments)
        ids.append(file.id);
    for (const auto &image : note.floatingImages)
        ids.append(image.id);
    for (const auto &video : note.floatingVideos)
        ids.append(video.id);
    return ids;
}

QSet<QUuid> floatingIDs(const NoteRecord &note)
{
    QSet<QUuid> ids;
    for (const auto &image : note.floatingImages)
        ids.insert(image.id);
    for (const auto &video : note.floatingVideos)
        ids.insert(video.id);
    for (const auto &file : note.floatingFileAttachments)
        ids.insert(file.id);
    return ids;
}

QSet<QUuid> idsOfNote(const NoteRecord &note)
{
    QSet<QUuid> ids = floatingIDs(note);
    for (const auto &chip : note.fileAttachments)
        ids.insert(chip.id);
    insertLockedLists(ids, note);
    return ids;
}

Changes changes(const NoteRecord &before, const NoteRecord &after)
{
    const QSet<QUuid> old = idsOfNote(before);
    const QSet<QUuid> current = idsOfNote(after);
    return {current - old, old - current};
}

QSet<QUuid> defaultObjectIDs(const AppPreferences &preferences)
{
    QSet<QUuid> ids;
    insertStoredIDs(ids, preferences.defaultFloatingImages);
    insertStoredIDs(
        ids,
        preferences.defaultFloatingObjects.value(QLatin1StringView("fileAttachments")).toArray());
    return ids;
}

QSet<QUuid> referencedIDs(const QList<NoteRecord> &notes, const AppPreferences &preferences,
                          const QSet<QUuid> &recentlyDeletedIDs)
{
    QSet<QUuid> ids = defaultObjectIDs(preferences) + recentlyDeletedIDs;
    for (const NoteRecord &note : notes) {
        for (const QUuid &id : fileIDs(note))
            ids.insert(id);
        // Only a sealed body's lists stand for files: an unlocked note's leftovers do not.
        if (holdsSealedBody(note))
            insertLockedLists(ids, note);
    }
    return ids;
}

bool referencesAreOpaque(const QList<NoteRecord> &notes, bool recentlyDeletedIsOpaque)
{
    if (recentlyDeletedIsOpaque)
        return true;
    return std::any_of(notes.cbegin(), notes.cend(), [](const NoteRecord &note) {
        return holdsSealedBody(note) && !note.lockedAttachmentSidecarIDs.has_value();
    });
}

} // namespace NoteAttachments
