#pragma once

#include "model/library/LibraryItem.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

class LibraryCardDragController;

// A carried card drawn behind the dragged one, fanned out by its depth (0 just behind).
struct DraggedCardLayer
{
    LibraryItem item;
    int depth = 0;
    double scale = 1;
    double rotationDegrees = 0; // clockwise on screen
    Size offset;                // from the slot's centre, y down
};

// What the floating image of a card drag shows: the dragged (or settling) card at its slot,
// the carried cards fanned out behind it and how many notes travel. Library-window
// coordinates, y down.
struct DraggedCardScene
{
    LibraryItem primary;
    Rect slot;
    // The drop is flying the image into place.
    bool dropping = false;
    // The primary card, then the other carried cards in grid order.
    QList<QUuid> stacked;
    // At most two, deepest last; carried cards without an item are left out.
    QList<DraggedCardLayer> trailing;
    // Zero for a single note.
    qsizetype badgeCount = 0;
};

// None at rest, when the primary card has no item or it has no slot (frozen or reported).
std::optional<DraggedCardScene> draggedCardScene(const LibraryCardDragController &controller,
                                                 const QList<LibraryItem> &items);

// Lift of the whole stack: scale about its centre, opacity and its shadow.
struct DraggedCardLift
{
    double scale = 1;
    double opacity = 1;
    double shadowOpacity = 0;
    double shadowRadius = 0;
    double shadowOffsetY = 0;

    bool operator==(const DraggedCardLift &) const = default;
};

// Lifted while dragged, shrunk and faded over the sidebar, flat while a drop settles.
DraggedCardLift draggedCardLift(bool overSidebar, bool dropping);
DraggedCardLift interpolated(const DraggedCardLift &from, const DraggedCardLift &to,
                             double progress);
