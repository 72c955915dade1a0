#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

// One note as the desktop's search sees it.
struct DesktopSearchItem
{
    QString id; // the note's identifier, upper case
    QString title;
    QString description;
    QString text;
    double modifiedAt = 0; // seconds since 1970

    bool operator==(const DesktopSearchItem &) const = default;
};

// The items the desktop's search is answered from, kept in one private file: every query term
// must match the title, the description or the text, newest first. Without a file path the
// table lives in memory only.
class DesktopSearchItems
{
public:
    explicit DesktopSearchItems(QString filePath);

    const QString &filePath() const { return m_filePath; }
    // Reads the file; a missing or unreadable one leaves the table empty.
    void load();
    // Writes the table (0600); false when the file cannot be written.
    bool save() const;

    bool upsert(const QList<DesktopSearchItem> &items);
    bool remove(const QStringList &ids);
    bool clear();

    QStringList match(const QStringList &terms) const;
    const DesktopSearchItem *item(const QString &id) const;
    qsizetype size() const { return m_items.size(); }

private:
    QString m_filePath;
    QHash<QString, DesktopSearchItem> m_items;
};
