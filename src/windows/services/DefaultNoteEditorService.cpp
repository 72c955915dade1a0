#include "windows/services/DefaultNoteEditorService.h"

namespace {
DefaultNoteEditorService *installedService = nullptr;
} // namespace

DefaultNoteEditorService *DefaultNoteEditorService::installed()
{
    return installedService;
}

void DefaultNoteEditorService::install(DefaultNoteEditorService *service)
{
    installedService = service;
}
