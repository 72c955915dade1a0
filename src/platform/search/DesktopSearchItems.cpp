#include "platform/search/DesktopSearchItems.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSaveFile>
#include <algorithm>

DesktopSearchItems::DesktopSearchItems(QString filePath)
    : m_filePath(std::move(filePath))
{
}

void DesktopSearchItems::load()
{
    m_items.clear();
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonArray items = QJsonDocument::fromJson(file.readAll()).object().value(u"items").toArray();
    for (const QJsonValue &value : items) {
        const QJsonObject object = value.toObject();
        DesktopSearchItem item{object.value(u"id").toString(), object.value(u"title").toString(),
                               object.value(u"description").toString(),
                               object.value(u"text").toString(),
                               object.value(u"modifiedAt").toDouble()};
        if (!item.id.isEmpty())
            m_items.insert(item.id, item);
    }
}

bool DesktopSearchItems::save() const
{
    if (m_filePath.isEmpty())
        return true;
    QJsonArray items;
    for (const DesktopSearchItem &item : m_items) {
        items.append(QJsonObject{{u"id"_qs, item.id},
                                 {u"title"_qs, item.title},
                                 {u"description"_qs, item.description},
                                 {u"text"_qs, item.text},
                                 {u"modifiedAt"_qs, item.modifiedAt}});
    }
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath()))
        return false;
    QSaveFile file(m_filePath);
    // The notes' words: for this user only.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(QJsonObject{{u"items"_qs, items}}).toJson(QJsonDocument::Compact));
    return file.commit();
}

bool DesktopSearchItems::upsert(const QList<DesktopSearchItem> &items)
{
    for (const DesktopSearchItem &item : items)
        m_items.insert(item.id, item);
    return save();
}

bool DesktopSearchItems::remove(const QStringList &ids)
{
    for (const QString &id : ids)
        m_items.remove(id);
    return save();
}

bool DesktopSearchItems::clear()
{
    m_items.clear();
    return save();
}

QStringList DesktopSearchItems::match(const QStringList &terms) const
{
    QList<const DesktopSearchItem *> found;
    for (const DesktopSearchItem &item : m_items) {
        const bool all = std::ranges::all_of(terms, [&item](const QString &term) {
            return item.title.contains(term, Qt::CaseInsensitive) ||
                   item.description.contains(term, Qt::CaseInsensitive) ||
                   item.text.contains(term, Qt::CaseInsensitive);
        });
        if (all && !terms.isEmpty())
            found.append(&item);
    }
    std::ranges::sort(found, [](const DesktopSearchItem *a, const DesktopSearchItem *b) {
        return a->modifiedAt != b->modifiedAt ? a->modifiedAt > b->modifiedAt : a->id < b->id;
    });
    QStringList ids;
    for (const DesktopSearchItem *item : found)
        ids.append(item->id);
    return ids;
}

const DesktopSearchItem *DesktopSearchItems::item(const QString &id) const
{
    const auto found = m_items.constFind(id);
    return found == m_items.cend() ? nullptr : &*found;
}
