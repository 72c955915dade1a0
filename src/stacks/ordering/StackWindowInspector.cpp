#include "stacks/ordering/StackWindowInspector.h"

#include "widgets/chips/StackChromePanel.h"
#include "widgets/chips/StackPeekActionsPanel.h"

#include <QtGui/QWindow>
#include <QtWidgets/QApplication>

namespace StackWindowInspector {

QList<QWidget *> windows()
{
    return QApplication::topLevelWidgets();
}

bool isSheet(const QWidget &window)
{
    return window.isVisible() && window.windowModality() != Qt::NonModal;
}

QList<QWidget *> childWindows(const QWidget &window)
{
    const QWindow *native = window.windowHandle();
    QList<QWidget *> children;
    for (QWidget *candidate : QApplication::topLevelWidgets()) {
        if (candidate == &window || !candidate->isVisible())
            continue;
        const bool parented = candidate->parentWidget() && candidate->parentWidget()->window() == &window;
        const QWindow *candidateNative = candidate->windowHandle();
        const bool transient = native && candidateNative && candidateNative->transientParent() == native;
        if (parented || transient)
            children.append(candidate);
    }
    return children;
}

bool isStackChrome(const QWidget &window)
{
    return qobject_cast<const StackChromePanel *>(&window) ||
           qobject_cast<const StackPeekActionsPanel *>(&window);
}

} // namespace StackWindowInspector
