#include "windows/notes/NoteFormatting.h"

NoteFormatting::NoteFormatting(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler)
{}

NoteFormatting::~NoteFormatting() = default;
