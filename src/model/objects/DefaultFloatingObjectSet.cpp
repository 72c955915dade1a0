/*
 * Reads, writes, limits and renews the objects that new notes start with. The set's methods go
 * through visitLists, which hands each list's key and member pointer to a generic lambda, so that
 * one body serves lists of different types. fromJson takes the lists without limiting them; the
 * limit and the removal of duplicates come with sanitized, on which freshCopyForNewNote builds.
 * The default images are a separate list that shares sanitizedList with the set, and a further
 * image is judged by count first and by bytes second.
 */
#include "model/objects/DefaultFloatingObjectSet.h"

#include "model/values/Identifier.h"
#include "model/values/MegabytesText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QSet>
#include <cmath>

namespace {

// The lists in the order they are written, with their keys.
template<class Visitor> void visitLists(Visitor &&visit)
{
    // A list added to the struct but not here would be lost by fromJson, toJson, sanitized and
    // freshCopyForNewNote, and isEmpty would overlook it. The keys are the stored format, so
    // renaming one makes lists saved under the old key read as empty.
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

// The requires tests are settled at compile time, so a type without footnoteID or items simply
// skips that part. Where a type has items, each item must have a footnoteID.
template<class T> void clearFootnoteLinks(T &object)
{
    if constexpr (requires { object.footnoteID; })
        object.footnoteID.reset();
    if constexpr (requires { object.items; }) {
        for (auto &item : object.items)
            item.footnoteID.reset();
    }
}

// Below a limit of 1 nothing is kept.
template<class T> QList<T> sanitizedList(const QList<T> &objects, int limit)
{
    QList<T> kept;
    QSet<QUuid> seen;
    // Taken by value, since the links are cleared on the copy and the caller's list stays as it
    // was. Duplicates do not use up the limit: identifiers A, A, B with a limit of 2 keep the
    // first A and B.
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

// Gives the object and its nested parts new identifiers, so that two notes made from the same
// defaults share none of them. Columns and rows are renewed only for a type that has both.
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
    // set.*member is an lvalue, so decltype yields a reference; it is stripped to name the plain
    // list type that Json is asked for. A failed read leaves the list empty.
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
    // Sanitizing has to come before the renewal: duplicates are recognised by their stored
    // identifiers, and once each object has a new one they would all be kept.
    DefaultFloatingObjectSet fresh = sanitized(objectLimitPerKind);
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
    // The visit cannot stop early, so the running && keeps the result false after the first list
    // with content.
    visitLists([&](const char *, auto member) { empty = empty && (this->*member).isEmpty(); });
    return empty;
}

QList<FloatingImage> defaultFloatingImagesFromJson(const QJsonArray &stored)
{
    QList<FloatingImage> images;
    for (const QJsonValue &value : stored) {
        if (JsonResult<FloatingImage> image = Json<FloatingImage>::read(value))
            images.append(std::move(*image));
    }
    return images;
}

QJsonArray defaultFloatingImagesToJson(const QList<FloatingImage> &images)
{
    return Json<QList<FloatingImage>>::write(images).toArray();
}

QList<FloatingImage> sanitizedDefaultFloatingImages(const QList<FloatingImage> &images, int limit)
{
    return sanitizedList(images, limit);
}

qint64 defaultImagesTotalBytes(const QList<FloatingImage> &images,
                               const StoredImagePath &storedPath)
{
    // Inline bytes count even if a stored file exists too. With an empty storedPath, an image
    // without inline bytes adds nothing.
    qint64 total = 0;
    for (const FloatingImage &image : images) {
        if (image.data)
            total += image.data->size();
        else if (storedPath)
            total += QFileInfo(storedPath(image.id, image.fileExtension)).size();
    }
    return total;
}

std::optional<QString> defaultImagesAdditionMessage(const QList<FloatingImage> &images,
                                                    qint64 addedBytes,
                                                    const StoredImagePath &storedPath)
{
    // Checked before the sizes, so a full set is refused without looking at files, however small
    // the new image is.
    if (images.size() >= defaultImagesLimit)
        return QCoreApplication::translate("DefaultFloatingImages",
                                           "Default images limit reached. New notes can carry up "
                                           "to %1 default images. Remove one to add another.")
            .arg(QLocale().toString(defaultImagesLimit));
    const qint64 total = defaultImagesTotalBytes(images, storedPath);
    // The limit itself is still allowed: 15,000,000 stored plus 5,000,000 added passes, one byte
    // more returns the message.
    if (total + addedBytes <= defaultImagesByteLimit)
        return std::nullopt;
    return QCoreApplication::translate("DefaultFloatingImages",
                                       "Default images can total up to %1. The current set is "
                                       "%2; adding %3 would exceed the limit.")
        .arg(megabytesText(defaultImagesByteLimit), megabytesText(total),
             megabytesText(addedBytes));
}
