/*
 * Fades a note's window out before the note is closed or, if it is loose and blank, deleted.
 * closeStackMemberWithFade takes the note out of its stack at once and starts an animation that
 * carries a CloseFade record; finishCloseFade does the closing when that animation ends.
 * closeFadeGenerations ties the two together: a fade acts only while its note still maps to its
 * own number, so cancelling it or starting a newer one leaves the older fade without effect.
 */
#include "model/values/TimingCurves.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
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

bool StackController::closeStackMemberWithFade(const QUuid &noteID)
{
    if (!m_layout.contains(noteID))
        return false;
    windows.prepareNoteForClose(noteID);
    QWidget *window = windows.noteWindowWidget(noteID);
    if (!windows.store().noteByID(noteID) || !window)
        return false;
    windows.setRadioSuppressedForCloseNoteID(noteID);
    NoteStack *stack = stackHolding(noteID);
    // Blankness is judged again when the fade ends: text typed meanwhile keeps the note.
    const bool deleteIfBlank = !stack && !savedStacks.entryContainingNote(noteID) &&
                               windows.isNoteBlankForClose(noteID);
    // A second close of the same note makes the first fade stale. If the entry held 4 and now
    // becomes 5, the fade carrying 4 no longer sets the opacity and its finish returns early.
    const qint64 generation = ++closeFadeSequence;
    closeFadeGenerations.insert(noteID, generation);
    if (stack)
        removeNoteFromStack(noteID, *stack, false, true, closeReflowSeconds);

    const CloseFade fade{QPointer<StackController>(this), noteID, generation,
                         QPointer<QWidget>(window), deleteIfBlank};
    auto *animation = new QVariantAnimation(this);
    // finishCloseFadesNow finds the running fades among the controller's children by this name.
    animation->setObjectName(QLatin1String(closeFadeName));
    // Starting from the present opacity lets a half-faded window go on from 0.5 instead of
    // flashing back to 1.
    animation->setStartValue(window->windowOpacity());
    animation->setEndValue(0.0);
    animation->setDuration(closeFadeMilliseconds);
    animation->setEasingCurve(easeOutCurve());
    connect(animation, &QVariantAnimation::valueChanged, this, [this, fade](const QVariant &value) {
        if (fade.window && closeFadeGenerations.value(fade.noteID) == fade.generation)
            windows.setWindowAlpha(*fade.window, value.toDouble());
    });
    connect(animation, &QVariantAnimation::finished, this, [fade] { finishCloseFade(fade); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    return true;
}

void StackController::finishCloseFade(const CloseFade &fade)
{
    StackController *self = fade.controller;
    // A cancelled fade has no entry left and reads as -1 here.
    if (!self || self->closeFadeGenerations.value(fade.noteID, -1) != fade.generation)
        return;
    StackWindowServices &windows = self->windows;
    // A window that replaced the fading one is not faded out; the note is left alone.
    self->closeFadeGenerations.remove(fade.noteID);
    if (fade.window && windows.noteWindowWidget(fade.noteID) == fade.window) {
        // A refused deletion leaves the note open rather than take its text along.
        if (!fade.deleteIfBlank || !windows.isNoteBlankForClose(fade.noteID))
            windows.closeNoteNow(fade.noteID);
        else
            windows.deleteNoteOnClose(fade.noteID);
    }
    // A refused deletion leaves this very window open, and it would stay invisible at opacity 0.
    if (fade.window)
        windows.setWindowAlpha(*fade.window, 1);
    // There is one slot for all closes. A later close may have put its own note there, and that
    // one has to stay.
    if (windows.radioSuppressedForCloseNoteID() == fade.noteID)
        windows.setRadioSuppressedForCloseNoteID(std::nullopt);
}

// The animation itself is not stopped. It runs on without effect, because its steps and its finish
// no longer find their generation. The note does not return to the stack it left.
void StackController::cancelCloseFade(const QUuid &noteID)
{
    if (!closeFadeGenerations.remove(noteID))
        return;
    windows.makeNoteWindowOpaque(noteID);
    if (windows.radioSuppressedForCloseNoteID() == noteID)
        windows.setRadioSuppressedForCloseNoteID(std::nullopt);
}

// Jumping to the end stops an animation, which emits finished on the spot, so the closing or
// deleting is done before this returns.
void StackController::finishCloseFadesNow()
{
    const QList<QVariantAnimation *> running = findChildren<QVariantAnimation *>(
        QLatin1String(closeFadeName), Qt::FindDirectChildrenOnly);
    for (const QPointer<QVariantAnimation> animation : running) {
        // Reaching its end runs the fade's own finish, which knows a cancelled one.
        if (animation && animation->state() == QAbstractAnimation::Running)
            animation->setCurrentTime(animation->totalDuration());
    }
}
