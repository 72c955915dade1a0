/*
 * Passes the sidebar's folder and recolouring requests to the full picture and the stack services.
 * Recolouring takes note IDs, so a folder has to be turned into its notes with
 * libraryFolderNoteIDs first.
 */
#include "windows/services/library/NotesForLibrary.h"

#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/StackServices.h"
#include "windows/services/library/NotesForLibraryPeers.h"

void NotesForLibrary::libraryOpenFolderAsStack(const QUuid &folderID)
{
    m_windows.room<FullPictureHost>().openFolderAsStack(folderID);
}

QList<QUuid> NotesForLibrary::libraryFolderNoteIDs(const QUuid &folderID)
{
    return m_windows.stack().folderNoteIDs(folderID);
}

void NotesForLibrary::libraryApplyUniqueColors(const QList<QUuid> &noteIDs)
{
    m_windows.stack().recolorNotesUniquely(noteIDs);
}

// A missing hue goes on as it is; what to use instead is left to the stack services.
void NotesForLibrary::libraryApplySpectrum(const QList<QUuid> &noteIDs, std::optional<double> hue)
{
    m_windows.stack().recolorNotesAsSpectrum(noteIDs, hue);
}

void NotesForLibrary::libraryApplyPaperColor(const QList<QUuid> &noteIDs, StickyColor color)
{
    // A folder without notes schedules nothing.
    if (!noteIDs.isEmpty())
        m_windows.stack().recolorNotesInColor(noteIDs, color);
}
