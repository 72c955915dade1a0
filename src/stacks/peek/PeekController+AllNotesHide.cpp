/*
 * Takes stacks, note bubbles and loose notes out of view for the all-notes peek, and answers what
 * counts as showing or pinned. hideVisibleNotes goes in that order and keeps the ids and stacking
 * order of the loose notes for bringBackAllNotes. A faded note or bubble is ordered out when its
 * fade ends and gets its full alpha back, so a later show doesn't start from an invisible window.
 * Those last steps hold guarded pointers, as the panel or the controller may be gone by then.
 */
#include "stacks/peek/PeekController.h"

#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/SpringController.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>

void PeekController::hideVisibleNotes(const QList<QUuid> &visibleLoose,
                                      const QList<NoteStack *> &visibleStacks)
{
    const QList<QPointer<NoteStack>> stacks(visibleStacks.cbegin(), visibleStacks.cend());
    for (const QPointer<NoteStack> &stack : stacks) {
        if (stack)
            hideWholeStack(*stack, false);
    }
    fadeOutNoteBubbles();
    if (visibleLoose.isEmpty())
        return;
    // Taken while the windows are still on screen: under reduced motion fadeOutNotes orders them
    // out before it returns, and their order could no longer be read.
    allZOrder = backToFrontOrder(visibleLoose);
    allNoteIDs = QSet<QUuid>(visibleLoose.cbegin(), visibleLoose.cend());
    // A refused relock leaves the note open; it is hidden all the same.
    for (const QUuid &noteID : visibleLoose) {
        if (windows().isNoteUnlocked(noteID))
            windows().relockStackedNote(noteID);
    }
    fadeOutNotes(visibleLoose);
}

bool PeekController::isStackShowing(const NoteStack &stack) const
{
    // A collapsed stack is judged by its bubble alone, and one pinned in the Spring doesn't count.
    // An expanded stack counts as showing as soon as one member does.
    if (stack.isCollapsed) {
        const StackBubblePanel *panel = stack.bubblePanel;
        return panel && panel->isVisible() && panel->alpha() > showingAlpha &&
               !isPinnedInSpring(stack.id, true);
    }
    return std::ranges::any_of(stack.orderedNoteIDs,
                               [this](const QUuid &noteID) { return isNoteShowing(noteID, false); });
}

QList<QUuid> PeekController::backToFrontOrder(const QList<QUuid> &noteIDs) const
{
    QHash<quint64, QUuid> byWindowNumber;
    for (const QUuid &noteID : noteIDs) {
        // A note whose number is 0 stays out of the lookup and is added by the last loop.
        if (const quint64 number = windows().noteWindowNumber(noteID))
            byWindowNumber.insert(number, noteID);
    }
    QList<QUuid> frontToBack;
    for (const quint64 number : windows().onScreenWindowNumbers()) {
        const auto noteID = byWindowNumber.constFind(number);
        if (noteID != byWindowNumber.cend() && !frontToBack.contains(*noteID))
            frontToBack.append(*noteID);
    }
    // Notes not found on screen go behind the rest. For A, B and C with C and then A found, the
    // list becomes C, A, B and is returned as B, A, C, ready to be raised one after another.
    for (const QUuid &noteID : noteIDs) {
        if (!frontToBack.contains(noteID))
            frontToBack.append(noteID);
    }
    std::ranges::reverse(frontToBack);
    return frontToBack;
}

void PeekController::fadeOutNoteBubbles()
{
    // Walked as a copy, because a fade can finish at once and run its last step inside this loop.
    const auto panels = m_stacks.bubbles.noteBubblePanels;
    for (auto entry = panels.cbegin(); entry != panels.cend(); ++entry) {
        const QPointer<StackBubblePanel> panel = entry.value();
        if (!panel || !panel->isVisible() || isPinnedInSpring(entry.key(), false))
            continue;
        fadeWindow(*panel, PeekFade::out(), [panel] {
            if (!panel)
                return;
            panel->orderOut();
            panel->setAlpha(1.0);
        });
    }
}

void PeekController::fadeOutNotes(const QList<QUuid> &noteIDs)
{
    const QPointer<PeekController> self(this);
    for (const QUuid &noteID : noteIDs) {
        QWidget *window = windows().noteWindowWidget(noteID);
        if (!window)
            continue;
        // Each window goes when its own fade lands: a note brought back meanwhile replaced
        // that fade, and stays.
        fadeWindow(*window, PeekFade::out(),
                   [self, noteID] { orderOutFadedNotes(self, {noteID}); });
    }
}

void PeekController::orderOutFadedNotes(const QPointer<PeekController> &controller,
                                        const QList<QUuid> &noteIDs)
{
    if (!controller)
        return;
    StackWindowServices &windows = controller->windows();
    for (const QUuid &noteID : noteIDs) {
        QWidget *window = windows.noteWindowWidget(noteID);
        if (!window)
            continue;
        // Out first, full alpha second; the other way round the note would flash up again before
        // it goes.
        windows.orderNoteWindowOut(noteID);
        windows.setWindowAlpha(*window, 1.0);
    }
}

bool PeekController::isPinnedInSpring(const QUuid &id, bool isStack) const
{
    const SpringController *spring = m_stacks.springStateIfMade();
    // Kind and id must both match, so a note's pin never answers for a stack. Without a Spring
    // nothing is pinned.
    return spring && std::ranges::any_of(spring->pinnedMembers, [&](const SpringMemberRef &pin) {
               return pin.isStack() == isStack && pin.id() == id;
           });
}
