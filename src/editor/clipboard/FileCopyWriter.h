#pragma once

#include <QtCore/QString>
#include <optional>

class PrivateTemporaryRoot;
class QMimeData;

// Copying a file out of a note: a floating file attachment, a video or a file chip.
namespace FileCopyWriter {

// Files above this go out as URLs only, never as bytes.
inline constexpr qint64 largestFileDataBytes = 16'777'216;

// With a name: a staged copy's URL (the file's own when staging fails), the name, the file's
// bytes under its type (and as an image when it is one). Without: the file's URL alone.
// Both end with the marker that the file came from a note.
void write(QMimeData &data, const QString &filePath, const std::optional<QString> &fileName,
           const PrivateTemporaryRoot &stagingRoot);
// The same with a name, but only through a staged copy: a drag target may move or change
// what it is given, so it never gets the stored file. False, writing nothing, when staging
// fails.
bool writeStagedCopy(QMimeData &data, const QString &filePath, const QString &fileName,
                     const PrivateTemporaryRoot &stagingRoot);

// The file's bytes under the type its name gives, and an image when it is one; nothing when it
// is larger than largestFileDataBytes or cannot be read.
void writeFileData(QMimeData &data, const QString &filePath, const QString &fileName);

} // namespace FileCopyWriter
