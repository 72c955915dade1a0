/*
 * Stretches the bar view over the whole panel on each resize and hands the panel's base class the
 * capsule outline to keep to.
 */
#include "widgets/stackbar/StackBarPanel.h"

#include "widgets/shapes/ContinuousRoundedRect.h"
#include "widgets/stackbar/StackBarLayout.h"
#include "widgets/stackbar/StackBarView.h"

#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <cmath>

StackBarPanel::StackBarPanel(StackBarViewOwner &owner, QWidget *parent)
    : StackChromePanel(parent), m_barView(new StackBarView(owner, this))
{
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setMouseTracking(true);
    // The 27.9-pt thickness rounds up to 28 whole points, so the capsule is not cut short.
    resize(200, int(std::ceil(StackBarLayout::thickness)));
}

void StackBarPanel::resizeEvent(QResizeEvent *event)
{
    StackChromePanel::resizeEvent(event);
    m_barView->setGeometry(rect());
    const QPainterPath capsule =
        continuousRoundedRect(QRectF(rect()), StackBarLayout::cornerRadius);
    keepToShape(QRegion(capsule.toFillPolygon().toPolygon()));
}
