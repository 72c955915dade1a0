#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QUuid>

// One window of a frame flight: where it is, where it goes, and the area its overshoot must
// stay in (its screen's visible frame, or the target itself without a screen).
struct FlightRecoilItem
{
    Rect current;
    Rect target;
    Rect bounds;
};

// The pure geometry of arranging and stacking note windows: stack columns side by side, the
// frames of a pile, a pile moved onto a new first frame, and the overshoot of a flight. Screen
// points, y upward. Bad numbers are clamped or skipped; nothing fails.
namespace ArrangeLayoutMath {

// One member of a pile to lay out; the first of a list is the front member.
struct StackInput
{
    QUuid id;
    Size size;
};

// Left edges of columns of these widths inside `visible`: packed from the left when they fit,
// else spread so the first starts at the left margin and the last ends at the right one.
QList<double> columnOrigins(const QList<double> &widths, const Rect &visible, double margin,
                            double gap);
// Every member takes the front member's size; each one behind shows a band of the step above
// the one in front of it.
QHash<QUuid, Rect> pileFrames(const QList<StackInput> &inputs, const Rect &visible,
                              double margin, double step);
// The pile moved so that its first member lands on `target`; the others keep their offset
// from its top. Ids without a stored frame are left out.
QHash<QUuid, Rect> reanchoredPileFrames(const QList<QUuid> &orderedIDs,
                                        const QHash<QUuid, Rect> &storedFrames,
                                        const Rect &target);
// Each window's frame past its target, mostly along its own way and a quarter along the
// flight's longest way, scaled together so none leaves its bounds.
QList<Rect> recoilFrames(const QList<FlightRecoilItem> &items, double maximumRecoil);

} // namespace ArrangeLayoutMath
