/*
 * Reads the program's top-level widgets live from QApplication and sorts out which are modal,
 * which hang off others and which are a stack's own panels. The child search is built on
 * hangsOffAny, called with a set of one window.
 */
#include "stacks/ordering/StackWindowInspector.h"

#include "widgets/chips/StackChromePanel.h"
#include "widgets/chips/StackPeekActionsPanel.h"

#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <algorithm>

namespace StackWindowInspector {

QList<QWidget *> windows()
{
    return QApplication::topLevelWidgets();
}

QWidget *windowWithNativeID(quint64 id)
{
    const QList<QWidget *> all = windows();
    const auto found = std::find_if(all.cbegin(), all.cend(), [id](const QWidget *window) {
        // internalWinId creates no native window, unlike winId, so searching leaves the widgets as
        // they are. The first test keeps an id of 0 from matching a widget without one.
        return window->internalWinId() && quint64(window->internalWinId()) == id;
    });
    return found == all.cend() ? nullptr : *found;
}

bool isSheet(const QWidget &window)
{
    return window.isVisible() && window.windowModality() != Qt::NonModal;
}

QList<QWidget *> childWindows(const QWidget &window)
{
    const QSet<const QWidget *> parent{&window};
    QList<QWidget *> children;
    for (QWidget *candidate : QApplication::topLevelWidgets()) {
        if (candidate != &window && candidate->isVisible() && hangsOffAny(*candidate, parent))
            children.append(candidate);
    }
    return children;
}

bool hangsOffAny(const QWidget &candidate, const QSet<const QWidget *> &windows)
{
    // The parent may be a control deep inside a window; window() climbs to its top level before
    // the lookup.
    if (candidate.parentWidget() && windows.contains(candidate.parentWidget()->window()))
        return true;
    const QWindow *native = candidate.windowHandle();
    const QWindow *parent = native ? native->transientParent() : nullptr;
    // The null test matters: without it, two missing handles would compare equal.
    return parent && std::any_of(windows.cbegin(), windows.cend(), [&](const QWidget *window) {
               return window->windowHandle() == parent;
           });
}

bool isStackChrome(const QWidget &window)
{
    return qobject_cast<const StackChromePanel *>(&window) ||
           qobject_cast<const StackPeekActionsPanel *>(&window);
}

} // namespace StackWindowInspector
