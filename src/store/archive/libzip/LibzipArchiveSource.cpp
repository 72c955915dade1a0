/*
 * Reads an existing zip file through libzip. The exported function opens it read-only and returns
 * an object that owns the handle. entries() describes the contents in libzip's order, and a
 * position in that list is the index read() takes. read() unpacks one entry in pieces and hands
 * each to the caller's sink.
 */
#include "store/archive/ZipArchiveSource.h"

#include <QtCore/QFile>
#include <sys/stat.h>
#include <zip.h>

namespace {

// ZipArchiveSource over libzip, in the zip module.
class LibzipArchiveSource final : public ZipArchiveSource
{
public:
    explicit LibzipArchiveSource(zip_t *archive) : m_archive(archive) {}
    // Opened read-only, so there are no changes to write; this only frees the handle.
    ~LibzipArchiveSource() override { zip_discard(m_archive); }

    QList<EntryInfo> entries() const override
    {
        QList<EntryInfo> found;
        const zip_int64_t count = zip_get_num_entries(m_archive, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            EntryInfo info;
            const char *name = zip_get_name(m_archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
            // An unreadable name still yields an entry, as skipping one would shift every later
            // index.
            info.name = name ? QString::fromUtf8(name) : QString();
            zip_stat_t stat;
            zip_stat_init(&stat);
            if (zip_stat_index(m_archive, zip_uint64_t(i), 0, &stat) == 0 &&
                (stat.valid & ZIP_STAT_ENCRYPTION_METHOD))
                info.isEncrypted = stat.encryption_method != ZIP_EM_NONE;
            zip_uint8_t system = 0;
            zip_uint32_t attributes = 0;
            // For Unix entries the file mode lies in the upper 16 bits: 0xA1FF0000 gives 0xA1FF,
            // octal 120777, a symbolic link. For other systems the flag keeps its default.
            if (zip_file_get_external_attributes(m_archive, zip_uint64_t(i), 0, &system,
                                                 &attributes) == 0 &&
                system == ZIP_OPSYS_UNIX)
                info.isSymbolicLink = S_ISLNK(attributes >> 16);
            found.append(info);
        }
        return found;
    }

    std::expected<qint64, QString>
    read(qsizetype index, qint64 maxBytes,
         const std::function<bool(const char *data, qint64 size)> &sink) override
    {
        zip_file_t *file = zip_fopen_index(m_archive, zip_uint64_t(index), 0);
        if (!file)
            return std::unexpected(QString::fromUtf8(zip_error_strerror(zip_get_error(m_archive))));
        char buffer[64 * 1024];
        qint64 handed = 0;
        while (handed < maxBytes) {
            // With maxBytes 100000, full reads ask for 65536 and then 34464 bytes. A longer entry
            // is cut there without an error.
            const zip_uint64_t wanted =
                zip_uint64_t(std::min<qint64>(sizeof buffer, maxBytes - handed));
            const zip_int64_t got = zip_fread(file, buffer, wanted);
            if (got < 0) {
                // Copied before the close, as the error belongs to `file`. Earlier pieces have
                // already reached the sink.
                const QString error =
                    QString::fromUtf8(zip_error_strerror(zip_file_get_error(file)));
                zip_fclose(file);
                return std::unexpected(error);
            }
            if (got == 0)
                break;
            // Counted before the sink answers, so the piece it stops at is included in the result.
            handed += got;
            if (!sink(buffer, got))
                break;
        }
        zip_fclose(file);
        return handed;
    }

private:
    zip_t *m_archive;
};

} // namespace

// The module's entry point (ZipArchiveReader): null with `error` set when the file is no zip
// archive that can be read.
extern "C" ZipArchiveSource *mirvoOpenZipArchiveSource(const QString &path, QString *error)
{
    int errorCode = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &errorCode);
    if (!archive) {
        zip_error_t failure;
        zip_error_init_with_code(&failure, errorCode);
        *error = QString::fromUtf8(zip_error_strerror(&failure));
        zip_error_fini(&failure);
        return nullptr;
    }
    return new LibzipArchiveSource(archive);
}
