/*
 * Gathers the attachment ids that a note record or the preferences name, as ordered lists and as
 * sets. One template fixes the order of the lists. The sets build on one another: floatingIDs
 * feeds idsOfNote, and changes compares two results of that. referencedIDs joins the notes' files
 * with the preference defaults and the ids passed in, while referencesAreOpaque tells whether that
 * answer may be incomplete, so the two belong together when deciding which files can go.
 */
#include "store/attachments/NoteAttachments.h"

#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/Identifier.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>

namespace {

// Adds the id of each item to a list, in order, or to a set.
template<typename IDs, typename Items> void addIDs(IDs &ids, const Items &items)
{
    for (const auto &item : items)
        ids << item.id;
}

template<typename Items> void addFiles(QList<NoteAttachments::File> &files, const Items &items)
{
    for (const auto &item : items)
        files.append({item.id, item.fileExtension});
}

// Both halves count: a locked note without a payload, or a payload left on an unlocked note, is
// not sealed.
bool holdsSealedBody(const NoteRecord &note)
{
    return note.isLocked && note.encryptedPayload.has_value();
}

// An absent list counts as empty, and an id present in both lists is kept once because the target
// is a set.
void insertLockedLists(QSet<QUuid> &ids, const NoteRecord &note)
{
    for (const QUuid &id : note.lockedAttachmentSidecarIDs.value_or(QList<QUuid>()))
        ids.insert(id);
    for (const auto &reference :
         note.lockedAttachmentSidecarReferences.value_or(QList<LockedAttachmentSidecarReference>()))
        ids.insert(reference.id);
}

// An entry whose id does not parse is skipped without affecting the others.
void insertStoredIDs(QSet<QUuid> &ids, const QJsonArray &objects)
{
    for (const QJsonValue &object : objects) {
        if (const auto id =
                Identifier::parse(object.toObject().value(QLatin1StringView("id")).toString()))
            ids.insert(*id);
    }
}

// Both lists in one order: chips, floating files, images, videos.
template<typename List, typename Add> List inFileOrder(const NoteRecord &note, Add add)
{
    // `add` receives lists of different item types, so callers pass a generic lambda. Nothing
    // removes duplicates here.
    List list;
    list.reserve(note.fileAttachments.size() + note.floatingFileAttachments.size() +
                 note.floatingImages.size() + note.floatingVideos.size());
    add(list, note.fileAttachments);
    add(list, note.floatingFileAttachments);
    add(list, note.floatingImages);
    add(list, note.floatingVideos);
    return list;
}

} // namespace

namespace NoteAttachments {

QList<QUuid> fileIDs(const NoteRecord &note)
{
    // The reference sweep asks this of every note: ids only, no extensions copied.
    return inFileOrder<QList<QUuid>>(note,
                                     [](auto &ids, const auto &items) { addIDs(ids, items); });
}

QList<File> files(const NoteRecord &note)
{
    return inFileOrder<QList<File>>(note,
                                    [](auto &files, const auto &items) { addFiles(files, items); });
}

QSet<QUuid> floatingIDs(const NoteRecord &note)
{
    QSet<QUuid> ids;
    addIDs(ids, note.floatingImages);
    addIDs(ids, note.floatingVideos);
    addIDs(ids, note.floatingFileAttachments);
    return ids;
}

// Takes the locked lists even from an unlocked note, unlike referencedIDs.
QSet<QUuid> idsOfNote(const NoteRecord &note)
{
    QSet<QUuid> ids = floatingIDs(note);
    addIDs(ids, note.fileAttachments);
    insertLockedLists(ids, note);
    return ids;
}

// With {A, B} before and {B, C} after, C is added and A removed. An id that only moves between
// lists of the record, say from floating to chip, appears in neither set.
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
    // A missing key or a value that is no array reads as an empty array and adds nothing.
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
    // An absent id list makes a sealed note opaque, whereas a present but empty one counts as
    // known.
    return std::any_of(notes.cbegin(), notes.cend(), [](const NoteRecord &note) {
        return holdsSealedBody(note) && !note.lockedAttachmentSidecarIDs.has_value();
    });
}

} // namespace NoteAttachments
