#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class QVariant;
enum class StickyColor : quint8;

// What a stack menu item names, carried as its action's data: the stack's id for stack
// commands, the note's id for the peeked-member commands, or the stack's id, "|" and a stored
// colour id for a colour row. Reading is strict: anything else names nothing.
namespace StackMenuItemData {

QString forID(const QUuid &id);
QString forColorRow(const QUuid &stackID, StickyColor color);

// The id a string holding exactly a UUID names.
std::optional<QUuid> idOf(const QVariant &data);

struct ColorRow
{
    QUuid stackID;
    StickyColor color;

    bool operator==(const ColorRow &) const = default;
};
// Split at "|" with empty pieces dropped, exactly a UUID and a stored colour id.
std::optional<ColorRow> colorRowOf(const QVariant &data);

} // namespace StackMenuItemData
