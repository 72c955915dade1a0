#pragma once

#include "windows/services/DefaultNoteEditorService.h"

class NoteStore;
class Scheduler;

// Makes the sample's editor on the application's clock and store.
class PreferencesPreviewEditorService final : public DefaultNoteEditorService
{
public:
    PreferencesPreviewEditorService(Scheduler &scheduler, NoteStore &store)
        : m_scheduler(scheduler), m_store(store)
    {}

    std::unique_ptr<DefaultNoteEditor>
    makeDefaultNoteEditor(const DefaultNoteEditor::Inputs &inputs) override;
    double titleStripHeight() const override;

private:
    Scheduler &m_scheduler;
    NoteStore &m_store;
};
