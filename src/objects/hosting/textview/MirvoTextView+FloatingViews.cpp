#include "editor/textview/MirvoTextView.h"

#include "editor/title/TitleStripForObjects.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"

QList<QWidget *> MirvoTextView::floatingObjectBodyViews() const
{
    QList<QWidget *> views;
    for (QObject *child : viewport()->children()) {
        if (auto *view = qobject_cast<FloatingObjectView *>(child))
            views.append(view);
    }
    return views;
}

void MirvoTextView::followFloatingViewUnderTitle(QObject *watched, QEvent::Type type)
{
    auto *view = qobject_cast<FloatingObjectView *>(watched);
    if (!view || view->parentWidget() != viewport())
        return;
    if (type == QEvent::ChildPolished) {
        view->installEventFilter(this);
        return;
    }
    if (!m_embeddedTitleAlwaysShown || titleStripForObjects().isPerformingLayout())
        return;
    if (type == QEvent::ZOrderChange)
        titleStripForObjects().raiseEmbeddedTitleViews();
    else
        titleStripForObjects().layoutEmbeddedTitle(visibleTop());
}

void MirvoTextView::relayoutFloatingObjectsForWidthChange()
{
    // The host skips widths within half a point and objects under a live move or resize.
    m_floatingObjectHost->layoutWidthMayHaveChanged();
}
