/*
 * Writes stack ids and colour choices into menu items as text and reads them back. Reading is
 * strict: data of another type, a malformed id or an unknown colour gives no value, so a caller
 * has to handle none.
 */
#include "model/stacks/actions/StackMenuItemData.h"

#include "model/appearance/StickyColor.h"

#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace StackMenuItemData {

QString forID(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces);
}

namespace {

// Only the 36-character form, in either case: QUuid alone reads past trailing text.
std::optional<QUuid> parsedUuid(const QString &text)
{
    const QUuid id = QUuid::fromString(text);
    // Unparsable text gives a null id, so the null id itself is refused as well. Comparing with
    // the written form also turns away an id in braces.
    if (id.isNull() || text.compare(forID(id), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return id;
}

} // namespace

QString forColorRow(const QUuid &stackID, StickyColor color)
{
    // The bar must match the one `colorRowOf` splits on.
    return forID(stackID) + u'|' + StickyPalette::id(color);
}

std::optional<QUuid> idOf(const QVariant &data)
{
    // The type is checked first because toString would also convert other types, such as numbers.
    if (data.typeId() != QMetaType::QString)
        return std::nullopt;
    return parsedUuid(data.toString());
}

std::optional<ColorRow> colorRowOf(const QVariant &data)
{
    if (data.typeId() != QMetaType::QString)
        return std::nullopt;
    // Empty pieces are skipped before the count, so a doubled or trailing bar still leaves two
    // pieces.
    const QStringList pieces = data.toString().split(u'|', Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return std::nullopt;
    const std::optional<QUuid> stackID = parsedUuid(pieces.at(0));
    const std::optional<StickyColor> color = StickyPalette::fromId(pieces.at(1));
    if (!stackID || !color)
        return std::nullopt;
    return ColorRow{*stackID, *color};
}

} // namespace StackMenuItemData
