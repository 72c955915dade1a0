#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QUuid>

struct NoteFolder;
struct NoteRecord;

// The pure rules of folders fetched from the cloud.
namespace FetchedFolders {

// Each incoming folder replaces the local folder of its identifier in place when it changed
// strictly later, and is appended when there is none.
QList<NoteFolder> merged(const QList<NoteFolder> &local, const QList<NoteFolder> &incoming);

// The notes with `folderIDs` taken out of their memberships; nothing else changes.
QList<NoteRecord> notesWithoutFolders(QList<NoteRecord> notes, const QSet<QUuid> &folderIDs);

} // namespace FetchedFolders
