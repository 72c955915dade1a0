/*
 * Stores a launch visibility snapshot as one JSON entry in the user defaults and reads it back. A
 * single table pairs JSON keys with the snapshot's sets, and both directions walk it, so writing
 * and reading stay in step. Decoding is all or nothing: one missing key or bad identifier discards
 * the whole snapshot instead of restoring part of it.
 */
#include "windows/launch/LaunchVisibilitySnapshot.h"

#include "model/values/Identifier.h"
#include "platform/defaults/UserDefaults.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <algorithm>
#include <array>

namespace {

using Field = QSet<QUuid> LaunchVisibilitySnapshot::*;

struct KeyedField
{
    QLatin1StringView key;
    Field field;
};

// The key strings are the stored format. Renaming one makes an entry written under the old name
// fail to decode, and a set added to the struct is neither saved nor read until it has a row here.
constexpr std::array<KeyedField, 5> keyedFields{{
    {QLatin1StringView("hiddenNoteIDs"), &LaunchVisibilitySnapshot::hiddenNoteIDs},
    {QLatin1StringView("minimizedNoteIDs"), &LaunchVisibilitySnapshot::minimizedNoteIDs},
    {QLatin1StringView("hiddenStackIDs"), &LaunchVisibilitySnapshot::hiddenStackIDs},
    {QLatin1StringView("hiddenStackMemberNoteIDs"),
     &LaunchVisibilitySnapshot::hiddenStackMemberNoteIDs},
    {QLatin1StringView("hiddenBubbleNoteIDs"), &LaunchVisibilitySnapshot::hiddenBubbleNoteIDs},
}};

QJsonArray identifierArray(const QSet<QUuid> &ids)
{
    // A QSet has no dependable iteration order, so the ids are sorted to give equal sets the same
    // array.
    QList<QUuid> sorted(ids.cbegin(), ids.cend());
    std::ranges::sort(sorted, Identifier::lessByText);
    QJsonArray array;
    for (const QUuid &id : sorted)
        array.append(Identifier::text(id));
    return array;
}

std::optional<QSet<QUuid>> identifierSet(const QJsonValue &value)
{
    // A missing key arrives as an undefined value and fails here; an empty array passes and gives
    // an empty set.
    if (!value.isArray())
        return std::nullopt;
    QSet<QUuid> ids;
    for (const QJsonValue &element : value.toArray()) {
        const std::optional<QUuid> id =
            element.isString() ? Identifier::parse(element.toString()) : std::nullopt;
        if (!id)
            return std::nullopt;
        ids.insert(*id);
    }
    return ids;
}

std::optional<LaunchVisibilitySnapshot> decode(const QByteArray &data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    LaunchVisibilitySnapshot snapshot;
    for (const KeyedField &keyed : keyedFields) {
        std::optional<QSet<QUuid>> ids = identifierSet(object.value(keyed.key));
        if (!ids)
            return std::nullopt;
        snapshot.*keyed.field = std::move(*ids);
    }
    return snapshot;
}

} // namespace

bool LaunchVisibilitySnapshot::isEmpty() const
{
    // A snapshot holding two stack members and nothing else counts as empty: save removes the
    // entry and consume returns nothing.
    return hiddenNoteIDs.isEmpty() && minimizedNoteIDs.isEmpty() && hiddenStackIDs.isEmpty() &&
           hiddenBubbleNoteIDs.isEmpty();
}

bool LaunchVisibilitySnapshot::veils(const QUuid &noteID) const
{
    return hiddenNoteIDs.contains(noteID) || minimizedNoteIDs.contains(noteID) ||
           hiddenStackMemberNoteIDs.contains(noteID);
}

QString LaunchVisibilitySnapshot::description() const
{
    return QStringLiteral("hidden %1, minimized %2, stacks %3, bubbles %4")
        .arg(hiddenNoteIDs.size())
        .arg(minimizedNoteIDs.size())
        .arg(hiddenStackIDs.size())
        .arg(hiddenBubbleNoteIDs.size());
}

void LaunchVisibilitySnapshot::save(const LaunchVisibilitySnapshot &snapshot,
                                    UserDefaults &defaults)
{
    if (snapshot.isEmpty()) {
        defaults.remove(defaultsKey);
        return;
    }
    QJsonObject object;
    for (const KeyedField &keyed : keyedFields)
        object.insert(keyed.key, identifierArray(snapshot.*keyed.field));
    defaults.setValue(defaultsKey, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<LaunchVisibilitySnapshot> LaunchVisibilitySnapshot::consume(UserDefaults &defaults)
{
    const std::optional<QByteArray> data = defaults.value<QByteArray>(defaultsKey);
    std::optional<LaunchVisibilitySnapshot> snapshot = data ? decode(*data) : std::nullopt;
    // The entry goes whether or not decoding worked, and the sync follows before the caller gets
    // to act on the result.
    defaults.remove(defaultsKey);
    defaults.sync();
    if (snapshot && snapshot->isEmpty())
        return std::nullopt;
    return snapshot;
}
