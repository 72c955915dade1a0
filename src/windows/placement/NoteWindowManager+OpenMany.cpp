/*
 * Opens a list of notes, has the stacks arrange those that really opened on one screen, and gives
 * the keyboard to the last of them. The target screen is chosen first and the main screen stands
 * in when there is none; with neither, the notes stay where they opened.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/values/ScreenLayout.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteWindow.h"

void NoteWindowManager::openManyNotes(const QList<QUuid> &noteIDs)
{
    // The screen in front before any note takes the keyboard from it.
    std::optional<ScreenInfo> screen = m_screenArrangement->arrangeTargetScreen();
    QList<QUuid> opened;
    for (const QUuid &id : noteIDs) {
        // A note counts once and only if it has a window afterwards: the ids A, B, A give A, B, so
        // B ends up with the keyboard.
        if (openNoteWindow(id, false, false, true) && window(id) && !opened.contains(id))
            opened.append(id);
    }
    if (opened.isEmpty())
        return;
    if (!screen)
        screen = screens().mainScreen();
    if (screen)
        stack().arrangeOpenedNotes(opened, *screen);
    if (NoteWindow *last = window(opened.constLast()))
        last->makeKeyAndOrderFront();
}
