/*
 * Builds the export archive and the texts that go with it. write opens the writer on the
 * destination, queues the top folder, the readme and the data tree in that order, and commits
 * last; an error in an earlier step returns without a commit. It does not call the text helpers,
 * but takes the destination and the readme ready-made from the request.
 */
#include "store/archive/DataArchive.h"

#include "store/archive/ZipArchiveWriter.h"
#include "store/files/StorePaths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QFileInfo>

namespace DataArchive {

// write and writeFromSnapshot both use this list, so the snapshot spends no time on folders the
// archive would drop anyway.
QStringList foldersLeftOut()
{
    return {QStringLiteral("Backups"), QLatin1StringView(archivesFolderName)};
}

QString dateStamp(const QDate &date)
{
    return date.toString(u"yyyy-MM-dd");
}

QString proposedFileName(const QString &stamp)
{
    return QLatin1String(topFolderName) + u' ' + stamp + u".zip";
}

QString abbreviatedLocation(const QString &absolutePath, const QString &homePath)
{
    if (absolutePath == homePath)
        return QStringLiteral("~");
    // The added slash keeps a sibling from matching: with the home /home/u, /home/u2/x stays as it
    // is, while /home/u/.local/share becomes ~/.local/share. homePath must not end in a slash
    // itself.
    if (absolutePath.startsWith(homePath + u'/'))
        return u'~' + absolutePath.mid(homePath.size());
    return absolutePath;
}

// The values go through one arg call, which fills the markers in a single pass, so a folder name
// that itself contains %2 or %3 is left alone. folderLocation must not end in a slash, because the
// text adds one.
QString readmeText(const QString &dataFolderName, const QString &folderLocation,
                   const QString &stamp)
{
    return QCoreApplication::translate(
               "DataArchive",
               "Mirvo \u2014 Data Backup\n"
               "===================\n"
               "\n"
               "This archive contains all of your Mirvo data: your notes,\n"
               "preferences, attachments, and archived notes.\n"
               "\n"
               "\u2500\u2500 How to restore on another computer \u2500\u2500\n"
               "\n"
               "1. Install Mirvo and open it once, then quit it completely\n"
               "   (tray icon \u25B8 Quit Mirvo). Opening it once creates the folder\n"
               "   you'll copy into below.\n"
               "\n"
               "2. Unzip this archive if it isn't already.\n"
               "\n"
               "3. In your file manager, press Ctrl+L (Ctrl+H shows hidden\n"
               "   folders) and go to this exact path:\n"
               "\n"
               "       %2/\n"
               "\n"
               "4. Drag the \"%1\" folder from this archive into that\n"
               "   location. If a \"%1\" folder is already there,\n"
               "   replace it.\n"
               "\n"
               "5. Open Mirvo \u2014 all of your notes and settings will be back.\n"
               "\n"
               "Note: this path lives inside the hidden .local folder; Ctrl+H\n"
               "shows it in most file managers. Copy the path above\n"
               "exactly \u2014 it must match for Mirvo to find your data.\n"
               "\n"
               "Exported %3 from Mirvo.")
        .arg(dataFolderName, folderLocation, stamp);
}

std::expected<void, QString> write(const WriteRequest &request)
{
    auto writer = ZipArchiveWriter::open(request.destination);
    if (!writer)
        return std::unexpected(writer.error());
    const QString top = QLatin1String(topFolderName);
    // fileName() is empty for a path that ends in a slash, so sourceFolder has to come without
    // one, or the entries lose their data folder name.
    const QString dataFolderName = QFileInfo(request.sourceFolder).fileName();
    if (auto added = writer->addFolder(top + u'/'); !added)
        return added;
    if (auto added = writer->addBytes(top + u"/README.txt", request.readme.toUtf8()); !added)
        return added;
    if (auto added = writer->addTree(request.sourceFolder, top + u'/' + dataFolderName,
                                     foldersLeftOut());
        !added)
        return added;
    if (request.beforeCommit)
        request.beforeCommit();
    return writer->commit();
}

} // namespace DataArchive
