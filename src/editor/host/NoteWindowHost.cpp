#include "editor/host/NoteWindowHost.h"

#include <QtWidgets/QWidget>
#include <algorithm>

NoteWindowHost *NoteWindowHost::of(const QWidget *view)
{
    return view ? qobject_cast<NoteWindowHost *>(view->window()) : nullptr;
}

bool NoteWindowHost::anyVisibleOnActiveSpace(const QList<QWidget *> &windows)
{
    return std::ranges::any_of(windows, [](QWidget *window) {
        const auto *note = qobject_cast<NoteWindowHost *>(window);
        return note && window->isVisible() && note->isOnActiveSpace();
    });
}
