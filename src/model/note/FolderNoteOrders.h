#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

class FolderFilter;
struct NoteFolder;
struct NoteRecord;

// The manual note order of each list, keyed by a folder identifier's text or by one of the
// reserved list keys.
namespace FolderNoteOrders {

inline const QString allNotesKey = QStringLiteral("__all__");
inline const QString favoritesKey = QStringLiteral("__favorites__");
inline const QString unfiledKey = QStringLiteral("__unfiled__");

using Orders = QHash<QString, QList<QUuid>>;

// The key of the list a filter shows: the reserved key of all or of the unfiled notes, or the
// folder identifier's text.
QString keyFor(const FolderFilter &filter);

// Keeps, per list, the first occurrence of each note that exists and still belongs to that
// list; drops lists of missing folders, keys that name no list, and lists left empty.
Orders pruned(const Orders &orders, const QList<NoteRecord> &notes,
              const QList<NoteFolder> &folders);

} // namespace FolderNoteOrders
