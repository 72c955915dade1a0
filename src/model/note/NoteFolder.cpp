/*
 * Cleans, orders, rearranges and serializes note folders. Cleaning passes each folder by copy
 * through the field sanitizers; the list version also removes duplicates and sorts. Two separate
 * orders exist, the folder order by pin and index and an alphabetical one for display, and both
 * end in the identifier text to settle ties. Moving a folder only rearranges the returned list and
 * leaves orderIndex alone, so sorting that list again before its indexes are rewritten undoes the
 * move. Reading JSON does not sanitize.
 */
#include "model/note/NoteFolder.h"

#include "model/values/Identifier.h"
#include "model/values/JsonTry.h"
#include "model/values/text/TextCharacters.h"
#include "model/values/text/TextEquality.h"

#include <QtCore/QCollator>
#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <algorithm>

std::optional<QString> NoteFolder::sanitizedName(QStringView name)
{
    // Breaks inside the name survive as spaces while those at the ends go: "\nWork\nHome" gives
    // "Work Home".
    const QString trimmed =
        TextCharacters::trimmedWhitespaceAndNewlines(TextCharacters::newlinesAsSpaces(name));
    if (trimmed.isEmpty())
        return std::nullopt;
    // Cutting after the trim keeps leading blanks from using up the limit, and counting graphemes
    // keeps an emoji made of several code units whole.
    return TextCharacters::leadingGraphemes(trimmed, maximumNameLength);
}

std::optional<QString> NoteFolder::sanitizedColorHex(const std::optional<QString> &hex)
{
    if (!hex)
        return std::nullopt;
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(*hex);
    // A view into `trimmed`, which has to outlive it. Only one "#" is removed, so "##A1B2C" leaves
    // six characters and still fails below on the second "#".
    QStringView rest(trimmed);
    if (rest.startsWith(u'#'))
        rest = rest.sliced(1);
    if (rest.size() != 6)
        return std::nullopt;
    for (QChar c : rest) {
        // Compared with ASCII ranges because QChar::isDigit would also accept the digits of other
        // scripts.
        const bool isHex =
            (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!isHex)
            return std::nullopt;
    }
    return rest.toString().toUpper();
}

std::optional<QString> NoteFolder::sanitizedGlyph(const std::optional<QString> &glyph)
{
    if (!glyph)
        return std::nullopt;
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(*glyph);
    if (trimmed.isEmpty())
        return std::nullopt;
    return TextCharacters::leadingGraphemes(trimmed, 1);
}

NoteFolder NoteFolder::sanitized(NoteFolder folder)
{
    // An unusable name is replaced by a translated default, while an unusable colour or glyph
    // simply becomes absent.
    folder.name = sanitizedName(folder.name)
                      .value_or(QCoreApplication::translate("NoteFolder", "New Folder"));
    folder.colorHex = sanitizedColorHex(folder.colorHex);
    folder.glyphEmoji = sanitizedGlyph(folder.glyphEmoji);
    return folder;
}

QList<NoteFolder> NoteFolder::sanitizedFolders(const QList<NoteFolder> &folders, bool renumber)
{
    QList<NoteFolder> retained;
    // Maps an identifier to its index in `retained`. The indexes hold because the loop only
    // appends or overwrites in place; sorting has to wait until the loop is done.
    QHash<QUuid, qsizetype> positionByID;
    for (const NoteFolder &folder : folders) {
        NoteFolder clean = sanitized(folder);
        const auto found = positionByID.constFind(clean.id);
        if (found == positionByID.cend()) {
            // Recorded before the append, while size() is still the index the folder is about to
            // take.
            positionByID.insert(clean.id, retained.size());
            retained.append(std::move(clean));
        } else if (clean.changeTime() > retained[*found].changeTime()) {
            // The newer duplicate takes over the earlier one's slot, so the index in the hash
            // stays right. On equal times the first one stays.
            retained[*found] = std::move(clean);
        }
    }
    sortFoldersInPlace(retained);
    // Numbers run through both pin groups: after two pinned folders at 0 and 1, the first unpinned
    // one gets 2.
    if (renumber) {
        for (qsizetype i = 0; i < retained.size(); ++i)
            retained[i].orderIndex = i;
    }
    return retained;
}

bool NoteFolder::isOrderedBefore(const NoteFolder &a, const NoteFolder &b)
{
    // Uses pinned(), so an absent flag and a stored false rank the same here.
    if (a.pinned() != b.pinned())
        return a.pinned();
    if (a.orderIndex != b.orderIndex)
        return a.orderIndex < b.orderIndex;
    if (a.createdAt != b.createdAt)
        return a.createdAt < b.createdAt;
    // Makes the order of folders with different identifiers independent of the order they came in.
    return Identifier::lessByText(a.id, b.id);
}

void NoteFolder::sortFoldersInPlace(QList<NoteFolder> &folders)
{
    std::stable_sort(folders.begin(), folders.end(), isOrderedBefore);
}

