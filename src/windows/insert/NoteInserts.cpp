/*
 * Binds the inserts to the context's registry, store, scheduler and defaults, held by reference,
 * so these must outlive the object.
 */
#include "windows/insert/NoteInserts.h"

#include "windows/manager/rooms/NoteWindowRoomContext.h"

NoteInserts::NoteInserts(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_defaults(context.defaults)
{}

NoteInserts::~NoteInserts() = default;
