/*
 * Gives a strip view a window of its own and reshapes that window when it is resized or the view's
 * shape changes.
 */
#include "widgets/stackstrips/StackStripPanel.h"

#include "widgets/stackstrips/StackStripView.h"

#include <QtGui/QRegion>

StackStripPanel::StackStripPanel(StackStripView *view, QWidget *parent)
    : StackChromePanel(parent), m_view(view)
{
    m_view->setParent(this);
    resize(initialWidth, initialHeight);
    connect(m_view, &StackStripView::shapeChanged, this, &StackStripPanel::refreshShape);
}

void StackStripPanel::refreshShape()
{
    keepToShape(m_view->visibleShape());
    m_view->update();
}

void StackStripPanel::resizeEvent(QResizeEvent *event)
{
    StackChromePanel::resizeEvent(event);
    m_view->setGeometry(rect());
    // Comes last, because the view works out its shape from the size it was just given.
    refreshShape();
}
