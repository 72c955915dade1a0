#pragma once

#include "platform/search/DesktopSearchItem.h"
#include "platform/search/DesktopSearchItemsFile.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

// The items the desktop's search is answered from, kept in one private file that each change
// adds its own part to: every query word must match the title or the text, newest first; blank
// terms are no words, and a query of none matches nothing. The file is read when the table is
// first used, unless `load` read it or `adopt` took a reading of it before. Without a file path
// the table lives in memory only.
// A change can leave its file write for later: the table changes at once, and the writes then
// run one at a time, in order, on any one thread, never beside the table's own writes.
class DesktopSearchItems
{
public:
    // The file's part of a change: false when it could not be written or was abandoned.
    using FileWrite = std::function<bool()>;

    explicit DesktopSearchItems(QString filePath);

    const QString &filePath() const { return m_file.path(); }
    // Reads the file; a missing or unreadable one leaves the table empty.
    void load() const;
    bool isLoaded() const { return m_loaded; }
    // The table from what DesktopSearchItemsFile::readFrom read of the file elsewhere, unless the
    // table was read or changed since: it is then newer than that reading.
    void adopt(DesktopSearchItemsFile::Reading reading);

    // Each false when the change could not be written to the file; the table holds it anyway.
    // What changes nothing is not written, unless an earlier write failed.
    bool upsert(const QList<DesktopSearchItem> &items);
    bool remove(const QStringList &ids);
    bool clear();
    FileWrite upsertLater(const QList<DesktopSearchItem> &items);
    FileWrite removeLater(const QStringList &ids);
    FileWrite clearLater();
    // From any thread, as the program ends: the write of items under way ends at its next slice
    // and the later ones do nothing, leaving the file as it was; removals are written even so.
    void abandonWrites() { m_file.abandonWrites(); }

    QStringList match(const QStringList &terms) const;
    const DesktopSearchItem *item(const QString &id) const;
    qsizetype size() const { return table().size(); }
    QStringList ids() const { return table().keys(); }

private:
    QHash<QString, DesktopSearchItem> &table() const;

    mutable DesktopSearchItemsFile m_file;
    mutable QHash<QString, DesktopSearchItem> m_items;
    mutable bool m_loaded = false;
};
