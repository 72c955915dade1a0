#include "store/archive/DataArchive.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <utility>
#include <zip.h>

namespace DataArchive {

namespace {

QString libzipError(zip_t *archive)
{
    return QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
}

// Owns the open archive until it is committed; an uncommitted archive is discarded, which
// removes the temporary file beside the destination and leaves the destination untouched.
class ArchiveWriter
{
public:
    static std::expected<ArchiveWriter, QString> open(const QString &destination)
    {
        int errorCode = 0;
        const QByteArray path = QFile::encodeName(destination);
        zip_t *archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
        if (!archive) {
            zip_error_t error;
            zip_error_init_with_code(&error, errorCode);
            const QString message = QString::fromUtf8(zip_error_strerror(&error));
            zip_error_fini(&error);
            return std::unexpected(message);
        }
        return ArchiveWriter(archive);
    }

    ArchiveWriter(ArchiveWriter &&other) noexcept
        : m_archive(std::exchange(other.m_archive, nullptr)), m_buffers(std::move(other.m_buffers))
    {}
    ArchiveWriter(const ArchiveWriter &) = delete;
    ArchiveWriter &operator=(const ArchiveWriter &) = delete;
    ArchiveWriter &operator=(ArchiveWriter &&) = delete;
    ~ArchiveWriter()
    {
        if (m_archive)
            zip_discard(m_archive);
    }

    std::expected<void, QString> addFolder(const QString &entryName)
    {
        if (zip_dir_add(m_archive, entryName.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
            return std::unexpected(libzipError(m_archive));
        return {};
    }

    // The file is opened and read in chunks only while the archive is committed; -1 takes it
    // to its end.
    std::expected<void, QString> addFile(const QString &entryName, const QString &filePath)
    {
        zip_source_t *source =
            zip_source_file(m_archive, QFile::encodeName(filePath).constData(), 0, -1);
        if (!source)
            return std::unexpected(libzipError(m_archive));
        return addSource(entryName, source);
    }

    std::expected<void, QString> addBytes(const QString &entryName, const QByteArray &bytes)
    {
        // libzip reads the buffer during commit; the archive keeps its own copy alive.
        m_buffers.push_back(bytes);
        const QByteArray &kept = m_buffers.back();
        zip_source_t *source = zip_source_buffer(m_archive, kept.constData(), kept.size(), 0);
        if (!source)
            return std::unexpected(libzipError(m_archive));
        return addSource(entryName, source);
    }

    std::expected<void, QString> commit()
    {
        if (zip_close(m_archive) < 0)
            return std::unexpected(libzipError(m_archive)); // the destructor discards
        m_archive = nullptr;
        return {};
    }

private:
    explicit ArchiveWriter(zip_t *archive) : m_archive(archive) {}

    std::expected<void, QString> addSource(const QString &entryName, zip_source_t *source)
    {
        if (zip_file_add(m_archive, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            return std::unexpected(libzipError(m_archive));
        }
        return {};
    }

    zip_t *m_archive = nullptr;
    QList<QByteArray> m_buffers;
};

std::expected<void, QString> addTree(ArchiveWriter &writer, const QString &folder,
                                     const QString &entryPrefix, bool isDataFolderRoot)
{
    if (auto added = writer.addFolder(entryPrefix + u'/'); !added)
        return added;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue;
        const QString entryName = entryPrefix + u'/' + entry.fileName();
        if (entry.isDir()) {
            if (isDataFolderRoot && entry.fileName() == QLatin1String(excludedFolderName))
                continue;
            if (auto added = addTree(writer, entry.filePath(), entryName, false); !added)
                return added;
        } else if (entry.isFile()) {
            if (auto added = writer.addFile(entryName, entry.filePath()); !added)
                return added;
        }
    }
    return {};
}

} // namespace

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
    if (absolutePath.startsWith(homePath + u'/'))
        return u'~' + absolutePath.mid(homePath.size());
    return absolutePath;
}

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
    auto writer = ArchiveWriter::open(request.destination);
    if (!writer)
        return std::unexpected(writer.error());
    const QString top = QLatin1String(topFolderName);
    const QString dataFolderName = QFileInfo(request.sourceFolder).fileName();
    if (auto added = writer->addFolder(top + u'/'); !added)
        return added;
    if (auto added = writer->addBytes(top + u"/README.txt", request.readme.toUtf8()); !added)
        return added;
    if (auto added = addTree(*writer, request.sourceFolder, top + u'/' + dataFolderName, true);
        !added)
        return added;
    if (request.beforeCommit)
        request.beforeCommit();
    return writer->commit();
}

} // namespace DataArchive
