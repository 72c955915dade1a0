#include "library/view/LibraryView.h"

#include "library/view/LibraryPreviewRefresh.h"
#include "library/window/LibraryTitlebarInfo.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibrarySelection.h"

void LibraryView::selectSection(const LibrarySection &section)
{
    // Choosing the section on show again only ends a conflict-copy narrowing.
    if (section == m_state.section) {
        if (m_state.conflictFocusIDs) {
            m_state.conflictFocusIDs.reset();
            Q_EMIT changed();
        }
        return;
    }
    // The title bar shows the new title before the content follows, so it never names the old
    // section over the new one; the window confirms it once it shows the section.
    m_chromeBridge.prepareTitlebar(titlebarInfo(section), section);

    // The whole switch lands before anything renders.
    m_state.heldOrder.clear();
    m_state.heldSection = section;
    m_state.search.clear();
    m_state.selectMode = false;
    m_state.justCreatedNoteID.reset();
    m_state.conflictFocusIDs.reset();
    if (section.kind() != LibrarySection::Kind::locked)
        m_state.lockedSectionAuthenticated = false;
    m_state.section = section;
    {
        // One report for the whole switch, below: the selection's own is not a render of its
        // own.
        const QSignalBlocker quiet(this);
        clearSelection();
    }
    Q_EMIT changed();
    m_previewRefresh->schedule(true);
}

void LibraryView::savedStacksDidChange()
{
    // The Stacks title counts them.
    if (m_state.section.kind() == LibrarySection::Kind::stacks)
        Q_EMIT changed();
}
