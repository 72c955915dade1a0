/*
 * Creates the suggestions coordinator on first use and returns the same one on later calls.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/launch/SmartSuggestionsCoordinator.h"

SmartSuggestionsCoordinator &NoteWindowManager::smartSuggestions()
{
    if (!m_smartSuggestions)
        m_smartSuggestions =
            new SmartSuggestionsCoordinator(*this, m_store, m_scheduler, m_defaults);
    return *m_smartSuggestions;
}
