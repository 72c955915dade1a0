/*
 * Opens a folder as a stack, lists a folder's notes and recolours groups of notes. Listing and
 * recolouring go through stack(), which makes the stacks if they do not exist yet.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/services/StackServices.h"

void NoteWindowManager::libraryOpenFolderAsStack(const QUuid &folderID)
{
    openFolderAsStack(folderID);
}

QList<QUuid> NoteWindowManager::libraryFolderNoteIDs(const QUuid &folderID)
{
    return stack().folderNoteIDs(folderID);
}

void NoteWindowManager::libraryApplyUniqueColors(const QList<QUuid> &noteIDs)
{
    stack().recolorNotesUniquely(noteIDs);
}

void NoteWindowManager::libraryApplySpectrum(const QList<QUuid> &noteIDs, std::optional<double> hue)
{
    // A missing hue is passed on as missing; no default is filled in here.
    stack().recolorNotesAsSpectrum(noteIDs, hue);
}

void NoteWindowManager::libraryApplyPaperColor(const QList<QUuid> &noteIDs, StickyColor color)
{
    // A folder without notes schedules nothing.
    if (!noteIDs.isEmpty())
        stack().recolorNotesInColor(noteIDs, color);
}
