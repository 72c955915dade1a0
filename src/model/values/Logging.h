#pragma once

#include <QtCore/QLoggingCategory>

// One category per area, named "com.mirvo.app.<Category>".
Q_DECLARE_LOGGING_CATEGORY(lcSaveLoad)
Q_DECLARE_LOGGING_CATEGORY(lcShortcuts)
Q_DECLARE_LOGGING_CATEGORY(lcExport)
Q_DECLARE_LOGGING_CATEGORY(lcAttachments)
Q_DECLARE_LOGGING_CATEGORY(lcWindows)
Q_DECLARE_LOGGING_CATEGORY(lcLocking)
Q_DECLARE_LOGGING_CATEGORY(lcNewNote)
Q_DECLARE_LOGGING_CATEGORY(lcDesktopSearch)
Q_DECLARE_LOGGING_CATEGORY(lcUpdates)
Q_DECLARE_LOGGING_CATEGORY(lcLifecycle)
Q_DECLARE_LOGGING_CATEGORY(lcReminders)
// The note text editor: undo history and typing persistence.
Q_DECLARE_LOGGING_CATEGORY(lcEditor)
// The reminder notification centre.
Q_DECLARE_LOGGING_CATEGORY(lcRemindersNotifications)
// Cloud sync.
Q_DECLARE_LOGGING_CATEGORY(lcSync)
// The Full Picture overview of every note.
Q_DECLARE_LOGGING_CATEGORY(lcFullPicture)
// Uncaught exceptions keep the name the exception record has always used.
Q_DECLARE_LOGGING_CATEGORY(lcExceptions)

// A value that may carry note content, as a short stable hash fit for the log.
QString privateHash(QStringView value);
QString privateHash(const QByteArray &value);
