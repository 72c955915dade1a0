#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <expected>
#include <memory>

class QFile;

// Reads a file that outside input names (a clipboard, a contact card) without waiting on it: the
// file is opened non-blocking and close-on-exec, then checked through that one descriptor, so a
// pipe or device swapped in under the name never blocks and what was checked is what is read.
namespace RegularFileRead {

enum class Failure { notARegularFile, tooLarge, unreadable };

// The whole file while it is a regular file of at most `maximumBytes`.
std::expected<QByteArray, Failure> readRegularFile(const QString &path, qint64 maximumBytes);
// The file opened for reading while it is a regular file of at most `maximumBytes`, for a
// reader that takes only what it needs (an image header).
std::expected<std::unique_ptr<QFile>, Failure> openRegularFile(const QString &path,
                                                               qint64 maximumBytes);

} // namespace RegularFileRead
