#pragma once

#include "windows/services/DefaultNoteEditorService.h"

class NoteStore;
class Scheduler;
class UserDefaults;

// Makes the sample's editor on the application's clock and store.
class PreferencesPreviewEditorService final : public DefaultNoteEditorService
{
public:
    PreferencesPreviewEditorService(Scheduler &scheduler, NoteStore &store, UserDefaults &defaults)
        : m_scheduler(scheduler), m_store(store), m_defaults(defaults)
    {}

    std::unique_ptr<DefaultNoteEditor>
    makeDefaultNoteEditor(const DefaultNoteEditor::Inputs &inputs) override;
    double titleStripHeight() const override;

private:
    Scheduler &m_scheduler;
    NoteStore &m_store;
    UserDefaults &m_defaults;
};
