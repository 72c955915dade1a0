#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>

struct AppPreferences;
struct NoteRecord;

// Which attachment files notes and preferences refer to.
namespace NoteAttachments {

// The note's file chips, floating files, floating images and floating videos, in that order.
QList<QUuid> fileIDs(const NoteRecord &note);
struct File
{
    QUuid id;
    QString fileExtension;
};
// The same files, with the extension each is stored under.
QList<File> files(const NoteRecord &note);
// Floating images, videos and files.
QSet<QUuid> floatingIDs(const NoteRecord &note);
// Every attachment the record names: its files and both locked-attachment lists, whatever
// its lock state; used to keep the sync sets in step with a record.
QSet<QUuid> idsOfNote(const NoteRecord &note);

struct Changes
{
    QSet<QUuid> added;
    QSet<QUuid> removed;
};
Changes changes(const NoteRecord &before, const NoteRecord &after);

// The default images and default file objects placed on new notes.
QSet<QUuid> defaultObjectIDs(const AppPreferences &preferences);

// Every attachment whose file must stay: the notes' files, the locked-attachment lists of
// sealed notes, the preference defaults and what Recently Deleted still refers to.
QSet<QUuid> referencedIDs(const QList<NoteRecord> &notes, const AppPreferences &preferences,
                          const QSet<QUuid> &recentlyDeletedIDs);
// Some note's attachments are known only inside its sealed body (sealed before the list was
// recorded), or Recently Deleted could not report all of its references.
bool referencesAreOpaque(const QList<NoteRecord> &notes, bool recentlyDeletedIsOpaque);

} // namespace NoteAttachments
