#pragma once

#include <QtCore/QUuid>
#include <optional>

class NoteWindowHost;
class NoteWindowServices;
class QWidget;

// The note a view shows, the window that hosts it and the services that hold it, for code
// that needs the note and the window manager, not the window's own states.
struct HostedNote
{
    NoteWindowHost &host;
    NoteWindowServices &services;
    QUuid id;

    // None outside a note window, before the window has its note and once the manager is gone.
    static std::optional<HostedNote> of(const QWidget *view);
};
