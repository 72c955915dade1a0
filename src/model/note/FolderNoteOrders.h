#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>

struct NoteFolder;
struct NoteRecord;

// The manual note order of each list, keyed by a folder identifier's text or by one of the
// reserved list keys.
namespace FolderNoteOrders {

inline const QString allNotesKey = QStringLiteral("__all__");
inline const QString favoritesKey = QStringLiteral("__favorites__");
inline const QString unfiledKey = QStringLiteral("__unfiled__");

using Orders = QHash<QString, QList<QUuid>>;

// Keeps, per list, the first occurrence of each note that exists and still belongs to that
// list; drops lists of missing folders, keys that name no list, and lists left empty.
Orders pruned(const Orders &orders, const QList<NoteRecord> &notes,
              const QList<NoteFolder> &folders);

} // namespace FolderNoteOrders
