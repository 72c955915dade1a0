#pragma once

#include "platform/search/DesktopSearchItem.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QFileDevice;

// The private file (0600) behind the desktop's search items, one JSON object a line: a snapshot
// of every item, then one line per change (items written, ids removed), so that a change costs
// its own size rather than the whole table's. Once the changes outgrow the snapshot the file is
// replaced by a fresh one. A line cut short by a crash is skipped on reading, and the next write
// then starts the file afresh, as does any write to a file this object neither read nor wrote.
// The writes may run on another thread than the reads, one at a time; only `abandonWrites`
// may be called from any thread.
class DesktopSearchItemsFile
{
public:
    using Table = QHash<QString, DesktopSearchItem>;

    // Changes below this many bytes never cause a fresh snapshot.
    static constexpr qint64 minimumChangeBytes = 64 * 1024;

    explicit DesktopSearchItemsFile(QString path);

    const QString &path() const { return m_path; }
    // Whether the file holds the table as this object last wrote or read it.
    bool isInStep() const { return m_path.isEmpty() || m_known; }
    // What a file holds, read without any object, so on any thread; `take` makes it the table
    // this object last read.
    struct Reading
    {
        Table table;
        bool opened = false;
        bool whole = false;
        qint64 fileBytes = 0;
        std::optional<qint64> snapshotBytes;
    };
    static Reading readFrom(const QString &path);
    Table take(Reading reading);
    // The table the file holds; empty when it is missing or unreadable.
    Table read() { return take(readFrom(m_path)); }
    // Each writes the change, `table` being the whole table with the change made; false when the
    // file cannot be written.
    bool writeUpserts(const QList<DesktopSearchItem> &items, const Table &table);
    bool writeRemovals(const QStringList &ids, const Table &table);
    bool writeSnapshot(const Table &table);
    // The program is ending: the write of items under way ends at its next slice and every later
    // one is refused, each leaving the file as it was before it. Removals and snapshots asked
    // for are still written, so that no word the user took out comes back.
    void abandonWrites() { *m_abandoned = true; }

private:
    enum class Abandon { Allowed, Never };

    // `change` makes the line to add; none when abandoned.
    bool append(const std::function<std::optional<QByteArray>()> &change, const Table &table,
                Abandon abandon);
    bool snapshot(const Table &table, Abandon abandon);
    bool abandoned(Abandon abandon) const;
    bool writeInSlices(QFileDevice &file, const QByteArray &bytes, Abandon abandon) const;

    QString m_path;
    // What this object last left in the file; none known until it read or wrote it whole.
    bool m_known = false;
    qint64 m_fileBytes = 0;
    qint64 m_snapshotBytes = 0;
    std::unique_ptr<std::atomic_bool> m_abandoned = std::make_unique<std::atomic_bool>(false);
};
