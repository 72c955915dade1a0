/*
 * Reports whether the application is active and brings one window forward, preferring the active
 * one over the first suitable top-level widget.
 */
#include "app/instance/ApplicationActivation.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

bool isApplicationActive()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void activateApplication()
{
    QWidget *target = QApplication::activeWindow();
    if (!target) {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            // Hidden or minimized windows are passed over, as are those marked to show without
            // taking the focus.
            if (window->isVisible() && !window->isMinimized() &&
                !window->testAttribute(Qt::WA_ShowWithoutActivating)) {
                target = window;
                break;
            }
        }
    }
    if (!target)
        return;
    target->raise();
    target->activateWindow();
}
