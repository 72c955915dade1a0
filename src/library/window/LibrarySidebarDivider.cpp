/*
 * Fills its whole rectangle with one colour picked by a dark flag, and asks for a repaint only
 * when `setDark` changes that flag.
 */
#include "library/window/LibrarySidebarDivider.h"

#include "library/window/LibraryChromeBackdrop.h"
#include "model/values/AssignIfChanged.h"

#include <QtGui/QPainter>

LibrarySidebarDivider::LibrarySidebarDivider(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("library-sidebar-divider"));
    // Without this the line would take the presses meant for the widgets under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LibrarySidebarDivider::setDark(bool isDark)
{
    if (assignIfChanged(m_isDark, isDark))
        update();
}

void LibrarySidebarDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), LibraryChromeBackdrop::dividerColor(m_isDark));
}
