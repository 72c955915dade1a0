#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <functional>
#include <map>
#include <optional>

struct AppPreferences;
struct NoteFolder;
struct NoteRecord;

// Which notes are in which folder, filing them, and the saved note orders of the lists.
// A note's folder identifiers that name no existing folder stay in its record but count for
// nothing: a note in no existing folder is unfiled.
namespace FolderMembership {

using NoteOrders = QMap<QString, QList<QUuid>>;

// The notes of a folder in store order; without a folder, the unfiled notes. A folder that
// does not exist has no notes.
QList<NoteRecord> notesInFolder(const QList<NoteRecord> &notes, const QList<NoteFolder> &folders,
                                const std::optional<QUuid> &folderID);
qsizetype noteCountInFolder(const QList<NoteRecord> &notes, const QList<NoteFolder> &folders,
                            const std::optional<QUuid> &folderID);
// Per existing folder, and under no folder for the unfiled notes; no entry without notes.
std::map<std::optional<QUuid>, qsizetype> folderNoteCounts(const QList<NoteRecord> &notes,
                                                           const QList<NoteFolder> &folders);

// Runs `change` once on each note listed in `noteIDs`; a note it changed is stamped `now`.
// Gives the identifiers of the changed notes.
QSet<QUuid> refile(QList<NoteRecord> &notes, const QList<QUuid> &noteIDs, Date now,
                   const std::function<bool(QSet<QUuid> &folderIDs)> &change);

// The orders reconciled with the notes and folders that exist; nothing when already so.
std::optional<NoteOrders> reconciledOrders(const NoteOrders &orders, const QList<NoteRecord> &notes,
                                           const QList<NoteFolder> &folders);
// Takes notes out of the favourites order (a changed pin), dropping the key when it empties.
// Never adds. False when nothing changed.
bool removeFromFavoritesOrder(NoteOrders &orders, const QSet<QUuid> &noteIDs);
// Takes a note out of every order, dropping keys that empty. False when nothing changed.
bool removeFromEveryOrder(NoteOrders &orders, const QUuid &noteID);

} // namespace FolderMembership
