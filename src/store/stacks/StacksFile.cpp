/*
 * Reads and replaces the stacks file as raw bytes, and keeps damaged or older content beside it
 * under names not yet taken. Nothing here parses the content: the time, the schema number and the
 * bytes to keep come from the caller. The object holds only the folder, so each call looks at the
 * disk anew.
 */
#include "store/stacks/StacksFile.h"

#include "store/files/TemporarySibling.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace {

// Quarantine names tried before the move is given up.
constexpr int quarantineAttempts = 1000;

} // namespace

StacksFile::StacksFile(QString dataFolder) : m_folder(std::move(dataFolder)) {}

QString StacksFile::path() const
{
    return m_folder + QStringLiteral("/stacks.json");
}

QString StacksFile::backupPath(int schemaVersion) const
{
    return path() + QStringLiteral(".pre-schema-%1-backup").arg(schemaVersion);
}

std::expected<std::optional<QByteArray>, QString> StacksFile::read() const
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file is a normal answer, kept apart from one that exists but won't open: taken
        // for missing, an unreadable file could be written over.
        if (file.error() == QFileDevice::OpenError && !QFileInfo::exists(path()))
            return std::optional<QByteArray>();
        return std::unexpected(QStringLiteral("the file could not be opened"));
    }
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so without this check a partial read would
    // pass for the whole file.
    if (file.error() != QFileDevice::NoError)
        return std::unexpected(QStringLiteral("the file could not be read"));
    return std::optional<QByteArray>(std::move(bytes));
}

std::expected<void, QString> StacksFile::write(const QByteArray &bytes) const
{
    QSaveFile file(path());
    // The order matters: QSaveFile replaces the old file only in commit, so a failed open or a
    // short write leaves the old content in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return std::unexpected(QStringLiteral("the file could not be written"));
    return {};
}

QString StacksFile::corruptName(const QDateTime &now, int attempt)
{
    // The stamp is exact to the second only, so two calls within one second share it. The first
    // attempt has no number; the second gives "stacks (corrupt <stamp>) 2.json".
    const QString stamp = now.toUTC().toString(u"yyyy-MM-ddTHH:mm:ssZ");
    return attempt == 1 ? QStringLiteral("stacks (corrupt %1).json").arg(stamp)
                        : QStringLiteral("stacks (corrupt %1) %2.json").arg(stamp).arg(attempt);
}

std::expected<QString, QString> StacksFile::quarantine(const QDateTime &now) const
{
    const QByteArray from = QFile::encodeName(path());
    for (int attempt = 1; attempt <= quarantineAttempts; ++attempt) {
        const QString name = corruptName(now, attempt);
        const QByteArray to = QFile::encodeName(m_folder + u'/' + name);
        // A plain rename would replace an earlier quarantine of the same second.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(),
                        RENAME_NOREPLACE) == 0)
            return name;
        // Only a taken name is worth another number. Other errors, such as a missing source file,
        // would come back for every name.
        if (errno != EEXIST)
            break;
    }
    return std::unexpected(QStringLiteral("the file could not be moved aside"));
}

std::expected<QString, QString> StacksFile::keepCorruptCopy(const QDateTime &now,
                                                            const QByteArray &bytes) const
{
    for (int attempt = 1; attempt <= quarantineAttempts; ++attempt) {
        const QString name = corruptName(now, attempt);
        const QString to = m_folder + u'/' + name;
        // exists() follows links and is false for a dangling one, so the link test is needed to
        // treat that name as taken too.
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
            continue;
        // A failed write ends the search instead of trying the next number: a full disk, for one,
        // would fail there as well.
        if (!writeFileThroughTemporarySibling(bytes, to, ExistingDestination::Refused,
                                              MissingFolder::Refused))
            break;
        return name;
    }
    return std::unexpected(QStringLiteral("the file could not be copied aside"));
}

std::expected<void, QString> StacksFile::keepPreSchemaBackup(int schemaVersion,
                                                             const QByteArray &bytes) const
{
    const QString backup = backupPath(schemaVersion);
    // The first backup for a schema number wins. Later calls succeed without comparing or writing
    // `bytes`, so success does not mean that these bytes were stored.
    if (QFileInfo(backup).exists() || QFileInfo(backup).isSymLink())
        return {};
    // Written whole beside it first: a crash must not leave a truncated backup under the name.
    if (!writeFileThroughTemporarySibling(bytes, backup, ExistingDestination::Refused,
                                          MissingFolder::Refused))
        return std::unexpected(QStringLiteral("the older stacks file could not be kept"));
    return {};
}
