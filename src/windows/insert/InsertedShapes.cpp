/*
 * Builds the records of new shapes and stickers and puts them into a note. A record starts with
 * its id, kind and size, a sticker adds its emoji and switches, and the position comes last,
 * because the search for a free spot needs the finished size.
 */
#include "windows/insert/InsertedShapes.h"

#include "model/values/FieldRules.h"
#include "objects/hosting/FloatingInsertionOrigin.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/text/ShapeGeometry.h"
#include "objects/text/ShapeHosting.h"

namespace InsertedShapes {

namespace {

// Gives each record a fresh id, so two figures of one kind stay distinct; fields not set here keep
// the defaults of FloatingShape.
FloatingShape made(FloatingShapeKind kind, double width, double height)
{
    FloatingShape record;
    record.id = QUuid::createUuid();
    record.kind = kind;
    record.width = width;
    record.height = height;
    return record;
}

} // namespace

FloatingShape figure(FloatingShapeKind kind)
{
    return kind == FloatingShapeKind::arrow ? made(kind, 150, 64) : made(kind, 120, 90);
}

FloatingShape sticker(const QString &emoji, const Size &fitted, bool borderEnabled,
                      bool behindText)
{
    FloatingShape record =
        made(FloatingShapeKind::emoji,
             FieldRules::positiveClamped(fitted.width, 120, 1, FieldRules::sizeCeiling),
             FieldRules::positiveClamped(fitted.height, 90, 1, FieldRules::sizeCeiling));
    record.text = emoji;
    record.stickerBorderEnabled = borderEnabled;
    record.isBehindText = behindText;
    return record;
}

void place(FloatingShape &record, const Point &origin)
{
    record.x = FieldRules::clampedCoordinate(origin.x);
    record.y = FieldRules::clampedCoordinate(origin.y);
}

void addAtFreeSpot(MirvoTextView &textView, ShapeHosting &shapes, FloatingShape record,
                   const QString &actionName)
{
    constexpr double margin = ShapeGeometry::margin;
    // The room asked for includes a margin on both sides, and the record then moves in by one:
    // with a margin m, a 150 wide arrow asks for 150 + 2m and starts m to the right of the spot.
    const Point spot = FloatingObjectsShared::insertionOrigin(
        textView, {record.width + 2 * margin, record.height + 2 * margin});
    place(record, {spot.x + margin, spot.y + margin});
    // apply is given the whole list, so the new record is appended to the present ones instead of
    // being passed alone.
    QList<FloatingShape> list = shapes.records();
    list.append(record);
    shapes.apply(list, actionName);
}

} // namespace InsertedShapes
