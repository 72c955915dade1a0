/*
 * Finds a note window's host among the window's direct children, where the constructor places it
 * by making the window its parent.
 */
#include "editor/host/NoteWindowHost.h"

#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

NoteWindowHost *hostOfWindow(const QWidget *window)
{
    return window ? window->findChild<NoteWindowHost *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

} // namespace

NoteWindowHost::NoteWindowHost(QWidget &window) : QObject(&window) {}

NoteWindowHost *NoteWindowHost::of(const QWidget *view)
{
    return view ? hostOfWindow(view->window()) : nullptr;
}

bool NoteWindowHost::anyVisibleOnActiveSpace(const QList<QWidget *> &windows)
{
    return std::ranges::any_of(windows, [](QWidget *window) {
        const NoteWindowHost *note = hostOfWindow(window);
        // A null window has no host, so it is never dereferenced here.
        return note && window->isVisible() && note->isOnActiveSpace();
    });
}
