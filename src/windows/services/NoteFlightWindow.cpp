/*
 * The flight side is its window's child, so looking through direct children finds it without a
 * registry.
 */
#include "windows/services/NoteFlightWindow.h"

#include <QtWidgets/QWidget>

NoteFlightWindow::NoteFlightWindow(QWidget &window) : QObject(&window) {}

NoteFlightWindow *NoteFlightWindow::of(const QWidget *window)
{
    return window ? window->findChild<NoteFlightWindow *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}
