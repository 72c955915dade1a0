/*
 * Keeps references to the context's window registry, store and scheduler, which must outlive the
 * object.
 */
#include "windows/notes/NoteFormatting.h"

#include "windows/manager/rooms/NoteWindowRoomContext.h"

NoteFormatting::NoteFormatting(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler)
{}

NoteFormatting::~NoteFormatting() = default;
