/*
 * Stores system records as private JSON files, picks those relevant to a report and writes the
 * text file attached to feedback. persist adds unseen records and prunes the folder under the
 * lock, then runs the callback outside it; records and exportAttachment take the same lock
 * themselves. The helpers writeRecords and loadEntries do not lock, so their callers must hold it.
 */
#include "app/crash/CrashDiagnostics.h"

#include "model/values/Logging.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>
#include <QtCore/QSaveFile>

#include <algorithm>

namespace {

bool newestEndFirst(const CrashDiagnosticRecord &a, const CrashDiagnosticRecord &b)
{
    return a.end > b.end;
}

// Permissions are narrowed before any bytes are written. commit also reports an earlier failed
// write, which is why the result of write is not checked.
bool writePrivately(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(bytes);
    return file.commit();
}

} // namespace

void CrashDiagnostics::setUpdated(std::function<void()> updated)
{
    const QMutexLocker locker(&m_lock);
    m_updated = std::move(updated);
}

void CrashDiagnostics::persist(const QList<CrashDiagnosticRecord> &records)
{
    if (records.isEmpty())
        return;
    // The callback is copied under the lock and run after its release. The mutex is not recursive,
    // so a callback that asked for records while it was held would deadlock.
    std::function<void()> updated;
    {
        const QMutexLocker locker(&m_lock);
        // A failed write is logged but does not stop the callback, as some records may have been
        // stored before the failure.
        if (!writeRecords(records))
            qCWarning(lcLifecycle) << "Mirvo: could not persist system diagnostics (write)";
        updated = m_updated;
    }
    if (updated)
        updated();
}

// Expects m_lock to be held. The first failed write ends the call, which skips both the remaining
// records and the pruning.
bool CrashDiagnostics::writeRecords(const QList<CrashDiagnosticRecord> &records) const
{
    if (!QDir().mkpath(m_folder))
        return false;
    for (const CrashDiagnosticRecord &record : records) {
        if (record.end < record.begin)
            continue;
        // The name depends on the content alone, so an existing file already holds this record and
        // need not be written again.
        const QString path = m_folder + u'/' + record.fingerprint() + u".json";
        if (QFileInfo::exists(path))
            continue;
        if (!writePrivately(path, record.encode()))
            return false;
    }
    QList<Entry> entries = loadEntries();
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return newestEndFirst(a.record, b.record); });
    // Pruning counts old and new records together: with 23 entries, indexes 20 to 22 are removed.
    // Files that do not decode are not in the list and stay.
    for (qsizetype i = keptRecords; i < entries.size(); ++i)
        QFile::remove(entries[i].path);
    return true;
}

QList<CrashDiagnostics::Entry> CrashDiagnostics::loadEntries() const
{
    QList<Entry> entries;
    // The iterator does not descend into subfolders, so the attachments in "Feedback" are not seen
    // here.
    QDirIterator it(m_folder, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).suffix() != u"json")
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (const auto record = CrashDiagnosticRecord::decode(file.readAll()))
            entries.append({path, *record});
    }
    return entries;
}

QList<CrashDiagnosticRecord> CrashDiagnostics::records(const std::optional<CrashReportSession> &session,
                                                       const QDateTime &now) const
{
    const QMutexLocker locker(&m_lock);
    const QDateTime cutoff = now.addSecs(-relevantSeconds);
    QList<CrashDiagnosticRecord> kept;
    for (const Entry &entry : loadEntries()) {
        const CrashDiagnosticRecord &record = entry.record;
        // Both limits are inclusive: a record that ended exactly seven days ago or exactly now is
        // kept. One that ends in the future, as after a clock change, is left out.
        if (record.end < cutoff || record.end > now || record.end < record.begin)
            continue;
        if (session && record.match(*session) == CrashDiagnosticRecord::SessionMatch::Unrelated)
            continue;
        kept.append(record);
    }
    std::sort(kept.begin(), kept.end(), newestEndFirst);
    return kept;
}

std::optional<QString> CrashDiagnostics::exportAttachment(
    const QList<CrashDiagnosticRecord> &records, const std::optional<CrashReportSession> &session,
    const std::optional<QString> &text) const
{
    QString body;
    // With records, a given text is used as it is, even when empty; otherwise the body is built
    // from the report blocks. Without records, just a non-empty text is worth a file.
    if (!records.isEmpty() && text) {
        body = *text;
    } else if (!records.isEmpty()) {
        QStringList blocks;
        for (const CrashDiagnosticRecord &record : records)
            blocks << record.reportBlock(session);
        body = blocks.join(u"\n\n");
    } else if (text && !text->isEmpty()) {
        body = *text;
    } else {
        return std::nullopt;
    }
    const QString folder = m_folder + u"/Feedback";
    // Session and body together form the name, so exporting the same content again replaces one
    // file, and a changed text gets its own.
    const QString key = (session ? session->id : u"recent"_qs) + u'-' + body;
    const QString path = folder + u"/Mirvo-Diagnostics-" +
                         QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(),
                                                                      QCryptographicHash::Sha256)
                                                 .toHex()) +
                         u".txt";
    // Taken after the body is built, so the lock covers the folder work alone.
    const QMutexLocker locker(&m_lock);
    if (!QDir().mkpath(folder))
        return std::nullopt;
    // Attachments of earlier reports go after a week.
    const QDateTime cutoff = QDateTime::currentDateTimeUtc().addSecs(-relevantSeconds);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (const QDateTime modified = info.lastModified(); modified.isValid() && modified < cutoff)
            QFile::remove(info.filePath());
    }
    if (!writePrivately(path, body.toUtf8()))
        return std::nullopt;
    return path;
}
