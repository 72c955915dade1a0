#include "store/archive/ZipArchiveWriter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <utility>
#include <zip.h>

static QString libzipError(zip_t *archive)
{
    return QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
}

static std::expected<void, QString> addSource(zip_t *archive, const QString &entryName,
                                              zip_source_t *source)
{
    if (zip_file_add(archive, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(source);
        return std::unexpected(libzipError(archive));
    }
    return {};
}

std::expected<ZipArchiveWriter, QString> ZipArchiveWriter::open(const QString &destination)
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
    return ZipArchiveWriter(archive);
}

ZipArchiveWriter::ZipArchiveWriter(ZipArchiveWriter &&other) noexcept
    : m_archive(std::exchange(other.m_archive, nullptr)), m_buffers(std::move(other.m_buffers))
{}

ZipArchiveWriter::~ZipArchiveWriter()
{
    if (m_archive)
        zip_discard(m_archive);
}

std::expected<void, QString> ZipArchiveWriter::addFolder(const QString &entryName)
{
    if (zip_dir_add(m_archive, entryName.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
        return std::unexpected(libzipError(m_archive));
    return {};
}

std::expected<void, QString> ZipArchiveWriter::addFile(const QString &entryName,
                                                       const QString &filePath)
{
    // -1 reads the file to its end, whatever its size at commit.
    zip_source_t *source =
        zip_source_file(m_archive, QFile::encodeName(filePath).constData(), 0, -1);
    if (!source)
        return std::unexpected(libzipError(m_archive));
    return addSource(m_archive, entryName, source);
}

std::expected<void, QString> ZipArchiveWriter::addBytes(const QString &entryName,
                                                        const QByteArray &bytes)
{
    // libzip reads the buffer during commit; the writer keeps its own copy alive until then.
    m_buffers.push_back(bytes);
    const QByteArray &kept = m_buffers.back();
    zip_source_t *source = zip_source_buffer(m_archive, kept.constData(), kept.size(), 0);
    if (!source)
        return std::unexpected(libzipError(m_archive));
    return addSource(m_archive, entryName, source);
}

std::expected<void, QString> ZipArchiveWriter::addTree(const QString &folder,
                                                       const QString &entryPrefix,
                                                       const QString &excludedChild)
{
    if (auto added = addFolder(entryPrefix + u'/'); !added)
        return added;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue;
        const QString entryName = entryPrefix + u'/' + entry.fileName();
        if (entry.isDir()) {
            if (!excludedChild.isEmpty() && entry.fileName() == excludedChild)
                continue;
            if (auto added = addTree(entry.filePath(), entryName); !added)
                return added;
        } else if (entry.isFile()) {
            if (auto added = addFile(entryName, entry.filePath()); !added)
                return added;
        }
    }
    return {};
}

std::expected<void, QString> ZipArchiveWriter::commit()
{
    if (zip_close(m_archive) < 0)
        return std::unexpected(libzipError(m_archive)); // the destructor discards
    m_archive = nullptr;
    return {};
}
