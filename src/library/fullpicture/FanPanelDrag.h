#pragma once

#include "model/fan/FanPanelDragSession.h"
#include "platform/input/CursorStack.h"

#include <QtCore/QPointF>
#include <optional>

class FanPointerInteractionState;
class FullPictureState;
class GlobalPointer;
class HapticFeedback;

// Moves the Full Picture panel with a press on the fan's background: once the press has
// travelled 8 points (and belongs to the panel, not to a card's control or the search field)
// the panel follows the pointer, crosses to other displays and snaps to three resting places
// along the bottom of the display under the pointer. Ending the drag hands that display to the
// state's `finishFanDrag`, which settles the panel and remembers its place. The host panel is
// the state's, a FullPicturePanel; nothing moves while the overview is dismissing. Main thread.
class FanPanelDrag
{
public:
    static constexpr double moveThreshold = 8;

    FanPanelDrag(FullPictureState &state, FanPointerInteractionState &pointerInteraction,
                 GlobalPointer &pointer, HapticFeedback &haptics);
    ~FanPanelDrag();

    // One change of the background drag: where the press was, in Qt's global coordinates; the
    // translation from it in points, y down; whether the press started on the search control.
    void change(QPointF pressPoint, QPointF translation, bool startedOnSearchControl);
    // The background drag ended (also when it never moved the panel): the press is over.
    void end();
    bool isDragging() const { return m_session.has_value(); }
    // The drag holds the closed hand on the cursor stack: the bar leaves it alone meanwhile.
    bool cursorPushed() const { return m_heldCursor.isHeld(); }

private:
    void moveFanPanel(QPointF pressPoint);
    void endFanPanelDrag();

    FullPictureState &m_state;
    FanPointerInteractionState &m_pointerInteraction;
    GlobalPointer &m_pointer;
    HapticFeedback &m_haptics;
    std::optional<FanPanelDragSession> m_session;
    CursorStack::Held m_heldCursor;
};
