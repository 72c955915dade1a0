/*
 * Keeps one overlay view on a note in step with the note's place in a custom sort. Change signals
 * from the note's model and from the store's preferences lead to refresh(), which has chrome()
 * gather a fresh value and hands it to the view. The view is built at the first value that is not
 * inactive and then kept, taking inactive values as well. An event filter on the note view gives
 * the overlay its new size.
 */
#include "windows/chrome/StackCustomSortChromeMount.h"

#include "store/NoteStore.h"
#include "widgets/stacksort/StackCustomSortChromeView.h"
#include "windows/manager/NoteViewModel.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteRootViewState.h"
#include "windows/window/reach/NoteWindowTitleBand.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

StackCustomSortChromeMount::StackCustomSortChromeMount(NoteWindowManager &manager,
                                                       NoteViewModel &model, QWidget &noteView)
    : QObject(&noteView), m_manager(&manager), m_model(&model), m_noteView(noteView)
{
    connect(&model, &NoteViewModel::changed, this, &StackCustomSortChromeMount::refresh);
    connect(&manager.store(), &NoteStore::preferencesChanged, this,
            &StackCustomSortChromeMount::refresh);
    noteView.installEventFilter(this);
    refresh();
}

// Builds the value from scratch on each call and keeps nothing. An early return gives a default
// chrome with no colours read from the note.
StackCustomSortChrome StackCustomSortChromeMount::chrome() const
{
    StackCustomSortChrome chrome;
    const QUuid noteID = m_model->id();
    // Asked only of stacks that exist: the stacks come after the launch's first windows.
    if (!m_manager->stackPlacement(noteID))
        return {};
    chrome.state = m_manager->stack().customSortState(noteID);
    if (chrome.state == StackCustomSortNoteState::Inactive || !m_model->note())
        return {};
    const NoteRecord &note = *m_model->note();
    const NoteRootViewState state =
        NoteRootViewState::derive(note, m_manager->rootViewInputs(noteID));
    chrome.textHex = state.textHex;
    chrome.paperHex = state.surface.topHex;
    chrome.donePaperHex = state.surface.bottomHex;
    chrome.doneAccentHex = note.chromeAccentPalette().radioHex;
    chrome.isDark = note.isPaperDark();
    chrome.badgesOnLeft = m_manager->store().preferences().chromeBadgesOnLeft;
    chrome.showsDone = m_manager->stack().carriesCustomSortDone(noteID);
    const NoteWindow *window = m_manager->window(noteID);
    // With no window, or a window that reports no title band height, the fallback height is used.
    chrome.titleBandHeight = (window ? noteWindowTitleBandHeight(*window) : std::nullopt)
                                 .value_or(StackCustomSortChrome::fallbackTitleBandHeight);
    return chrome;
}

void StackCustomSortChromeMount::refresh()
{
    // This object belongs to the note view, so the manager or the model can be gone while it still
    // gets calls.
    if (!m_manager || !m_model)
        return;
    const StackCustomSortChrome look = chrome();
    if (!m_view) {
        if (look.state == StackCustomSortNoteState::Inactive)
            return;
        m_view = new StackCustomSortChromeView(&m_noteView);
        m_view->setGeometry(m_noteView.rect());
        // Holds a guarded manager pointer and the id by value, so a press after the manager is
        // gone does nothing.
        m_view->onDone = [manager = m_manager, noteID = m_model->id()] {
            if (manager)
                manager->stack().finishCustomSortFromDone(noteID);
        };
    }
    // Over the note's other overlays once it shows; raising repaints, so only then.
    if (m_view->chrome().state == StackCustomSortNoteState::Inactive &&
        look.state != StackCustomSortNoteState::Inactive)
        m_view->raise();
    // Must follow the comparison above, which needs the state the view held before this refresh.
    m_view->setChrome(look);
}

bool StackCustomSortChromeMount::eventFilter(QObject *watched, QEvent *event)
{
    if (m_view && watched == &m_noteView && event->type() == QEvent::Resize)
        m_view->setGeometry(m_noteView.rect());
    // False lets the resize go on to the note view itself.
    return false;
}
