/*
 * Gives a note window its title rail and keeps the rail's inputs current. Mounting creates a
 * coordinator as a child of the window and posts a first refresh; a refresh gathers the record,
 * the root view's inputs, the drag state and the tour state and hands them over in one call. The
 * hub the rails share and the prompt for new folders are made on first use, with the manager as
 * parent.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/host/NoteWindowHost.h"
#include "model/note/NoteFolder.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/VisibleWindows.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/popovers/NewFolderPrompt.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/titlecontrols/TitleRailCoordinator.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/window/NoteRootViewState.h"
#include "windows/window/NoteWindow.h"

TitleRailHub &NoteWindowManager::titleRailHub()
{
    // The environment is chosen once, on the first call: the shell's if it supplies one, otherwise
    // the system's. Setting another in the shell later does not reach a hub already made.
    if (!m_titleRailHub) {
        TitleRailEnvironment &environment = shellFamilies().display.titleRailEnvironment
                                                ? *shellFamilies().display.titleRailEnvironment
                                                : TitleRailEnvironment::system();
        m_titleRailHub = new TitleRailHub(
            m_scheduler, environment,
            [] { return NoteWindowHost::anyVisibleOnActiveSpace(VisibleWindows::frontToBack()); },
            this);
    }
    return *m_titleRailHub;
}

TitleRailCoordinator *NoteWindowManager::titleRail(const QUuid &noteID) const
{
    NoteWindow *noteWindow = window(noteID);
    // The rail is looked up among the window's direct children, so it must stay parented to the
    // window itself. A note without a window gives null.
    return noteWindow ? noteWindow->findChild<TitleRailCoordinator *>(QString(),
                                                                      Qt::FindDirectChildrenOnly)
                      : nullptr;
}

void NoteWindowManager::mountTitleRail(NoteWindow &noteWindow, const QUuid &noteID)
{
    // The coordinator lives and dies with the window; its destructor tears the rail down.
    auto *rail = new TitleRailCoordinator(titleRailHub(), noteID, &noteWindow);
    rail->setParentWindow(&noteWindow);
    // Inputs follow once the window is registered and its record can be read.
    m_scheduler.post(rail, [this, noteID] { refreshTitleRailInputs(noteID); });
}

void NoteWindowManager::refreshTitleRailInputs(const QUuid &noteID)
{
    TitleRailCoordinator *rail = titleRail(noteID);
    const auto record = m_store.noteByID(noteID);
    if (!rail || !record)
        return;
    TitleRailInputs inputs =
        TitleRailInputs::forNote(*record, rootViewInputs(noteID), m_store.preferences());
    inputs.active = !isNoteSealed(noteID);
    // With note A dragged and note B named by the drop glow, B's rail is suppressed; if B is also
    // the note being dragged, it is not.
    inputs.suppressedForDropPreview =
        room<ObservedNoteState>().dropGlowSuppressedRadioNoteID() == noteID &&
        room<ObservedNoteState>().draggingNoteID() != noteID;
    inputs.highlightsCollapseForTour = room<NotesForTour>().isSpringBubblesStepTarget(noteID);
    inputs.pinnedForTour = onboardingTour().pinsTitleControls(noteID);
    rail->applyInputs(inputs);
    // Asked only after applyInputs, so the chip is seen as the new inputs left it. A hidden chip
    // has no frame worth pointing at and is not reported.
    if (const QWidget *chip = rail->chip(TitleRailCoordinator::ChipKind::Collapse);
        inputs.highlightsCollapseForTour && chip && chip->isVisible())
        onboardingTour().reportSpringCollapseControlFrame(
            noteID, ScreenSpace::fromQt(QRectF(chip->mapToGlobal(QPoint()), chip->size())));
}

NewFolderPrompt &NoteWindowManager::newFolderPrompt()
{
    // The prompt gets a lookup rather than a window, so it finds whichever window the note has at
    // the moment it asks.
    if (!m_newFolderPrompt)
        m_newFolderPrompt = new NewFolderPrompt(
            m_store, [this](const QUuid &id) -> QWidget * { return window(id); }, this);
    return *m_newFolderPrompt;
}

void NoteWindowManager::promptForNewFolder(const QUuid &noteID)
{
    newFolderPrompt().prompt(noteID);
}
