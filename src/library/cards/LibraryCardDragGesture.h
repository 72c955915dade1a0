#pragma once

#include "model/library/LibrarySection.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>

class FanPointerInteractionState;
class LibraryCardDragController;
class LibrarySelection;
class Scheduler;

// Turns a press and moves on a card into the drag controller's state: from 6 pt the card (and
// the selected cards with it, in grid order) travels under the closed hand, the pointer
// targets slots and sidebar rows, and the release reorders, files, or flies the floating image
// back. Points are in library-window coordinates, y down. Every way out of a drag (release,
// cancel, destruction) pops the cursor exactly once.
class LibraryCardDragGesture final : public QObject
{
    Q_OBJECT

public:
    struct Host
    {
        // The grid's items in display order.
        std::function<QList<QUuid>()> orderedIDs;
        std::function<bool()> canReorder;
        // Copies the order and the permission into the drag controller.
        std::function<void()> syncDragController;
        std::function<void()> cancelPendingCollapse;
        std::function<QList<QUuid>(const QList<QUuid> &payload, const QUuid &dragged,
                                   const QUuid &target)>
            moveCards;
        std::function<void(const QList<QUuid> &ids, const LibrarySection &section)> fileIntoFolder;
        std::function<bool()> reduceMotion;
    };

    LibraryCardDragGesture(LibraryCardDragController &controller, LibrarySelection &selection,
                           FanPointerInteractionState &pointer, Scheduler &scheduler, Host host,
                           QObject *parent = nullptr);
    ~LibraryCardDragGesture() override;

    // A left press on the card; the card's own click handling goes on.
    void press(const QUuid &card, Point windowPoint);
    // A move with the button held; true once the move belongs to a drag.
    bool move(Point windowPoint);
    void release(Point windowPoint);
    // Ends the gesture without a drop (grab lost, card gone, live resize).
    void cancel();
    bool isActive() const;

private:
    class Private;
    std::unique_ptr<Private> d;
};
