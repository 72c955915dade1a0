#pragma once

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <list>
#include <optional>

// Decoded thumbnails by key, within a count and a total cost: each insertion lets go of the
// least recently used pictures until both limits hold again. The picture just inserted always
// stays, however costly, so a single large picture is never refused. Not thread-safe.
class ThumbnailLru
{
public:
    ThumbnailLru(qsizetype countLimit, qint64 costLimit);

    // The picture under `key`, which becomes the most recently used.
    std::optional<QImage> find(const QString &key);
    void insert(const QString &key, QImage image, qint64 cost);
    // Drops every picture whose key is not in `keeping`.
    void retainOnly(const QSet<QString> &keeping);
    void clear();

    bool contains(const QString &key) const { return m_positions.contains(key); }
    qsizetype count() const { return m_positions.size(); }
    qint64 totalCost() const { return m_totalCost; }

private:
    struct Entry
    {
        QString key;
        QImage image;
        qint64 cost = 0;
    };
    using Entries = std::list<Entry>;

    void erase(Entries::iterator entry);

    qsizetype m_countLimit;
    qint64 m_costLimit;
    // Most recently used first.
    Entries m_entries;
    QHash<QString, Entries::iterator> m_positions;
    qint64 m_totalCost = 0;
};
