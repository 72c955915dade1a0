#pragma once

#include "windows/services/DefaultNoteEditorService.h"

#include <functional>

class NoteStore;
class QUuid;
class Scheduler;
class UserDefaults;

// Makes the sample's editor on the application's clock and store.
class PreferencesPreviewEditorService final : public DefaultNoteEditorService
{
public:
    // `openReferencedNote` is what a click on a note embed in the sample opens.
    PreferencesPreviewEditorService(Scheduler &scheduler, NoteStore &store, UserDefaults &defaults,
                                    std::function<void(const QUuid &noteID)> openReferencedNote)
        : m_scheduler(scheduler), m_store(store), m_defaults(defaults),
          m_openReferencedNote(std::move(openReferencedNote))
    {}

    std::unique_ptr<DefaultNoteEditor>
    makeDefaultNoteEditor(const DefaultNoteEditor::Inputs &inputs) override;
    double titleStripHeight() const override;

private:
    Scheduler &m_scheduler;
    NoteStore &m_store;
    UserDefaults &m_defaults;
    std::function<void(const QUuid &noteID)> m_openReferencedNote;
};
