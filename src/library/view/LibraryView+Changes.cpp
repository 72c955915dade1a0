#include "library/view/LibraryView.h"

#include "library/view/LibraryPreviewRefresh.h"
#include "windows/services/LibraryServices.h"

void LibraryView::windowDidBecomeActive()
{
    m_services.libraryCommitOpenEditors();
}

void LibraryView::savedStackFocusRequested(const std::optional<QUuid> &stackID)
{
    if (!stackID)
        return;
    setSearch(QString());
    // Written as it is, not switched to: the selection, select mode and the rest stay; the
    // Stacks pane brings the stack into view from the same request.
    if (m_state.section.kind() == LibrarySection::Kind::stacks)
        return;
    m_state.section = LibrarySection(LibrarySection::Kind::stacks);
    Q_EMIT changed();
    m_previewRefresh->schedule(true);
}
