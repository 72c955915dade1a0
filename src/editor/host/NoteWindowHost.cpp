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

std::optional<NoteWindowHost::Note> NoteWindowHost::noteOf(const QWidget *view)
{
    NoteWindowHost *host = of(view);
    const std::optional<QUuid> id = host ? host->hostedNoteID() : std::nullopt;
    NoteWindowServices *services = id ? host->services() : nullptr;
    if (!services)
        return std::nullopt;
    return Note{*host, *services, *id};
}
