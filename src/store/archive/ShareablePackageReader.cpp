/*
 * Opens a shared note package and reads its entries in the same way whether it is a zip or a
 * folder. open looks at the path once and picks ZipContents or FolderContents; from then on
 * hasFolder, read and copy go through the Contents interface and don't know which one they hold.
 * Bytes travel from the package through a sink callback, into a byte array for read or a device
 * for copy. Both ask for limit + 1 bytes, so a result larger than the limit tells the caller that
 * the entry is too large.
 */
#include "store/archive/ShareablePackageReader.h"

#include "platform/files/FileDescriptor.h"
#include "store/archive/ZipArchiveReader.h"

#include <QtCore/QFile>
#include <QtCore/QIODevice>
#include <QtCore/QStringList>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using Error = ShareablePackageReader::Error;
using Failure = ShareablePackageReader::Failure;
using Sink = std::function<bool(const char *data, qint64 size)>;

// What a package is made of: a zip archive or a folder.
class ShareablePackageReader::Contents
{
public:
    virtual ~Contents() = default;
    virtual bool hasFolder(const QString &name) const = 0;
    // Reading ends when the data ends, maxBytes is reached or the sink answers false. A refusal by
    // the sink is not reported as an error, so a caller whose sink can refuse has to remember that
    // itself, as copy does.
    virtual std::expected<qint64, Error> read(const QString &entryName, qint64 maxBytes,
                                              const Sink &sink) const = 0;
};

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

class ZipContents final : public ShareablePackageReader::Contents
{
public:
    explicit ZipContents(ZipArchiveReader archive) : m_archive(std::move(archive)) {}

    bool hasFolder(const QString &name) const override
    {
        // The slash keeps "attachments" from matching an entry such as "attachments2/a". A zip
        // that holds "attachments/a" but no entry for the folder itself still counts as having the
        // folder.
        return m_archive.containsPrefix(name + u'/');
    }

    std::expected<qint64, Error> read(const QString &entryName, qint64 maxBytes,
                                      const Sink &sink) const override
    {
        // Asked first because the archive's own read gives only a text for its errors: afterwards
        // an absent entry could not be told from a damaged one, and callers need Missing for the
        // first.
        if (!m_archive.contains(entryName))
            return std::unexpected(Error{Failure::Missing, entryName});
        auto read = m_archive.read(entryName, maxBytes, sink);
        if (!read)
            return std::unexpected(Error{Failure::ReadFailed, read.error()});
        return *read;
    }

private:
    ZipArchiveReader m_archive;
};

// A folder package, opened once: every entry is reached from that descriptor one component
// at a time without following links, so nothing outside the folder is ever read.
class FolderContents final : public ShareablePackageReader::Contents
{
public:
    explicit FolderContents(FileDescriptor descriptor) : m_descriptor(std::move(descriptor)) {}

    bool hasFolder(const QString &name) const override
    {
        // O_DIRECTORY makes a plain file of that name answer false, and a link to a folder does
        // too.
        return openComponent(m_descriptor.get(), name, O_DIRECTORY).get() >= 0;
    }

    std::expected<qint64, Error> read(const QString &entryName, qint64 maxBytes,
                                      const Sink &sink) const override
    {
        const QStringList parts = entryName.split(u'/');
        // A duplicate, so that the loop can replace `folder` at each step while m_descriptor stays
        // open for later reads.
        FileDescriptor folder(::dup(m_descriptor.get()));
        // Walks all parts but the last. "attachments/a.png" gives two parts: the loop opens
        // "attachments", then "a.png" is opened below as the file. For "manifest.json" the loop
        // doesn't run. An empty name gives one empty part, which openComponent refuses.
        for (qsizetype i = 0; folder.get() >= 0 && i + 1 < parts.size(); ++i)
            folder = openComponent(folder.get(), parts.at(i), O_DIRECTORY);
        const FileDescriptor file =
            folder.get() < 0 ? FileDescriptor(-1) : openComponent(folder.get(), parts.constLast(), 0);
        // Only an absent name is Missing, which a caller may treat as an optional entry; other
        // failures, such as a link on the way, mean the folder is no proper package.
        if (file.get() < 0)
            return std::unexpected(errno == ENOENT ? Error{Failure::Missing, entryName}
                                                   : Error{Failure::NotAPackage, entryName});
        // Checked on the open descriptor, so the file tested is the file read. The test is needed
        // because opening a folder with O_RDONLY succeeds.
        struct stat status;
        if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
            return std::unexpected(Error{Failure::NotAPackage, entryName});
        return readAll(file.get(), maxBytes, sink);
    }

private:
    // A link at any step fails (ELOOP, or ENOTDIR for a link where a folder is wanted).
    static FileDescriptor openComponent(int folder, const QString &name, int flags)
    {
        // O_NOFOLLOW does not stop "..", which would climb out of the package. Empty parts come
        // from names like "a//b" or "a/". EINVAL makes read answer NotAPackage rather than
        // Missing.
        if (name.isEmpty() || name == u"." || name == u"..") {
            errno = EINVAL;
            return FileDescriptor(-1);
        }
        // O_NOFOLLOW guards only the last component of a path, which is why read splits the entry
        // name and opens one part at a time.
        return FileDescriptor(::openat(folder, QFile::encodeName(name).constData(),
                                       O_RDONLY | O_NOFOLLOW | O_CLOEXEC | flags));
    }

