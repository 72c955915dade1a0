/*
 * Builds the alerts that tell the user about trouble with loading or saving notes and preferences.
 * Each public function picks a severity, assembles translated text with the paths or dates it was
 * given, and passes both through one helper that fills an AlertRequest. Nothing is displayed here
 * and no state is kept; the caller receives the request and decides what to do with it. Trouble
 * with notes or the data folder is Critical, while trouble with preferences is Warning.
 */
#include "store/StoreAlerts.h"

#include "model/values/TranslationContext.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

namespace StoreAlerts {
namespace {

// A callable object that gives these free functions one shared translation context, as they have
// no class of their own to supply it.
constexpr TranslationContext tr("NoteStore");

// Only a missing path becomes the placeholder; a path that is present but empty is returned as it
// is and shows as nothing.
QString shownPath(const std::optional<QString> &path)
{
    return path ? *path : tr("(unavailable)");
}

// The texts are taken by value and moved into the request, so the temporaries built by the callers
// need no further copy.
AlertRequest alert(AlertRequest::Style style, QString message, QString informativeText)
{
    AlertRequest request;
    request.style = style;
    request.message = std::move(message);
    request.informativeText = std::move(informativeText);
    return request;
}

} // namespace

AlertRequest newerNotesFormat()
{
    return alert(AlertRequest::Style::Critical,
                 tr("Your notes were saved by a newer version of Mirvo"),
                 tr("To protect your data, this version of Mirvo didn't load it and won't save any "
                    "changes. Please open your notes with the newer version of Mirvo, or update "
                    "this one."));
}

// Answers an attempt to add a note while the store is read-only, whereas newerNotesFormat reports
// the load that was declined.
AlertRequest readOnlyRefusal()
{
    return alert(AlertRequest::Style::Critical, tr("Mirvo can't create notes right now"),
                 tr("Your notes were saved by a newer version of Mirvo, so this version is "
                    "read-only and anything you add would be lost. Please update Mirvo or open "
                    "your notes with the newer version."));
}

// The path is appended after the translated text instead of filling a marker, so a translation has
// to keep the closing line break for the path to stand on its own line.
AlertRequest notesRecoveredFromRecoveryCopy(const std::optional<QString> &quarantinePath)
{
    return alert(AlertRequest::Style::Critical, tr("Mirvo recovered your notes from a backup"),
                 tr("The main notes file was unreadable. Your notes have been restored from the "
                    "most recent backup, so a few of your latest changes may be missing.\n\n"
                    "The corrupt file was preserved at:\n") +
                     shownPath(quarantinePath));
}

AlertRequest notesRecoveredFromDatedBackup(const std::optional<QString> &quarantinePath,
                                           const QString &backupPath,
                                           const std::optional<QDateTime> &backupDate)
{
    const QLocale locale;
    // Date and time are both taken from the local form of the moment, so they belong together:
    // 23:30 UTC reads as 01:30 of the next day for a user two hours ahead. A missing or invalid
    // date falls back to the backup's file name, which still identifies the copy used.
    const QString when =
        backupDate && backupDate->isValid()
            ? locale.toString(backupDate->toLocalTime().date(), QLocale::ShortFormat) + u' ' +
                  locale.toString(backupDate->toLocalTime().time(), QLocale::ShortFormat)
            : QFileInfo(backupPath).fileName();
    // The marker is filled before the path is joined on, because the member call binds tighter
    // than the +. Calling arg on the joined text would also replace a "%1" that happened to occur
    // in the path.
    return alert(AlertRequest::Style::Critical, tr("Mirvo recovered your notes from a backup"),
                 tr("The main notes file and its recovery copy were unreadable. Your notes have "
                    "been restored from a backup saved on %1, so changes made after that may be "
                    "missing.\n\nThe corrupt file was preserved at:\n")
                         .arg(when) +
                     shownPath(quarantinePath));
}

AlertRequest notesNotRecovered(const std::optional<QString> &quarantinePath)
{
    return alert(AlertRequest::Style::Critical, tr("Mirvo couldn't read your notes"),
                 tr("Both the main notes file and the backup were unreadable. Mirvo started with "
                    "an empty workspace so you can keep using the app.\n\nThe corrupt files were "
                    "preserved at the path below. If you have a backup of that folder, restore it "
                    "before making any edits. Mirvo will pick up the restored files on next "
                    "launch.\n\n") +
                     shownPath(quarantinePath));
}

AlertRequest saveFailure(const QString &dataFolder, const QString &errorDescription)
{
    // Only the folder goes through arg. The error description is appended afterwards, so percent
    // signs in it stay exactly as reported.
    return alert(AlertRequest::Style::Critical, tr("Mirvo couldn't save your notes"),
                 tr("Your notes may not be saved. Please check that your disk has free space and "
                    "that Mirvo has permission to write to %1.")
                         .arg(dataFolder) +
                     QStringLiteral("\n\n") + tr("Error: ") + errorDescription);
}

AlertRequest preferencesReset(const std::optional<QString> &quarantinePath)
{
    return alert(AlertRequest::Style::Warning, tr("Mirvo reset your preferences"),
                 tr("The preferences file and its backups were unreadable, so Mirvo started with "
                    "default settings. Your notes are unaffected.\n\nThe corrupt file was "
                    "preserved at:\n") +
                     shownPath(quarantinePath));
}

AlertRequest preferencesRecovered(const std::optional<QString> &quarantinePath,
                                  const QString &backupPath)
{
    // Two paths are shown: the backup that was used, printed as given, and the preserved corrupt
    // file, which may be missing and therefore goes through shownPath.
    return alert(AlertRequest::Style::Warning, tr("Mirvo recovered your preferences"),
                 tr("The preferences file was unreadable, so Mirvo restored the most recent valid "
                    "backup. A few recent setting or folder changes may be missing. Your notes "
                    "are unaffected.\n\nBackup used:\n") +
                     backupPath + QStringLiteral("\n\n") +
                     tr("The corrupt file was preserved at:\n") + shownPath(quarantinePath));
}

AlertRequest dataFolderUnavailable(const QString &dataFolder)
{
    // The folder is a plain string, so emptiness, not a missing optional, selects the placeholder
    // here.
    return alert(AlertRequest::Style::Critical, tr("Mirvo can't open its data folder"),
                 tr("Mirvo couldn't create the folder where it keeps your notes:\n%1\n\nChanges "
                    "you make now can't be saved. Please check that the disk is available and "
                    "that you may write there, then restart Mirvo.")
                     .arg(dataFolder.isEmpty() ? tr("(unavailable)") : dataFolder));
}

} // namespace StoreAlerts
