#pragma once

#include "app/crash/CrashDiagnosticRecord.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <functional>
#include <optional>

// The folder of system crash records, one JSON file per record named by its fingerprint, of
// which the 20 newest (by end) are kept. One lock serialises every access to the folder; the
// update callback runs after the files are on disk, whoever wrote them.
class CrashDiagnostics
{
public:
    static constexpr int keptRecords = 20;
    static constexpr qint64 relevantSeconds = 7 * 24 * 3600;

    explicit CrashDiagnostics(QString folder) : m_folder(std::move(folder)) {}

    const QString &folder() const { return m_folder; }
    // Called after every non-empty persist, also when nothing was new.
    void setUpdated(std::function<void()> updated);

    void persist(const QList<CrashDiagnosticRecord> &records);
    // The last seven days' records of the session (all of them without one), newest end first.
    QList<CrashDiagnosticRecord> records(const std::optional<CrashReportSession> &session,
                                         const QDateTime &now) const;
    // The feedback attachment; none when there is nothing to write or it cannot be written.
    std::optional<QString> exportAttachment(const QList<CrashDiagnosticRecord> &records,
                                            const std::optional<CrashReportSession> &session,
                                            const std::optional<QString> &text) const;

private:
    struct Entry
    {
        QString path;
        CrashDiagnosticRecord record;
    };
    bool writeRecords(const QList<CrashDiagnosticRecord> &records) const;
    QList<Entry> loadEntries() const;

    QString m_folder;
    mutable QMutex m_lock;
    std::function<void()> m_updated;
};
