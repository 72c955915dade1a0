#pragma once

#include "model/values/FieldRules.h"
#include "model/values/Geometry.h"
#include "objects/hosting/FloatingNudgeRule.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/hosting/host/FloatingInsertionReach.h"
#include "objects/hosting/slots/FloatingRecords.h"

#include <QtCore/QString>
#include <optional>

// Where a pasted object goes and how it enters the note, shared by every paste that makes one.
namespace PastedObjectPlacement {

// The body corner of a new object: a free spot of the visible text area for its view's frame
// (the body with the kind's inset around it), the body the inset inside it. Without a free
// spot, `fallbackBody` when given, else the default spot.
template<class Record>
Point bodyOrigin(const FloatingObjectHost &host, Size body,
                 const std::optional<Point> &fallbackBody = std::nullopt)
{
    const double inset = FloatingRecords<Record>::slot(host).nudgeRule().bodyInset;
    const Size frame{body.width + 2 * inset, body.height + 2 * inset};
    const Point fallback = fallbackBody ? Point{fallbackBody->x - inset, fallbackBody->y - inset}
                                        : fallbackFloatingInsertionOrigin(host, frame);
    const Point spot = freeFloatingInsertionOrigin(host, frame, fallback);
    return {FieldRules::clampedCoordinate(spot.x + inset),
            FieldRules::clampedCoordinate(spot.y + inset)};
}

// Appends the record to its kind's list as one named undo step.
template<class Record>
void append(const FloatingObjectHost &host, const Record &record, const QString &actionName)
{
    FloatingRecordSlot<Record> &slot = FloatingRecords<Record>::slot(host);
    QList<Record> records = slot.records();
    records.append(record);
    slot.apply(records, actionName);
}

} // namespace PastedObjectPlacement
