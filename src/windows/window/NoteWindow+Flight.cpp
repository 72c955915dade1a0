/*
 * Finds the note's root view among the window's direct children, makes the cover that freezes it,
 * and resets the editor inside it after a flight; without a root view nothing is covered or reset.
 */
#include "windows/window/NoteWindow.h"

#include "windows/window/FrozenContentCover.h"
#include "windows/window/NoteEditorFlightReset.h"
#include "windows/window/NoteRootView.h"

QWidget *NoteWindow::contentView() const
{
    return findChild<NoteRootView *>(QString(), Qt::FindDirectChildrenOnly);
}

void NoteWindow::setContentFrozen(bool frozen)
{
    if (frozen == isContentFrozen())
        return;
    if (!frozen) {
        delete m_frozenContent;
        return;
    }
    if (QWidget *content = contentView())
        m_frozenContent = new FrozenContentCover(*this, *content);
}

void NoteWindow::resetEditorAfterFlight()
{
    if (QWidget *content = contentView())
        resetNoteEditorAfterFlight(*content, scheduler());
}
