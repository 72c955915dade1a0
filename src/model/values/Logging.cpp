/*
 * Defines the logging categories that the header declares, so a new one needs a line in both, and
 * turns private values into short tags that let log entries be matched without showing the value.
 */
#include "model/values/Logging.h"

#include <QtCore/QCryptographicHash>

Q_LOGGING_CATEGORY(lcSaveLoad, "com.mirvo.app.SaveLoad")
Q_LOGGING_CATEGORY(lcShortcuts, "com.mirvo.app.Shortcuts")
Q_LOGGING_CATEGORY(lcExport, "com.mirvo.app.Export")
Q_LOGGING_CATEGORY(lcAttachments, "com.mirvo.app.Attachments")
Q_LOGGING_CATEGORY(lcWindows, "com.mirvo.app.Windows")
Q_LOGGING_CATEGORY(lcLocking, "com.mirvo.app.Locking")
Q_LOGGING_CATEGORY(lcNewNote, "com.mirvo.app.NewNote")
Q_LOGGING_CATEGORY(lcDesktopSearch, "com.mirvo.app.DesktopSearch")
Q_LOGGING_CATEGORY(lcUpdates, "com.mirvo.app.Updates")
Q_LOGGING_CATEGORY(lcLifecycle, "com.mirvo.app.Lifecycle")
Q_LOGGING_CATEGORY(lcReminders, "com.mirvo.app.Reminders")
Q_LOGGING_CATEGORY(lcEditor, "com.mirvo.app.Editor")
Q_LOGGING_CATEGORY(lcRemindersNotifications, "com.mirvo.app.Reminders.Notifications")
Q_LOGGING_CATEGORY(lcSync, "com.mirvo.app.Sync")
Q_LOGGING_CATEGORY(lcFullPicture, "com.mirvo.app.FullPicture")
Q_LOGGING_CATEGORY(lcExceptions, "com.mirvo.app.Exceptions")

QString privateHash(const QByteArray &value)
{
    const QByteArray digest = QCryptographicHash::hash(value, QCryptographicHash::Sha256);
    // Six digest bytes become 12 hex digits; with no salt, equal bytes give the same tag in every
    // run.
    return QStringLiteral("<private %1>").arg(QString::fromLatin1(digest.left(6).toHex()));
}

QString privateHash(QStringView value)
{
    // Hashing the UTF-8 form gives a text the same tag as its UTF-8 bytes passed to the other
    // overload.
    return privateHash(value.toUtf8());
}
