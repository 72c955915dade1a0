#include "objects/tables/FloatingTableView.h"

#include <cmath>

FloatingTableView::FloatingTableView(const FloatingTable &record, QWidget *parent)
    : FloatingObjectView(record.id, parent), m_record(record), m_footnoteID(record.footnoteID)
{}

void FloatingTableView::setRecord(const FloatingTable &record)
{
    m_record = record;
    recordDidChange();
}

void FloatingTableView::recordDidChange()
{
    clearLayoutCache();
    update();
    updateAccessibility();
}

void FloatingTableView::setFootnoteID(const std::optional<QUuid> &footnoteID)
{
    if (footnoteID == m_footnoteID)
        return;
    m_footnoteID = footnoteID;
    clearLayoutCache();
    fitHeight();
    layoutToolbar();
    update();
}

bool FloatingTableView::holdsRecordAndFrame() const
{
    return isDragging() || isResizing() || isInTableGesture() || hasActiveEditor() ||
           isEditingCaption();
}

bool FloatingTableView::fitHeight()
{
    const double height = std::max(requiredHeight(), minimumHeight);
    const Rect current = frame();
    if (std::abs(current.height() - height) <= frameTolerance)
        return false;
    setFrame({current.minX(), current.minY(), current.width(), height});
    clearLayoutCache();
    return true;
}

void FloatingTableView::aboutToBeRemoved()
{
    endEditingForRemoval();
    FloatingObjectView::aboutToBeRemoved();
}
