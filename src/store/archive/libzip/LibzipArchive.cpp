/*
 * Builds one zip file through libzip. The exported function opens the archive and returns an
 * object that owns the libzip handle; the add methods turn file or memory contents into a libzip
 * source, and addSource queues it under its name. Contents are read in commit, so files and
 * buffers have to last until then. After a successful commit the handle is null and nothing more
 * may be added; without one the destructor throws the queued changes away.
 */
#include "platform/files/FileDescriptor.h"
#include "store/archive/ZipArchive.h"

#include <QtCore/QFile>
#include <QtCore/QList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <zip.h>

namespace {

QString libzipError(zip_t *archive)
{
    return QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
}

// ZipArchive over libzip, in the zip module.
class LibzipArchive final : public ZipArchive
{
public:
    explicit LibzipArchive(zip_t *archive) : m_archive(archive) {}
    ~LibzipArchive() override
    {
        // Null after a successful commit, when zip_close has already freed the handle. This body
        // runs before m_buffers is destroyed, so the sources that point into the buffers go first.
        if (m_archive)
            zip_discard(m_archive);
    }

    std::expected<void, QString> addFolder(const QString &entryName) override
    {
        // Without ZIP_FL_OVERWRITE libzip refuses a name that is already in the archive, here and
        // in addSource.
        if (zip_dir_add(m_archive, entryName.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
            return std::unexpected(libzipError(m_archive));
        return {};
    }

    std::expected<void, QString> addFile(const QString &entryName, const QString &filePath,
                                         ZipCompression compression) override
    {
        // -1 reads the file to its end, whatever its size at commit.
        zip_source_t *source =
            zip_source_file(m_archive, QFile::encodeName(filePath).constData(), 0, -1);
        if (!source)
            return std::unexpected(libzipError(m_archive));
        return addSource(entryName, source, compression);
    }

    std::expected<void, QString> addOpenFile(const QString &entryName, int descriptor,
                                             qint64 length, ZipCompression compression) override
    {
        FileDescriptor owned(descriptor);
        // libzip reads 0 as "to the end": an empty file is an empty buffer.
        if (length == 0)
            return addBytes(entryName, QByteArray(), compression);
        FILE *file = fdopen(owned.get(), "rb");
        if (!file)
            return std::unexpected(QString::fromLocal8Bit(std::strerror(errno)));
        owned.release(); // the stream closes it now
        zip_source_t *source = zip_source_filep(m_archive, file, 0, length);
        // Only a source that was made takes the stream over; until then it has to be closed here.
        if (!source) {
            std::fclose(file);
            return std::unexpected(libzipError(m_archive));
        }
        return addSource(entryName, source, compression);
    }

    std::expected<void, QString> addBytes(const QString &entryName, const QByteArray &bytes,
                                          ZipCompression compression) override
    {
        // libzip reads the buffer during commit; the archive keeps its own copy alive until then.
        m_buffers.push_back(bytes);
        // Growing the list moves the QByteArray objects but not the bytes they point to, so
        // pointers given to earlier sources stay valid.
        const QByteArray &kept = m_buffers.back();
        zip_source_t *source = zip_source_buffer(m_archive, kept.constData(), kept.size(), 0);
        if (!source)
            return std::unexpected(libzipError(m_archive));
        return addSource(entryName, source, compression);
    }

    std::expected<void, QString> commit() override
    {
        if (zip_close(m_archive) < 0)
            return std::unexpected(libzipError(m_archive)); // the destructor discards
        m_archive = nullptr;
        return {};
    }

private:
    std::expected<void, QString> addSource(const QString &entryName, zip_source_t *source,
                                           ZipCompression compression)
    {
        const zip_int64_t index =
            zip_file_add(m_archive, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // libzip takes the source over only when the add succeeds. From then on the archive
            // owns it, which is why the failure below frees nothing.
            zip_source_free(source);
            return std::unexpected(libzipError(m_archive));
        }
        const zip_int32_t method =
            compression == ZipCompression::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        // The final 0 asks for libzip's default compression level.
        if (zip_set_file_compression(m_archive, zip_uint64_t(index), method, 0) < 0)
            return std::unexpected(libzipError(m_archive));
        return {};
    }

    zip_t *m_archive;
    QList<QByteArray> m_buffers;
};

} // namespace

// The module's entry point (ZipArchiveWriter): null with `error` set when the file cannot be
// created.
extern "C" ZipArchive *MIRVO_ZIP_ARCHIVE_ENTRY(const QString &destination, QString *error)
{
    int errorCode = 0;
    const QByteArray path = QFile::encodeName(destination);
    zip_t *archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &errorCode);
    if (!archive) {
        // A failed zip_open leaves only a code, as there is no archive to ask. A temporary error
        // object turns it into text, which is copied before zip_error_fini releases it.
        zip_error_t failure;
        zip_error_init_with_code(&failure, errorCode);
        *error = QString::fromUtf8(zip_error_strerror(&failure));
        zip_error_fini(&failure);
        return nullptr;
    }
    return new LibzipArchive(archive);
}
