/*
 * Answers searches from a table in memory and passes each change on to the items file. The table
 * is filled on first use through table(), or earlier by load or adopt. The Later methods change it
 * at once and return the file's part as a function, which the plain methods run straight away.
 * Those functions point back to this object, so it must outlive them.
 */
#include "platform/search/DesktopSearchItems.h"

#include <algorithm>
#include <utility>

DesktopSearchItems::DesktopSearchItems(QString filePath)
    : m_file(std::move(filePath))
{
}

void DesktopSearchItems::load() const
{
    m_items = m_file.read();
    m_loaded = true;
}

void DesktopSearchItems::adopt(DesktopSearchItemsFile::Reading reading)
{
    if (m_loaded)
        return;
    // take also notes the reading's size and whether it was whole, which decides if later changes
    // can be appended.
    m_items = m_file.take(std::move(reading));
    m_loaded = true;
}

QHash<QString, DesktopSearchItem> &DesktopSearchItems::table() const
{
    if (!m_loaded)
        load();
    return m_items;
}

bool DesktopSearchItems::upsert(const QList<DesktopSearchItem> &items)
{
    return upsertLater(items)();
}

bool DesktopSearchItems::remove(const QStringList &ids)
{
    return removeLater(ids)();
}

bool DesktopSearchItems::clear()
{
    return clearLater()();
}

// Each write takes the table as it is now; its copy shares the items with the table.
DesktopSearchItems::FileWrite DesktopSearchItems::upsertLater(const QList<DesktopSearchItem> &items)
{
    QHash<QString, DesktopSearchItem> &stored = table();
    QList<DesktopSearchItem> changed;
    for (const DesktopSearchItem &item : items) {
        const auto found = stored.constFind(item.id);
        if (found != stored.cend() && *found == item)
            continue;
        stored.insert(item.id, item);
        changed.append(item);
    }
    // The captured copy is what gets written if the file needs a fresh snapshot instead of an
    // appended line. Later changes to the table detach from it. An empty change still writes when
    // the file is out of step.
    return [this, changed = std::move(changed), stored = stored] {
        return (changed.isEmpty() && m_file.isInStep()) || m_file.writeUpserts(changed, stored);
    };
}

DesktopSearchItems::FileWrite DesktopSearchItems::removeLater(const QStringList &ids)
{
    QHash<QString, DesktopSearchItem> &stored = table();
    QStringList removed;
    for (const QString &id : ids) {
        if (stored.remove(id))
            removed.append(id);
    }
    return [this, removed = std::move(removed), stored = stored] {
        return (removed.isEmpty() && m_file.isInStep()) || m_file.writeRemovals(removed, stored);
    };
}

DesktopSearchItems::FileWrite DesktopSearchItems::clearLater()
{
    m_items.clear();
    // Marked as loaded without reading, or the next use would bring the old items back from the
    // file.
    m_loaded = true;
    return [this] { return m_file.writeSnapshot({}); };
}

// A blank term is no word to look for; the description only shows the item, and a locked
// note's ("Locked note") would make every locked note answer "locked".
QStringList DesktopSearchItems::match(const QStringList &terms) const
{
    QStringList words;
    for (const QString &term : terms) {
        if (const QString word = term.trimmed(); !word.isEmpty())
            words.append(word);
    }
    if (words.isEmpty())
        return {};
    // Pointers into the table hold because nothing changes it before the ids are copied out.
    QList<const DesktopSearchItem *> found;
    for (const DesktopSearchItem &item : table()) {
        const bool all = std::ranges::all_of(words, [&item](const QString &word) {
            return item.title.contains(word, Qt::CaseInsensitive) ||
                   item.text.contains(word, Qt::CaseInsensitive);
        });
        if (all)
            found.append(&item);
    }
    std::ranges::sort(found, [](const DesktopSearchItem *a, const DesktopSearchItem *b) {
        // Equal times fall back to the id, since a hash has no dependable order of its own.
        return a->modifiedAt != b->modifiedAt ? a->modifiedAt > b->modifiedAt : a->id < b->id;
    });
    QStringList ids;
    for (const DesktopSearchItem *item : found)
        ids.append(item->id);
    return ids;
}

// The pointer leads into the table, so use it before the next change.
const DesktopSearchItem *DesktopSearchItems::item(const QString &id) const
{
    const QHash<QString, DesktopSearchItem> &stored = table();
    const auto found = stored.constFind(id);
    return found == stored.cend() ? nullptr : &*found;
}
