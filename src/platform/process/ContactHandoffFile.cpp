/*
 * Writes a contact card to a new, uniquely named file and returns its path. Both folders are
 * ensured first, earlier hand-offs are deleted, and only then is the new file created; one that
 * cannot be written in full is removed again.
 */
#include "platform/process/ContactHandoffFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QUuid>
#include <cerrno>

namespace ContactHandoffFile {

namespace {

const QString filePrefix = QStringLiteral("Mirvo Contact ");
const QString fileSuffix = QStringLiteral(".vcf");

// Only files named as hand-offs go: whatever else lies in the folder is not ours to remove.
void removeEarlierHandoffs(const QString &folder)
{
    const QDir dir(folder);
    // System adds symlinks whose target is gone, which Files alone would leave out.
    const QStringList earlier =
        dir.entryList({filePrefix + u'*' + fileSuffix}, QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &name : earlier)
        QFile::remove(dir.filePath(name));
}

} // namespace

std::expected<QString, TemporaryFilesError> write(const PrivateTemporaryRoot &root,
                                                  const QByteArray &vcard)
{
    if (auto ready = root.ensure(); !ready)
        return std::unexpected(ready.error());
    const PrivateTemporaryRoot folder(root.path() + u'/' + QLatin1StringView(folderName));
    if (auto ready = folder.ensure(); !ready)
        return std::unexpected(ready.error());
    // This has to come before the new file is made: its name fits the same pattern and would be
    // deleted too.
    removeEarlierHandoffs(folder.path());
    const QString path = folder.path() + u'/' + filePrefix +
                         QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + fileSuffix;
    auto file = PrivateTemporaryRoot::createExclusiveFile(path);
    if (!file)
        return std::unexpected(file.error());
    // A write may only reach the buffer, so an error such as a full disk can first show at the
    // flush.
    const bool written = (*file)->write(vcard) == vcard.size() && (*file)->flush();
    (*file)->close();
    if (!written) {
        QFile::remove(path);
        return std::unexpected(TemporaryFilesError{TemporaryFilesError::Kind::SystemError, EIO});
    }
    return path;
}

} // namespace ContactHandoffFile
