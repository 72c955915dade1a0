/*
 * Looks up the host, its note and its services in turn, and gives nothing once one is missing.
 */
#include "editor/host/HostedNote.h"

#include "editor/host/NoteWindowHost.h"

std::optional<HostedNote> HostedNote::of(const QWidget *view)
{
    NoteWindowHost *host = NoteWindowHost::of(view);
    const std::optional<QUuid> id = host ? host->hostedNoteID() : std::nullopt;
    NoteWindowServices *services = id ? host->services() : nullptr;
    // Services are only asked for with a host and an id, so all three can be dereferenced below.
    if (!services)
        return std::nullopt;
    return HostedNote{*host, *services, *id};
}
