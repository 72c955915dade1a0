/*
 * Builds the keyword graph's state, the undo for keyword removals, the services for note windows
 * and the popover, and hands them to the window manager's shell. The graph is made first, while no
 * window manager exists; installKeywords needs the manager and the index service, so it runs
 * later. Callbacks into the delegate go through guarded pointers and do nothing once it is gone.
 */
#include "app/AppDelegate.h"

#include "capture/keywords/KeywordPopoverPresenter.h"
#include "library/view/LibraryView.h"
#include "library/window/LibraryWindow.h"
#include "model/keywords/KeywordGraphState.h"
#include "model/keywords/KeywordIndex.h"
#include "model/library/LibraryViewMode.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/time/Scheduler.h"
#include "store/keywords/KeywordIndexService.h"
#include "windows/keywords/KeywordRemovalUndo.h"
#include "windows/keywords/KeywordWindowServices.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/rooms/NoteWindowShell.h"

#include <QtCore/QPointer>

void AppDelegate::startKeywordGraph()
{
    const QPointer<AppDelegate> self(this);
    KeywordGraphState::Links links;
    links.fullIndex = [self]() -> const KeywordIndex & {
        // Looked up at each call, so a graph asked before the index service exists, or after the
        // delegate is gone, sees an empty index.
        return self && self->m_keywordIndex ? self->m_keywordIndex->index() : KeywordIndex::empty();
    };
    links.openLibrary = [self] {
        if (self)
            self->openLibraryOnItsGraph();
    };
    m_keywordGraph = std::make_unique<KeywordGraphState>(*m_defaults, std::move(links));
}

void AppDelegate::installKeywords()
{
    m_keywordRemovalUndo = std::make_unique<KeywordRemovalUndo>(
        m_windowManager->services(), *m_keywordIndex, Scheduler::main().clock());
    m_keywordServices = std::make_unique<KeywordWindowServices>(*m_windowManager, *m_keywordIndex,
                                                                *m_keywordRemovalUndo);
    m_keywordServices->setGraphState(m_keywordGraph.get());
    const QPointer<AppDelegate> self(this);
    m_keywordServices->setShowInGraph([self](const QString &keywordID) {
        if (self && self->m_keywordGraph)
            self->m_keywordGraph->showInGraph(keywordID);
    });
    m_keywordPopover = std::make_unique<KeywordPopoverPresenter>(
        *m_store, *m_keywordServices, Scheduler::main(), GlobalPressMonitor::system());
    NoteWindowManager::Shell &shell = m_windowManager->shell();
    // The shell was moved into the manager before these two existed, so they are set in place
    // here; the delegate keeps ownership.
    shell.keywordServices = m_keywordServices.get();
    shell.keywordPopover = m_keywordPopover.get();
}

void AppDelegate::openLibraryOnItsGraph()
{
    if (!m_windowManager)
        return;
    // Whether it opens now or was open, the library turns to its graph.
    m_windowManager->openLibrary();
    // Read after the call above, because the shell's openLibrary hook is what assigns it.
    if (m_library)
        m_library->view().showKeywordGraph();
}
