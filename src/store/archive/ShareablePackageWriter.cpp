/*
 * Builds a shared note package as a zip in a temporary sibling file, which takes the destination's
 * place once it is complete. writeShareablePackage sets up the sibling and writeArchive fills it:
 * manifest, attachments folder, then one attachment per entry through addAttachment. Attachment
 * files are opened and measured when added but read only at commit, so OpenedFiles holds a second
 * descriptor to each and compares the sizes again afterwards. An error at any step is returned
 * through the sibling helper, and the destination is not replaced.
 */
#include "store/archive/ShareablePackageWriter.h"

#include "model/export/shareable/ShareableAttachmentFileName.h"
#include "model/export/shareable/ShareableAttachmentPayload.h"
#include "model/values/TranslationContext.h"
#include "platform/files/FileDescriptor.h"
#include "store/archive/ZipArchive.h"
#include "store/archive/ZipArchiveWriter.h"
#include "store/files/TemporarySibling.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr TranslationContext tr("ShareablePackageWriter");

QString genericReadError()
{
    return tr("The file couldn’t be opened.");
}

// Also the answer when a payload's size differs from its entry's, since the package can't be
// written as described.
QString genericWriteError()
{
    return tr("The file couldn’t be saved.");
}

// Gives nothing for a failed fstat or anything but a regular file. An empty optional equals no
// number, so comparing the result with an expected size covers those cases too.
std::optional<qint64> descriptorFileSize(int descriptor)
{
    struct stat status;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return qint64(status.st_size);
}

// Descriptors of the attachment files, kept to see after the write that none changed size.
class OpenedFiles
{
public:
    void keep(FileDescriptor descriptor, qint64 size)
    {
        m_files.emplace_back(std::move(descriptor), size);
    }
    bool unchanged() const
    {
        // Asks the descriptors, not the paths, so a file renamed or replaced at its path is still
        // the one that was added. With no files the answer is true.
        return std::ranges::all_of(m_files, [](const std::pair<FileDescriptor, qint64> &file) {
            return descriptorFileSize(file.first.get()) == file.second;
        });
    }

private:
    std::vector<std::pair<FileDescriptor, qint64>> m_files;
};

std::expected<void, QString> addAttachment(ZipArchiveWriter &zip,
                                           const ShareableNoteBundle::Entry &entry,
                                           const ShareableAttachmentPayload &payload,
                                           OpenedFiles &opened)
{
    const QString name = ShareableAttachmentFileName::entryPath(entry.id, entry.ext);
    if (const auto *bytes = std::get_if<QByteArray>(&payload.source)) {
        // The size has to match the entry exactly, as it does for files below.
        if (bytes->size() != entry.bytes)
            return std::unexpected(genericWriteError());
        // Stored and not deflated, so an attachment can be read back without inflating.
        return zip.addBytes(name, *bytes, ZipCompression::Stored);
    }
    const auto &file = std::get<ShareableAttachmentPayload::File>(payload.source);
    // Opened once, without following a link: the bytes written are those of the file measured.
    FileDescriptor descriptor(
        ::open(QFile::encodeName(file.path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (descriptor.get() < 0)
        return std::unexpected(genericReadError());
    // Measured on the descriptor that will be read, not on the path, which could name another file
    // by now.
    if (descriptorFileSize(descriptor.get()) != entry.bytes)
        return std::unexpected(genericWriteError());
    // The archive takes over the first descriptor and decides when it closes, so the later size
    // check needs its own. Both refer to the same open file and share its read position, which
    // fstat leaves alone.
    FileDescriptor watched(::fcntl(descriptor.get(), F_DUPFD_CLOEXEC, 0));
    if (watched.get() < 0)
        return std::unexpected(genericReadError());
    opened.keep(std::move(watched), entry.bytes);
    return zip.addStoredFile(name, std::move(descriptor), entry.bytes);
}

std::expected<void, QString> writeArchive(const QList<ShareableNoteBundle::Entry> &entries,
                                          const QByteArray &manifest,
                                          const QHash<QUuid, ShareableAttachmentPayload> &payloads,
                                          const QString &path)
{
    auto zip = ZipArchiveWriter::open(path);
    if (!zip)
        return std::unexpected(zip.error());
    if (auto added =
            zip->addBytes(QStringLiteral("manifest.json"), manifest, ZipCompression::Deflated);
        !added)
        return added;
    // Added even when there are no entries, so that a reader asking for the "attachments" folder
    // finds it in a package without attachments.
    if (auto added = zip->addFolder(QStringLiteral("attachments/")); !added)
        return added;
    // Has to live past the commit, because the sizes are compared after it.
    OpenedFiles opened;
    for (const ShareableNoteBundle::Entry &entry : entries) {
        const auto payload = payloads.constFind(entry.id);
        // Each entry needs a payload under its id. Returning here drops the uncommitted zip, which
        // discards it; payloads without an entry are ignored.
        if (payload == payloads.cend())
            return std::unexpected(genericReadError());
        if (auto added = addAttachment(*zip, entry, *payload, opened); !added)
            return added;
    }
    if (auto committed = zip->commit(); !committed)
        return committed;
    // Must follow the commit, which is when the files are read. If a file of 500 bytes grows to
    // 600 after it was added, the commit still succeeds with its first 500 bytes; only this check
    // sees 600 and fails the write.
    if (!opened.unchanged())
        return std::unexpected(genericWriteError());
    return {};
}

} // namespace

std::expected<void, QString>
writeShareablePackage(const QList<ShareableNoteBundle::Entry> &entries, const QByteArray &manifest,
                      const QHash<QUuid, ShareableAttachmentPayload> &payloads,
                      const QString &destination)
{
    // The save panel asked before a file there is replaced.
    const StoreResult<void> written = fillFileThroughTemporarySibling(
        destination,
        [&](const QString &sibling) -> StoreResult<void> {
            // The text for the user travels inside a StoreError, the error type the sibling helper
            // works with, and is turned back into a string below.
            if (auto archived = writeArchive(entries, manifest, payloads, sibling); !archived)
                return std::unexpected(StoreError{StoreError::Code::WriteFailed, archived.error()});
            return {};
        },
        ExistingDestination::Replaced);
    if (!written)
        return std::unexpected(written.error().describe());
    return {};
}

std::optional<qint64> regularFileSize(const QString &path)
{
    struct stat status;
    // lstat by path, without opening the file, so the answer holds only for this moment;
    // addAttachment measures again on the descriptor it reads from.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return qint64(status.st_size);
}
