/*
 * Gives a note window its rail coordinator and keeps that coordinator's inputs up to date.
 * Mounting makes the coordinator a child of the window and posts the first refresh for later. A
 * refresh combines the record, the view inputs, the preferences, the drag state and the tour state
 * into one value and applies it whole. No table of coordinators is kept: they are found again
 * among the window's children.
 */
#include "windows/titlecontrols/TitleRailMounts.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/VisibleWindows.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowShell.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/titlecontrols/TitleRailCoordinator.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/titlecontrols/TitleRailMountsPeers.h"
#include "windows/window/NoteRootViewState.h"
#include "windows/window/NoteWindow.h"

TitleRailMounts::TitleRailMounts(const NoteWindowRoomContext &context, TitleRailMountsPeers &peers,
                                 QObject &hubParent)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_shell(context.shell), m_peers(peers), m_hubParent(hubParent)
{}

TitleRailHub &TitleRailMounts::titleRailHub()
{
    // An environment supplied by the shell takes precedence over the system one. The hub belongs
    // to m_hubParent, so it must not be asked for once that parent is gone.
    if (!m_titleRailHub) {
        TitleRailEnvironment &environment = m_shell.titleRailEnvironment
                                                ? *m_shell.titleRailEnvironment
                                                : TitleRailEnvironment::system();
        m_titleRailHub = new TitleRailHub(
            m_scheduler, environment,
            [] { return NoteWindowHost::anyVisibleOnActiveSpace(VisibleWindows::frontToBack()); },
            &m_hubParent);
    }
    return *m_titleRailHub;
}

TitleRailCoordinator *TitleRailMounts::titleRail(const QUuid &noteID) const
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    // Only direct children count, matching the parent given in mountTitleRail(); a note without a
    // window gives null.
    return noteWindow ? noteWindow->findChild<TitleRailCoordinator *>(QString(),
                                                                      Qt::FindDirectChildrenOnly)
                      : nullptr;
}

void TitleRailMounts::mountTitleRail(NoteWindow &noteWindow, const QUuid &noteID)
{
    // The coordinator lives and dies with the window; its destructor tears the rail down.
    auto *rail = new TitleRailCoordinator(titleRailHub(), noteID, &noteWindow);
    rail->setParentWindow(&noteWindow);
    // Inputs follow once the window is registered and its record can be read.
    m_scheduler.post(rail, [this, noteID] { refreshTitleRailInputs(noteID); });
}

void TitleRailMounts::refreshTitleRailInputs(const QUuid &noteID)
{
    // Rail and record are looked up by ID on each run, since a posted refresh can arrive when
    // either is absent; nothing is applied then.
    TitleRailCoordinator *rail = titleRail(noteID);
    const auto record = m_store.noteByID(noteID);
    if (!rail || !record)
        return;
    TitleRailInputs inputs =
        TitleRailInputs::forNote(*record, m_peers.rootViewInputs(noteID), m_store.preferences());
    inputs.active = !m_windows.isNoteSealed(noteID);
    const ObservedNoteState &observed = m_windows.observedNoteState();
    // The dragged note is exempt: suppression holds only if this note is the suppressed one and is
    // not itself being dragged.
    inputs.suppressedForDropPreview =
        observed.dropGlowSuppressedRadioNoteID() == noteID && observed.draggingNoteID() != noteID;
    inputs.highlightsCollapseForTour = m_windows.notesForTour().isSpringBubblesStepTarget(noteID);
    inputs.pinnedForTour = m_windows.onboardingTour().pinsTitleControls(noteID);
    rail->applyInputs(inputs);
    // The chip is measured after applyInputs(), so the tour hears of its place under the new
    // inputs. A missing or hidden chip reports nothing.
    if (const QWidget *chip = rail->chip(TitleRailCoordinator::ChipKind::Collapse);
        inputs.highlightsCollapseForTour && chip && chip->isVisible())
        m_windows.onboardingTour().reportSpringCollapseControlFrame(
            noteID, ScreenSpace::fromQt(QRectF(chip->mapToGlobal(QPoint()), chip->size())));
}
