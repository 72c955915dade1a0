#include "model/objects/DefaultFloatingObjectSet.h"

#include "model/values/Identifier.h"

#include <QtCore/QSet>

namespace {

// The lists in the order they are written, with their keys.
template<class Visitor> void visitLists(Visitor &&visit)
{
    visit("checklists", &DefaultFloatingObjectSet::checklists);
    visit("tables", &DefaultFloatingObjectSet::tables);
    visit("codeBlocks", &DefaultFloatingObjectSet::codeBlocks);
    visit("textBoxes", &DefaultFloatingObjectSet::textBoxes);
    visit("shapes", &DefaultFloatingObjectSet::shapes);
    visit("dividers", &DefaultFloatingObjectSet::dividers);
    visit("noteReferences", &DefaultFloatingObjectSet::noteReferences);
    visit("folderShortcuts", &DefaultFloatingObjectSet::folderShortcuts);
    visit("linkPreviews", &DefaultFloatingObjectSet::linkPreviews);
    visit("fileAttachments", &DefaultFloatingObjectSet::fileAttachments);
}

template<class T> void clearFootnoteLinks(T &object)
{
    if constexpr (requires { object.footnoteID; })
        object.footnoteID.reset();
    if constexpr (requires { object.items; }) {
        for (auto &item : object.items)
            item.footnoteID.reset();
    }
}

template<class T> QList<T> sanitizedList(const QList<T> &objects, int limit)
{
    QList<T> kept;
    QSet<QUuid> seen;
    for (T object : objects) {
        if (kept.size() >= limit)
            break;
        if (seen.contains(object.id))
            continue;
        seen.insert(object.id);
        clearFootnoteLinks(object);
        kept.append(std::move(object));
    }
    return kept;
}

template<class T> void renewIdentifiers(T &object)
{
    object.id = Identifier::make();
    if constexpr (requires { object.items; }) {
        for (auto &item : object.items) {
            item.id = Identifier::make();
            item.footnoteID.reset();
        }
    }
    if constexpr (requires {
                      object.columns;
                      object.rows;
                  }) {
        for (auto &column : object.columns)
            column.id = Identifier::make();
        for (auto &row : object.rows)
            row.id = Identifier::make();
    }
}

} // namespace

DefaultFloatingObjectSet DefaultFloatingObjectSet::fromJson(const QJsonObject &object)
{
    DefaultFloatingObjectSet set;
    visitLists([&](const char *key, auto member) {
        using List = std::remove_cvref_t<decltype(set.*member)>;
        if (auto list = Json<List>::read(object.value(QLatin1StringView(key))))
            set.*member = std::move(*list);
    });
    return set;
}

QJsonObject DefaultFloatingObjectSet::toJson() const
{
    QJsonObject object;
    visitLists([&](const char *key, auto member) {
        using List = std::remove_cvref_t<decltype(this->*member)>;
        object.insert(QLatin1StringView(key), Json<List>::write(this->*member));
    });
    return object;
}

DefaultFloatingObjectSet DefaultFloatingObjectSet::sanitized(int limit) const
{
    DefaultFloatingObjectSet set;
    if (limit < 1)
        return set;
    visitLists(
        [&](const char *, auto member) { set.*member = sanitizedList(this->*member, limit); });
    return set;
}

DefaultFloatingObjectSet DefaultFloatingObjectSet::freshCopyForNewNote() const
{
    DefaultFloatingObjectSet fresh = sanitized(5);
    visitLists([&](const char *, auto member) {
        for (auto &object : fresh.*member)
            renewIdentifiers(object);
    });
    fresh.fileAttachments.clear();
    return fresh;
}

bool DefaultFloatingObjectSet::isEmpty() const
{
    bool empty = true;
    visitLists([&](const char *, auto member) { empty = empty && (this->*member).isEmpty(); });
    return empty;
}
