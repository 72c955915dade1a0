#pragma once

#include <QtCore/QString>
#include <functional>

class CloudSyncLink;
class ConflictCopyNoticesLink;
class NoteCrypto;
class NotesFilePrefetch;
class NotesFileWriter;
class RecentlyDeletedLink;
class Scheduler;
class SearchIndexLink;
class Trash;
class UserDefaults;

// Everything the notes store works with, handed in so tests run it on a temporary folder,
// in-memory defaults and a manual clock. Links left empty get truthful stand-ins.
struct StoreEnvironment
{
    // The data folder; empty when the system named none.
    QString dataFolder;
    UserDefaults *userDefaults = nullptr;
    Scheduler *scheduler = nullptr;
    // Seals the bodies of locked notes as they are written.
    NoteCrypto *crypto = nullptr;
    // Outlives the store: it is used on the save queue. Empty writes to disk.
    NotesFileWriter *notesWriter = nullptr;
    // notes.json as read ahead since the program started. Empty reads it as the store starts.
    NotesFilePrefetch *notesPrefetch = nullptr;
    CloudSyncLink *cloudSync = nullptr;
    SearchIndexLink *searchIndex = nullptr;
    ConflictCopyNoticesLink *conflictCopyNotices = nullptr;
    RecentlyDeletedLink *recentlyDeleted = nullptr;
    // Where removed attachment files go. Empty uses the desktop's Trash.
    Trash *trash = nullptr;
    // There is no Stage Manager on this desktop unless a test says so.
    std::function<bool()> isStageManagerActive;
};
