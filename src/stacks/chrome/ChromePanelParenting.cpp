/*
 * Takes a chrome panel off its transient parent, and off screen when stowed.
 */
#include "stacks/chrome/ChromePanelParenting.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace ChromePanelParenting {

void detachUnlessParentIs(QWidget &panel, const QWidget *keep)
{
    QWindow *native = panel.windowHandle();
    // A panel without a native window yet has no parent to leave.
    QWindow *parent = native ? native->transientParent() : nullptr;
    if (parent && (!keep || keep->windowHandle() != parent))
        native->setTransientParent(nullptr);
}

void stow(QWidget &panel)
{
    detachUnlessParentIs(panel);
    panel.hide();
}

} // namespace ChromePanelParenting
