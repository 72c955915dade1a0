#include "objects/tables/view/FloatingTableView.h"

#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/tables/TableHosting.h"

void FloatingTableView::moveTable(double x, double y)
{
    const Size size = frame().size;
    const Point origin = m_hosting ? m_hosting->clampedOrigin({x, y}, size) : Point{x, y};
    setFrame({origin, size});
    // The note hears of the move at the release, as one step.
    FloatingTable moved = m_record;
    moved.x = origin.x;
    moved.y = origin.y;
    setRecord(moved);
    positionToolbar();
    if (m_hosting) {
        updateFloatingHeight(m_hosting->host());
        updateFloatingWrap(m_hosting->host());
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
    if (!m_hosting) {
        setFrame({m_record.x, m_record.y, m_record.width, before.height()});
        return;
    }
    m_hosting->placeView(*this, m_record);
    if (!(frame() == before)) {
        updateFloatingHeight(m_hosting->host());
        updateFloatingWrap(m_hosting->host());
    }
}
