/*
 * Builds the keyword graph page when it is first asked for and hands it the section, note scope
 * and search on each call. Clicks in the graph go back to the view through the three actions;
 * renderBody drops the pane once another page shows, so m_keywordGraph is null between visits.
 */
#include "library/window/LibraryWindow.h"

#include "capture/CaptureService.h"
#include "library/view/LibraryView.h"
#include "windows/services/LibraryServices.h"

#include <QtWidgets/QStackedWidget>

KeywordGraphPaneHost *LibraryWindow::keywordGraphPane() const
{
    return m_keywordGraph;
}

KeywordGraphPaneHost *LibraryWindow::renderKeywordGraph()
{
    if (!m_keywordGraph) {
        KeywordServices *keywords = m_services.libraryKeywordServices();
        if (!keywords)
            return nullptr;
        LibraryView *view = m_view.get();
        KeywordGraphPaneActions actions;
        actions.openNote = [view](const QUuid &id) { view->openGraphNote(id); };
        actions.openNotes = [view](const QList<QUuid> &ids) { view->openNotes(ids); };
        actions.showAllNotes = [view] { view->showAllNotesFromGraph(); };
        m_keywordGraph = CaptureService::makeKeywordGraphPane(*keywords, std::move(actions));
        if (!m_keywordGraph)
            return nullptr;
        m_body->addWidget(m_keywordGraph);
    }
    const LibraryViewState &state = m_view->state();
    // The search arrives trimmed: "  ink " filters as "ink", and spaces alone as no search.
    m_keywordGraph->setInputs(
        {state.section, m_view->graphScopeNoteIDs(), state.search.trimmed()});
    return m_keywordGraph;
}
