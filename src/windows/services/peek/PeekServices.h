#pragma once

#include <QtCore/QUuid>
#include <optional>

// What the window manager asks of the peek: the peek shortcut and its reveal variants, Show
// Hidden Notes, notes that are shown or leave the peek, the stack-drag target kept across
// launches, and raised opacities handed back before quitting and after a run that was killed.
class PeekServices
{
public:
    virtual ~PeekServices() = default;

    // The peek shortcut; `force` toggles even while another program was in front.
    virtual void peekNote(const std::optional<QUuid> &noteID, bool force) = 0;
    // The shortcut while a mouse button is held: shown without taking the keyboard.
    virtual void peekNoteKeepingDrag(const std::optional<QUuid> &noteID) = 0;
    // Peek Last Note: the note, its bubble, its stack or its closed stack, with the program
    // brought forward; never hides.
    virtual void revealNote(const QUuid &noteID) = 0;
    // Show Hidden Notes: the hidden bubbles, then each stack the user hid.
    virtual void reshowNoteBubbles() = 0;
    virtual void revealHiddenStack(const QUuid &stackID) = 0;

    // A note leaves the peek, or is shown otherwise: the single peek's raised opacity goes back.
    virtual void endSingleOpacityBoost() = 0;
    virtual void removeNoteFromWholeStackPeeks(const QUuid &noteID) = 0;

    // The stack last dragged as a whole, which a peek without a note acts on.
    virtual std::optional<QUuid> resolveStackDragPeekTarget() = 0;
    virtual void restoreStackDragPeekTarget() = 0;
    virtual void forgetStackDragPeekTargetUnlessMember(const QUuid &noteID) = 0;

    // Every raised opacity goes back to its record (before the store's last save at quit), and
    // at launch those a killed run left raised.
    virtual void writeBackBoostedOpacities() = 0;
    virtual void restoreBoostedOpacities() = 0;

    // The note leaves the peek (its window goes, or is made whole again): what the peek raised
    // for it goes back.
    virtual void clearPeekState(const QUuid &noteID) = 0;
    // A note window was shown: the single peek of another note ends.
    virtual void noteDidShow(const QUuid &noteID) = 0;
    // The manager forgot its last viewed note: the stack last dragged goes with it.
    virtual void forgetStackDragPeekTarget() = 0;
    // A loose hide of the note is still under way.
    virtual bool hasPendingLooseHide(const QUuid & /*noteID*/) const { return false; }
};
