#include "app/AppDelegate.h"

#include "library/view/LibraryView.h"
#include "library/window/LibraryWindow.h"
#include "model/keywords/KeywordGraphState.h"
#include "model/keywords/KeywordIndex.h"
#include "model/library/LibraryViewMode.h"
#include "store/keywords/KeywordIndexService.h"
#include "windows/manager/NoteWindowManager.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

void AppDelegate::startKeywordGraph()
{
    const QPointer<AppDelegate> self(this);
    KeywordGraphState::Links links;
    links.fullIndex = [self]() -> const KeywordIndex & {
        return self && self->m_keywordIndex ? self->m_keywordIndex->index() : KeywordIndex::empty();
    };
    links.openLibrary = [self] {
        if (self)
            self->openLibraryOnItsGraph();
    };
    m_keywordGraph = std::make_unique<KeywordGraphState>(*m_defaults, std::move(links));
}

void AppDelegate::openLibraryOnItsGraph()
{
    if (!m_windowManager)
        return;
    // A library that opens reads the graph mode from the defaults; one already open is told.
    m_windowManager->openLibrary();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *library = qobject_cast<LibraryWindow *>(window))
            library->view().setViewModeRaw(LibraryViewModes::rawValue(LibraryViewMode::graph));
}
