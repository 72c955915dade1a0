/*
 * Closes a note by fading its window out, and lets such a close be cancelled or brought to its end
 * at once. Each fade gets a generation number, kept per note in the registry, and the animation's
 * steps and finish act only while that number still matches. A stack member leaves its stack when
 * the fade starts, while the note itself is closed or deleted only when the fade ends.
 */
#include "stacks/members/MemberMoves.h"

#include "model/stacks/saved/SavedStackLibrary.h"
#include "model/values/TimingCurves.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QVariantAnimation>
#include <QtWidgets/QWidget>

namespace {

constexpr int closeFadeMilliseconds = 220;
constexpr auto closeFadeName = "closeFade";
// The stack closes the gap while the window fades.
constexpr double closeReflowSeconds = 0.24;

} // namespace

// False means that no fade was started. The window and the note's record are looked up after
// prepareNoteForClose, so that call may already have run when false comes back.
bool MemberMoves::closeStackMemberWithFade(const QUuid &noteID)
{
    if (!room.registry.layout().contains(noteID))
        return false;
    room.windows.prepareNoteForClose(noteID);
    QWidget *window = room.windows.noteWindowWidget(noteID);
    if (!room.windows.store().noteByID(noteID) || !window)
        return false;
    room.windows.setRadioSuppressedForCloseNoteID(noteID);
    // Null for a placed note that no stack holds. Only such a note, and only if no saved entry
    // lists it, can be deleted as blank; a stack member is closed but kept.
    NoteStack *stack = room.registry.stackHolding(noteID);
    // Blankness is judged again when the fade ends: text typed meanwhile keeps the note.
    const bool deleteIfBlank = !stack && !room.savedStacks.entryContainingNote(noteID) &&
                               room.windows.isNoteBlankForClose(noteID);
    const qint64 generation = room.registry.nextCloseFadeGeneration();
    // Overwrites the number of an earlier fade of the same note, so the older animation no longer
    // matches and its finish returns early.
    room.registry.closeFadeRuns().insert(noteID, generation);
    if (stack)
        removeNoteFromStack(noteID, *stack, false, true, closeReflowSeconds);

    // The controller and the window are held weakly, since either can be destroyed before the
    // animation ends.
    const CloseFade fade{QPointer<MemberMoves>(this), noteID, generation, QPointer<QWidget>(window),
                         deleteIfBlank};
    // The parent and the object name matter: finishCloseFadesNow finds running fades by this name
    // among the direct children.
    auto *animation = new QVariantAnimation(this);
    animation->setObjectName(QLatin1String(closeFadeName));
    // Starting from the present opacity keeps a partly faded window from jumping back to full.
    animation->setStartValue(window->windowOpacity());
    animation->setEndValue(0.0);
    animation->setDuration(closeFadeMilliseconds);
    animation->setEasingCurve(easeOutCurve());
    connect(animation, &QVariantAnimation::valueChanged, this, [this, fade](const QVariant &value) {
        if (fade.window && room.registry.closeFadeRuns().value(fade.noteID) == fade.generation)
            room.windows.setWindowAlpha(*fade.window, value.toDouble());
    });
    connect(animation, &QVariantAnimation::finished, this, [fade] { finishCloseFade(fade); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return true;
}

void MemberMoves::finishCloseFade(const CloseFade &fade)
{
    MemberMoves *self = fade.controller;
    // A missing entry reads as -1, so a cancelled fade stops here, and so does one overtaken by a
    // newer number.
    if (!self || self->room.registry.closeFadeRuns().value(fade.noteID, -1) != fade.generation)
        return;
    StackWindowServices &windows = self->room.windows;
    // A window that replaced the fading one is not faded out; the note is left alone.
    self->room.registry.closeFadeRuns().remove(fade.noteID);
    if (fade.window && windows.noteWindowWidget(fade.noteID) == fade.window) {
        // A refused deletion leaves the note open rather than take its text along.
        if (!fade.deleteIfBlank || !windows.isNoteBlankForClose(fade.noteID))
            windows.closeNoteNow(fade.noteID);
        else
            windows.deleteNoteOnClose(fade.noteID);
    }
    // The widget can outlive the close, for instance when a deletion is refused, and would
    // otherwise stay invisible.
    if (fade.window)
        windows.setWindowAlpha(*fade.window, 1);
    // Cleared only if it still names this note, because a later close may have set it for another
    // one.
    if (windows.radioSuppressedForCloseNoteID() == fade.noteID)
        windows.setRadioSuppressedForCloseNoteID(std::nullopt);
}

void MemberMoves::cancelCloseFade(const QUuid &noteID)
{
    // Removing the entry is the cancellation itself. The animation is not stopped, but its finish
    // finds no matching number and leaves the note open.
    if (!room.registry.closeFadeRuns().remove(noteID))
        return;
    room.windows.makeNoteWindowOpaque(noteID);
    if (room.windows.radioSuppressedForCloseNoteID() == noteID)
        room.windows.setRadioSuppressedForCloseNoteID(std::nullopt);
}

void MemberMoves::finishCloseFadesNow()
{
    const QList<QVariantAnimation *> running =
        findChildren<QVariantAnimation *>(QLatin1String(closeFadeName), Qt::FindDirectChildrenOnly);
    for (const QPointer<QVariantAnimation> animation : running) {
        // Reaching its end runs the fade's own finish, which knows a cancelled one.
        if (animation && animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->totalDuration());
    }
}