namespace {

QCollator fileBrowserCollator()
{
    // The C locale has no collation of its own (and no numeric mode): use the root rules.
    const QLocale locale;
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Compares runs of digits as numbers, which puts "Folder 2" before "Folder 10".
    collator.setNumericMode(true);
    return collator;
}

bool orderedByName(const QCollator &collator, const NoteFolder &a, const NoteFolder &b)
{
    // Zero does not mean identical text: "work" and "Work" compare equal without case, and the
    // identifier then decides.
    const int order = collator.compare(a.name, b.name);
    if (order != 0)
        return order < 0;
    return Identifier::lessByText(a.id, b.id);
}

} // namespace

bool NoteFolder::isOrderedBeforeByName(const NoteFolder &a, const NoteFolder &b)
{
    // Sets up a collator on each call; sortForDisplay shares one across the whole sort and suits
    // lists better.
    return orderedByName(fileBrowserCollator(), a, b);
}

void NoteFolder::sortForDisplay(QList<NoteFolder> &folders)
{
    const QCollator collator = fileBrowserCollator();
    std::stable_sort(folders.begin(), folders.end(), [&](const NoteFolder &a, const NoteFolder &b) {
        return orderedByName(collator, a, b);
    });
}

QList<NoteFolder> NoteFolder::movedFolders(const QList<NoteFolder> &folders, const QUuid &moving,
                                           const std::optional<QUuid> &target)
{
    QList<NoteFolder> sorted = folders;
    sortFoldersInPlace(sorted);
    const auto movingIt = std::find_if(sorted.cbegin(), sorted.cend(),
                                       [&](const NoteFolder &f) { return f.id == moving; });
    // An unknown folder moves nothing, but the caller still gets the list in folder order.
    if (movingIt == sorted.cend())
        return sorted;
    const NoteFolder movingFolder = *movingIt;
    const qsizetype movingIndex = movingIt - sorted.cbegin();
    const bool pinned = movingFolder.pinned();

    // The moving folder goes into neither list, so `position` counts without it. Moving A before C
    // in A, B, C, D leaves the group B, C, D with C at 1, and the result is B, A, C, D.
    QList<NoteFolder> group;
    QList<NoteFolder> others;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        if (i == movingIndex)
            continue;
        (sorted[i].pinned() == pinned ? group : others).append(sorted[i]);
    }

    qsizetype position = group.size();
    if (target) {
        const auto targetIt = std::find_if(sorted.cbegin(), sorted.cend(),
                                           [&](const NoteFolder &f) { return f.id == *target; });
        if (targetIt != sorted.cend()) {
            if (targetIt->pinned() != pinned) {
                // Across groups the folder stops at the border nearest the target: a pinned one
                // goes last among the pinned, an unpinned one first among the unpinned.
                position = pinned ? group.size() : 0;
            } else {
                const auto inGroup =
                    std::find_if(group.cbegin(), group.cend(),
                                 [&](const NoteFolder &f) { return f.id == *target; });
                // The target is the moving folder itself only when the caller asked for a
                // no-op; it then goes to the end like a missing target.
                if (inGroup != group.cend())
                    position = inGroup - group.cbegin();
            }
        }
    }
    group.insert(position, movingFolder);
    // `group` holds whichever pin state the moving folder has, so the order of joining depends on
    // it to keep pinned folders in front.
    return pinned ? group + others : others + group;
}

bool NoteFolder::operator==(const NoteFolder &other) const
{
    // Compares the stored isPinned rather than pinned(), so absent and false count as different
    // here.
    return id == other.id && textEquals(name, other.name) && textEquals(colorHex, other.colorHex) &&
           orderIndex == other.orderIndex && createdAt == other.createdAt &&
           modifiedAt == other.modifiedAt && isPinned == other.isPinned &&
           textEquals(glyphEmoji, other.glyphEmoji);
}

JsonResult<NoteFolder> Json<NoteFolder>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    MIRVO_TRY(id, reader->required<QUuid>("id"));
    MIRVO_TRY(name, reader->required<QString>("name"));
    MIRVO_TRY(colorHex, reader->optional<QString>("colorHex"));
    MIRVO_TRY(orderIndex, reader->required<qint64>("orderIndex"));
    MIRVO_TRY(createdAt, reader->required<Date>("createdAt"));
    MIRVO_TRY(modifiedAt, reader->optional<Date>("modifiedAt"));
    MIRVO_TRY(isPinned, reader->optional<bool>("isPinned"));
    MIRVO_TRY(glyphEmoji, reader->optional<QString>("glyphEmoji"));
    // Positional, so the values must follow the order in which the struct declares its members.
    // The star on an optional member unwraps only the read result; what remains is still a
    // std::optional.
    return NoteFolder{*id,        *name,       *colorHex, *orderIndex,
                      *createdAt, *modifiedAt, *isPinned, *glyphEmoji};
}

QJsonValue Json<NoteFolder>::write(const NoteFolder &folder)
{
    JsonObjectWriter writer;
    writer.write("id", folder.id);
    writer.write("name", folder.name);
    writer.writeOptional("colorHex", folder.colorHex);
    writer.write("orderIndex", folder.orderIndex);
    writer.write("createdAt", folder.createdAt);
    writer.writeOptional("modifiedAt", folder.modifiedAt);
    writer.writeOptional("isPinned", folder.isPinned);
    writer.writeOptional("glyphEmoji", folder.glyphEmoji);
    return writer.take();
}
