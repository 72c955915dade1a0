/*
 * Supplies the position and visibility answers an ordering pass needs. Window numbers are looked
 * up in a front-to-back list, and the lowest position is the frontmost. Note visibility and
 * desktop come from the window services at the moment of the call.
 */
#include "stacks/ordering/StackZOrder.h"

#include "stacks/StackRoom.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <limits>

qsizetype StackZOrder::screenOrderPosition(const QWidget &window, const QList<quint64> &order) const
{
    const quint64 number =
        StackWindowOrderingRuntime::windowNumber(room.windows.windowStacking(), window);
    // Number 0 is never looked up, so a window without a native one goes last, like an unlisted
    // one. With order {30, 20}, number 20 gives 1 and number 50 the largest qsizetype.
    const qsizetype index = number ? order.indexOf(number) : -1;
    return index < 0 ? std::numeric_limits<qsizetype>::max() : index;
}

QWidget *StackZOrder::frontmostWindow(const QList<QWidget *> &candidates,
                                      const QList<quint64> &order) const
{
    QWidget *front = nullptr;
    qsizetype frontPosition = 0;
    for (QWidget *window : candidates) {
        if (!window)
            continue;
        const qsizetype position = screenOrderPosition(*window, order);
        // The first non-null candidate is always taken, so the starting position of 0 is never
        // compared. Ties keep the earlier candidate.
        if (!front || position < frontPosition) {
            front = window;
            frontPosition = position;
        }
    }
    return front;
}

QList<QUuid> StackZOrder::visibleMemberIDs(const QList<QUuid> &noteIDs,
                                           const std::function<bool(const QUuid &)> &passes) const
{
    QList<QUuid> shown;
    for (const QUuid &noteID : noteIDs) {
        const QWidget *window = room.windows.noteWindowWidget(noteID);
        if (window && window->isVisible() && passes(noteID))
            shown.append(noteID);
    }
    return shown;
}

bool StackZOrder::windowJoinsActiveSpace(const QUuid &noteID) const
{
    return room.windows.isNoteWindowOnActiveDesktop(noteID);
}
