#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <expected>
#include <memory>

class QIODevice;

// Reads a shared note file: a zip archive, or a folder laid out the same way. Entries are
// found by their exact names ("manifest.json", "attachments/<file>"). A link, an encrypted or
// a repeated entry, or an entry that is no regular file, makes it no package. Every read stops
// at the caller's limit plus one byte whatever sizes the package states, so a caller tells
// "too large" from what it got.
class ShareablePackageReader
{
public:
    enum class Failure : quint8 { NotAPackage, Missing, ReadFailed };
    struct Error
    {
        Failure failure;
        QString message;
    };

    static std::expected<ShareablePackageReader, Error> open(const QString &path);

    ShareablePackageReader(ShareablePackageReader &&other) noexcept;
    ShareablePackageReader &operator=(ShareablePackageReader &&other) noexcept;
    ~ShareablePackageReader();

    // Whether "<name>/" is a folder of the package, or any entry lies inside it.
    bool hasFolder(const QString &name) const;
    // At most limit + 1 bytes.
    std::expected<QByteArray, Error> read(const QString &entryName, qint64 limit) const;
    // Writes at most limit + 1 bytes to `destination`; gives the number written.
    std::expected<qint64, Error> copy(const QString &entryName, QIODevice &destination,
                                      qint64 limit) const;

    class Contents;

private:
    explicit ShareablePackageReader(std::unique_ptr<Contents> contents);

    std::unique_ptr<Contents> m_contents;
};
