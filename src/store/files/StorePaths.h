#pragma once

#include <QtCore/QString>

// The folder of note archives, which the data export and import leave alone.
inline constexpr auto archivesFolderName = "Archives";

// Where the store keeps its files inside its data folder.
struct StorePaths
{
    explicit StorePaths(const QString &dataFolder)
        : dataFolder(dataFolder), notes(dataFolder + QStringLiteral("/notes.json")),
          notesRecovery(dataFolder + QStringLiteral("/notes.recovery.json")),
          preferences(dataFolder + QStringLiteral("/preferences.json")),
          attachments(dataFolder + QStringLiteral("/Attachments")),
          rtfdSidecars(dataFolder + QStringLiteral("/NoteRTFD")),
          backups(dataFolder + QStringLiteral("/Backups")),
          archives(dataFolder + u'/' + QLatin1StringView(archivesFolderName)),
          cloudPendingWork(dataFolder + QStringLiteral("/ck-pending-deletes.json")),
          voiceRecordings(dataFolder + QStringLiteral("/.voice-recordings")),
          syncStaging(dataFolder + QStringLiteral("/.sync-staging"))
    {}

    QString dataFolder;
    QString notes;
    QString notesRecovery;
    QString preferences;
    QString attachments;
    QString rtfdSidecars;
    QString backups;
    QString archives; // note archives, never exported, swapped or swept
    QString cloudPendingWork;
    // Recordings under way (0700), beside the attachments they move into by a rename.
    QString voiceRecordings;
    // The sync push's staging folders (0700), on the attachments' file system so that staged
    // files are hard links; emptied when sync starts.
    QString syncStaging;
};
