#pragma once

#include <QtCore/QStringList>
#include <expected>
#include <functional>

class PrivateTemporaryRoot;
class QDate;

// The full data export: one zip archive holding "Mirvo Data/README.txt" and the data folder
// under "Mirvo Data/<its name>/", without its "Backups" and "Archives" folders.
namespace DataArchive {

inline constexpr auto topFolderName = "Mirvo Data";
// The data folder's folders an export leaves out: the backups and the note archives.
QStringList foldersLeftOut();
// The private folder a snapshot of the data folder is staged in: "<prefix>-XXXXXX".
inline constexpr auto snapshotPrefix = "mirvo-export-clone";

// "yyyy-MM-dd" in the Gregorian calendar whatever the locale.
QString dateStamp(const QDate &date);
QString proposedFileName(const QString &dateStamp);

// The restore instructions; folderLocation is the folder holding the data folder, with the home
// folder shortened to "~" by abbreviatedLocation.
QString readmeText(const QString &dataFolderName, const QString &folderLocation,
                   const QString &dateStamp);
QString abbreviatedLocation(const QString &absolutePath, const QString &homePath);

struct WriteRequest
{
    QString sourceFolder; // its last path component names the data folder in the archive
    QString destination;
    QString readme;
    // Runs after every entry is queued and before the files are read; lets a test take a file
    // away so that the write fails the way a vanishing or unreadable file makes it fail.
    std::function<void()> beforeCommit;
};

// Streams every regular file and folder (hidden ones too; links and special files are left out)
// into a zip64 archive written beside the destination and renamed over it only when complete,
// so a failure leaves an existing destination as it was. The error is for the user.
std::expected<void, QString> write(const WriteRequest &request);

// The export as it runs off the main thread: the data folder (the request's source) is first
// copied into a new private folder of `stagingRoot`, so what is saved while the archive is
// written stays out of it; the copy is packed, then removed. Without a copy the live folder is
// packed.
std::expected<void, QString> writeFromSnapshot(WriteRequest request,
                                               const PrivateTemporaryRoot &stagingRoot);

} // namespace DataArchive
