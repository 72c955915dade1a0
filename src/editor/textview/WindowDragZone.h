#pragma once

#include <QtCore/QPointF>
#include <functional>
#include <optional>

class MirvoTextView;
struct ChromeDragPhase;
class QMouseEvent;

// The window drag zone of one text view: a press there is the note's chrome, whatever lies
// there, and its drag is reported to the host, which moves the window. Offsets run in global
// coordinates, since the window moves under the pointer. Owned by the view, whose viewport
// filter hands it the pointer's presses, moves and releases.
class WindowDragZone
{
public:
    explicit WindowDragZone(MirvoTextView &view);
    WindowDragZone(const WindowDragZone &) = delete;
    WindowDragZone &operator=(const WindowDragZone &) = delete;

    // Where the drag is reported. A double click in the zone goes on to the host.
    std::function<void(const ChromeDragPhase &)> chromeDragHandler;
    // True when the event was the drag's.
    bool handleWindowDragEvent(QMouseEvent &event);
    void endWindowDrag();

private:
    MirvoTextView &m_view;
    // Where the press that drags the window was, in global coordinates: the window moves
    // under the pointer, so window coordinates would chase themselves.
    std::optional<QPointF> m_windowDragStart;
};
