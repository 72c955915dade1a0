/*
 * Builds the sample note's editor from references held here, so the scheduler, store and defaults
 * must outlive this service, and gives it the opener before the caller receives it.
 */
#include "windows/defaultnote/PreferencesPreviewEditorService.h"

#include "editor/title/EmbeddedTitleMetrics.h"
#include "windows/defaultnote/PreferencesPreviewEditor.h"

std::unique_ptr<DefaultNoteEditor>
PreferencesPreviewEditorService::makeDefaultNoteEditor(const DefaultNoteEditor::Inputs &inputs)
{
    auto editor = std::make_unique<PreferencesPreviewEditor>(m_scheduler, m_store, m_defaults, inputs);
    editor->setReferencedNoteOpener(m_openReferencedNote);
    return editor;
}

double PreferencesPreviewEditorService::titleStripHeight() const
{
    return EmbeddedTitleMetrics::stripHeight();
}
