#include "objects/tables/view/FloatingTableView.h"

#include "objects/hosting/host/FloatingLayoutReach.h"

void FloatingTableView::moveTable(double x, double y)
{
    const Size size = frame().size;
    const Point origin = clampedOrigin({x, y}, size);
    setFrame({origin, size});
    // The note hears of the move at the release, as one step.
    FloatingTable moved = m_record;
    moved.x = origin.x;
    moved.y = origin.y;
    setRecord(moved);
    positionToolbar();
    if (FloatingObjectHost *host = objectHost()) {
        updateFloatingHeight(*host);
        updateFloatingWrap(*host);
    }
}

void FloatingTableView::shiftForAutoScroll(double offset)
{
    // The pointer's place in the note moved with the scroll; the next drag event measures from
    // there, so the table stays under it.
    const Rect shifted = frame().offsetBy(0, offset);
    setFrame(shifted);
    FloatingTable moved = m_record;
    moved.y = shifted.minY();
    setRecord(moved);
}

void FloatingTableView::followRecordFrame()
{
    const Rect before = frame();
    if (!placeAtRecord()) {
        setFrame({m_record.x, m_record.y, m_record.width, before.height()});
        return;
    }
    if (!(frame() == before)) {
        updateFloatingHeight(*objectHost());
        updateFloatingWrap(*objectHost());
    }
}
