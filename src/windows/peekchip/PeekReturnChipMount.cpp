#include "windows/peekchip/PeekReturnChipMount.h"

#include "store/NoteStore.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/manager/NoteViewModel.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/peekchip/PeekReturnChipCoordinator.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackMembership.h"
#include "windows/window/MountAnchorView.h"
#include "windows/window/NoteChromeState.h"
#include "windows/window/NoteRootViewState.h"
#include "windows/window/NoteWindow.h"

PeekReturnChipMount::PeekReturnChipMount(NoteWindowManager &manager, NoteViewModel &model,
                                         QWidget &noteView)
    : QObject(&noteView), m_manager(&manager), m_model(&model),
      m_coordinator(new PeekReturnChipCoordinator(manager, this))
{
    connect(&model, &NoteViewModel::changed, this, &PeekReturnChipMount::refresh);
    connect(manager.room<NoteChromeStates>().chromeState(model.id()), &NoteChromeState::changed,
            this, &PeekReturnChipMount::refresh);
    connect(&manager.store(), &NoteStore::preferencesChanged, this, &PeekReturnChipMount::refresh);
    refresh();
}

void PeekReturnChipMount::refresh()
{
    if (!m_manager || !m_model)
        return;
    PeekReturnChipCoordinator::Inputs inputs;
    inputs.noteID = m_model->id();
    // Asked only of stacks that exist: the stacks come after the launch's first windows.
    const std::optional<StackMemberPlacement> placement = m_manager->stackPlacement(inputs.noteID);
    if (placement && placement->peekedOut)
        inputs.peekedOutSide = m_manager->stackMembership().peekedOutSide(inputs.noteID);
    if (inputs.peekedOutSide && m_model->note()) {
        const NoteRootViewState state =
            NoteRootViewState::derive(*m_model->note(), m_manager->rootViewInputs(inputs.noteID));
        inputs.textHex = state.textHex;
        inputs.textOpacity = state.textOpacity;
    }
    if (inputs.peekedOutSide)
        followWindow();
    auto *window = m_anchor ? qobject_cast<NoteWindow *>(m_anchor->knownWindow()) : nullptr;
    if (m_updatedOnce && inputs == m_coordinator->inputs() &&
        window == m_coordinator->parentWindow())
        return;
    m_updatedOnce = true;
    m_coordinator->setParentWindow(window);
    m_coordinator->update(inputs);
}

// The chip shows only beside a note peeked out of its stack: the window is followed from the
// first peek on, and most notes never need it.
void PeekReturnChipMount::followWindow()
{
    if (m_anchor)
        return;
    // The note view is the mount's parent, and outlives it.
    m_anchor = new MountAnchorView(static_cast<QWidget *>(parent()));
    m_anchor->onWindowChange = [this] {
        refresh();
    };
    // A child added to a shown view stays hidden until shown, and hidden it hears no shows.
    m_anchor->show();
}
