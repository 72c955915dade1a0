/*
 * Moves, parents and hides chrome panels. Placement goes through whole-pixel Qt geometry, and
 * parenting through the native windows behind the widgets, which may not exist yet.
 */
#include "stacks/chrome/ChromePanelUpkeep.h"

#include "model/values/Geometry.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QRectF>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace ChromePanelUpkeep {

bool giveBehaviour(StackWindowServices &windows, QWidget &panel, quint64 behaviour)
{
    const bool wasEverywhere = windows.chromePanelCollectionBehavior(panel) & joinsAllDesktops;
    windows.setChromePanelCollectionBehavior(panel, behaviour);
    // Only the all-desktops bit counts: going from 0x104 to 0x40109 gives true, from 0x108 to
    // 0x104 false, though the other bits changed.
    return wasEverywhere != bool(behaviour & joinsAllDesktops);
}

bool standsAt(const QWidget &panel, const Rect &frame)
{
    // Both sides are whole pixels, so a converted x of 10.3 matches a panel at 10 and placeAt
    // leaves it alone.
    return panel.geometry() == ScreenSpace::toQt(frame).toRect();
}

void placeAt(QWidget &panel, const Rect &frame)
{
    if (!standsAt(panel, frame))
        panel.setGeometry(ScreenSpace::toQt(frame).toRect());
}

void detachUnlessParentIs(QWidget &panel, const QWidget *keep)
{
    QWindow *native = panel.windowHandle();
    QWindow *parent = native ? native->transientParent() : nullptr;
    if (parent && (!keep || keep->windowHandle() != parent))
        native->setTransientParent(nullptr);
}

void hangOff(QWidget &panel, QWidget &window)
{
    // winId makes Qt create the native window; without it windowHandle could be null and there
    // would be nothing to link.
    panel.winId();
    window.winId();
    if (QWindow *native = panel.windowHandle())
        native->setTransientParent(window.windowHandle());
}

bool hangsOff(const QWidget &panel, const QWidget &window)
{
    const QWindow *native = panel.windowHandle();
    // Without the check on the window's handle, a parentless panel would match a window that has
    // no handle, null against null.
    return native && window.windowHandle() && native->transientParent() == window.windowHandle();
}

void stow(QWidget &panel)
{
    detachUnlessParentIs(panel);
    panel.hide();
}

void discard(QWidget &panel)
{
    stow(panel);
    panel.deleteLater();
}

void hideStrips(const NoteStackChromeState &chrome)
{
    if (StackHandleStripPanel *strip = chrome.handleStripPanel)
        strip->hide();
    for (const QPointer<StackMemberStripPanel> &strip : std::as_const(chrome.memberStripPanels)) {
        // The map holds weak pointers, so an entry can outlive its strip.
        if (strip)
            strip->hide();
    }
}

} // namespace ChromePanelUpkeep
