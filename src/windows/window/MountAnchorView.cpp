/*
 * Remembers the top-level window it sits in and, after each event that may have moved it, compares
 * again and calls back on a difference.
 */
#include "windows/window/MountAnchorView.h"

#include "model/values/AssignIfChanged.h"

#include <QtCore/QEvent>

MountAnchorView::MountAnchorView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
    // No callback can be set yet, so the first window is recorded silently.
    checkWindow();
}

bool MountAnchorView::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // A widget hears of its own reparenting; being shown catches an ancestor's.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show ||
        event->type() == QEvent::ShowToParent)
        checkWindow();
    return handled;
}

void MountAnchorView::checkWindow()
{
    // Without a parent, window() returns the widget itself, which must count as no window.
    QWidget *top = parentWidget() ? window() : nullptr;
    if (!assignIfChanged(m_knownWindow, top))
        return;
    if (onWindowChange)
        onWindowChange();
}