    static std::expected<qint64, Error> readAll(int file, qint64 maxBytes, const Sink &sink)
    {
        char buffer[64 * 1024];
        qint64 handed = 0;
        // Each request is cut to what remains: with maxBytes 100000 the first asks for 65536 bytes
        // and, if that comes back full, the second for 34464. A short read is no end of file; only
        // 0 is.
        while (handed < maxBytes) {
            const ssize_t got =
                ::read(file, buffer, size_t(std::min<qint64>(sizeof buffer, maxBytes - handed)));
            // A signal interrupted the call before any data came, so the same request is made
            // again.
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return std::unexpected(Error{Failure::ReadFailed, systemError(errno)});
            if (got == 0)
                break;
            // Counted before the sink is asked, so the result includes a piece the sink refused.
            handed += got;
            if (!sink(buffer, got))
                break;
        }
        return handed;
    }

    FileDescriptor m_descriptor;
};

} // namespace

std::expected<ShareablePackageReader, Error> ShareablePackageReader::open(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat status;
    // lstat describes a link itself, so a link to a package is neither folder nor regular file
    // here and ends as NotAPackage.
    if (::lstat(encoded.constData(), &status) != 0)
        return std::unexpected(Error{Failure::NotAPackage, systemError(errno)});
    if (S_ISDIR(status.st_mode)) {
        // O_DIRECTORY and O_NOFOLLOW repeat the check at the moment of opening: if the path has
        // become a link or a file since lstat, the open fails.
        FileDescriptor descriptor(
            ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (descriptor.get() < 0)
            return std::unexpected(Error{Failure::NotAPackage, systemError(errno)});
        return ShareablePackageReader(std::make_unique<FolderContents>(std::move(descriptor)));
    }
    if (!S_ISREG(status.st_mode))
        return std::unexpected(Error{Failure::NotAPackage, path});
    auto archive = ZipArchiveReader::open(path);
    // Without the zip module nothing is known about the file, so that is ReadFailed; the other
    // failures speak about the archive itself and make it NotAPackage.
    if (!archive)
        return std::unexpected(Error{archive.error().failure == ZipArchiveReader::Failure::NoModule
                                         ? Failure::ReadFailed
                                         : Failure::NotAPackage,
                                     archive.error().message});
    return ShareablePackageReader(std::make_unique<ZipContents>(std::move(*archive)));
}

ShareablePackageReader::ShareablePackageReader(std::unique_ptr<Contents> contents)
    : m_contents(std::move(contents))
{}

// The moves and the destructor are defined here because unique_ptr needs the complete Contents to
// delete it, and the header only declares it. A moved-from reader holds no contents and may only
// be assigned to or destroyed.
ShareablePackageReader::ShareablePackageReader(ShareablePackageReader &&other) noexcept = default;
ShareablePackageReader &
ShareablePackageReader::operator=(ShareablePackageReader &&other) noexcept = default;
ShareablePackageReader::~ShareablePackageReader() = default;

bool ShareablePackageReader::hasFolder(const QString &name) const
{
    return m_contents->hasFolder(name);
}

std::expected<QByteArray, Error> ShareablePackageReader::read(const QString &entryName,
                                                              qint64 limit) const
{
    QByteArray bytes;
    // With a limit of 10 and an entry of 50 bytes, 11 bytes come back: enough to see that it is
    // too large without loading the rest.
    auto handed = m_contents->read(entryName, limit + 1, [&](const char *data, qint64 size) {
        bytes.append(data, size);
        return true;
    });
    if (!handed)
        return std::unexpected(handed.error());
    return bytes;
}

std::expected<qint64, Error>
ShareablePackageReader::copy(const QString &entryName, QIODevice &destination, qint64 limit) const
{
    bool written = true;
    auto handed = m_contents->read(entryName, limit + 1, [&](const char *data, qint64 size) {
        // A short write counts as a failure and stops the reading, since the count returned would
        // no longer match what the destination holds.
        written = destination.write(data, size) == size;
        return written;
    });
    if (!handed)
        return std::unexpected(handed.error());
    // Checked after `handed` because a refusal by the sink arrives there as an ordinary count.
    // What was written before the failure stays in the destination.
    if (!written)
        return std::unexpected(Error{Failure::ReadFailed, destination.errorString()});
    return *handed;
}
