#pragma once

#include "model/objects/FloatingTextBox.h"
#include "model/values/FieldRules.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// Where a pasted text box and the objects it carries land. A bundle is outside input, so every
// number from it is kept finite and within the coordinate limits before it becomes a record.
namespace TextBoxBundleGeometry {

// The paste asks for a spot this far right and down of the copied box.
inline constexpr double pasteStep = 24;

Point preferredOrigin(const FloatingTextBox &copied);
// The copied size when it is positive and finite (at most 100,000), else 200 x 100.
Size pastedSize(const FloatingTextBox &copied);
// How far everything moves: the spot minus the copied origin, before any clamping.
Point offset(Point spot, const FloatingTextBox &copied);

// A fresh box at the spot with the copied text, links, border, title and caption; the note's
// colours, the default font size, in front of the text, and the given footnote.
FloatingTextBox pastedBox(const FloatingTextBox &copied, Point spot,
                          const std::optional<QUuid> &footnoteID);

// A carried object: a new id, moved by the offset, without a footnote; everything else kept.
template<class Record> Record carried(Record record, Point by)
{
    record.id = QUuid::createUuid();
    record.x = FieldRules::clampedCoordinate(record.x + by.x);
    record.y = FieldRules::clampedCoordinate(record.y + by.y);
    record.footnoteID.reset();
    return record;
}

template<class Record> QList<Record> carried(const QList<Record> &records, Point by)
{
    QList<Record> moved;
    moved.reserve(records.size());
    for (const Record &record : records)
        moved.append(carried(record, by));
    return moved;
}

} // namespace TextBoxBundleGeometry
