/*
 * Sizes itself from its content's hints and keeps the content at full natural height whatever
 * height the row has. Changes of state, of the row's size and of the content's hint all lead to
 * placeContent(). When the hint may have changed too, updateGeometry() follows, so that the
 * parent's layout asks again.
 */
#include "widgets/layout/CollapsibleRow.h"

#include "model/values/AssignIfChanged.h"

#include <QtCore/QEvent>

CollapsibleRow::CollapsibleRow(QWidget *content, bool expanded, QWidget *parent)
    : QWidget(parent), m_content(content), m_expanded(expanded)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (m_content) {
        // Setting a parent hides a widget, so the visibility is set after it.
        m_content->setParent(this);
        m_content->setVisible(m_expanded);
    }
    placeContent();
}

void CollapsibleRow::setExpanded(bool expanded)
{
    if (!assignIfChanged(m_expanded, expanded))
        return;
    if (m_content)
        m_content->setVisible(expanded);
    placeContent();
    updateGeometry();
}

int CollapsibleRow::naturalHeightAt(int width) const
{
    if (!m_content)
        return 0;
    // Without a usable width, the content's plain size hint has to serve.
    if (m_content->hasHeightForWidth() && width > 0)
        return m_content->heightForWidth(width);
    return m_content->sizeHint().height();
}

double CollapsibleRow::naturalHeight() const
{
    // Until the row has been given a size, width() is only Qt's default, so the hint's width is
    // used instead.
    return naturalHeightAt(testAttribute(Qt::WA_Resized) ? width() : sizeHint().width());
}

QSize CollapsibleRow::sizeHint() const
{
    const int width = m_content ? m_content->sizeHint().width() : 0;
    return {width, m_expanded ? naturalHeightAt(width) : 0};
}

QSize CollapsibleRow::minimumSizeHint() const
{
    // The width may shrink to 0, but an expanded row asks for its full height as its minimum.
    return {0, m_expanded ? sizeHint().height() : 0};
}

int CollapsibleRow::heightForWidth(int width) const
{
    return m_expanded ? naturalHeightAt(width) : 0;
}

bool CollapsibleRow::event(QEvent *event)
{
    // The content's hint changed: the row's own follows.
    if (event->type() == QEvent::LayoutRequest) {
        placeContent();
        updateGeometry();
    }
    return QWidget::event(event);
}

void CollapsibleRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeContent();
}

void CollapsibleRow::placeContent()
{
    if (m_content)
        m_content->setGeometry(0, 0, width(), naturalHeightAt(width()));
}
