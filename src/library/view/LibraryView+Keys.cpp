#include "library/view/LibraryView.h"

#include "library/list/LibraryKeys.h"
#include "model/library/LibrarySelection.h"
#include "model/note/NoteFolder.h"
#include "model/preferences/AppPreferences.h"
#include "store/NoteStore.h"
#include "windows/services/LibraryServices.h"

#include <QtWidgets/QApplication>

bool LibraryView::handleDeleteKey(DeleteModifier modifier)
{
    if (LibraryKeys::isTextEditor(QApplication::focusWidget()))
        return false;
    const QList<QUuid> selected = selectedIDsInDisplayOrder();
    if (!selected.isEmpty()) {
        if (m_state.section.kind() == LibrarySection::Kind::recentlyDeleted)
            requestPermanentDelete(selected);
        else
            requestDelete(selected, modifier);
        return true;
    }
    // The key meant the notes the search hides: nothing the user cannot see is deleted, the
    // folder least of all.
    if (!m_selection.selection().isEmpty())
        return true;

    // Nothing to delete still takes the key: it does not go on to delete anything else.
    const std::optional<QUuid> folderID = m_state.section.folderId();
    NoteStore &store = m_services.libraryStore();
    if (!folderID || !store.folderByID(*folderID))
        return true;
    // As the sidebar's Delete command: a folder holding notes is asked about in the sidebar's
    // question, an empty one goes at once once another section shows.
    if (store.noteCountInFolder(folderID) > 0) {
        setDeletingFolder(store.folderByID(*folderID));
        return true;
    }
    const std::optional<NoteFolder> neighbour =
        LibrarySection::neighborFolder(*folderID, store.preferences().folders);
    selectSection(neighbour ? LibrarySection::folder(neighbour->id)
                            : LibrarySection(LibrarySection::Kind::all));
    store.deleteFolder(*folderID);
    return true;
}

bool LibraryView::handleOpenKey()
{
    if (LibraryKeys::isTextEditor(QApplication::focusWidget()))
        return false;
    const QList<QUuid> selected = selectedIDsInDisplayOrder();
    if (selected.isEmpty())
        return false;
    if (m_state.section.kind() == LibrarySection::Kind::recentlyDeleted)
        restoreDeleted(selected);
    else
        openNotes(selected);
    return true;
}

bool LibraryView::handleEscapeKey()
{
    if (LibraryKeys::isTextEditor(QApplication::focusWidget()))
        return false;
    if (m_state.selectMode) {
        setSelectMode(false);
        return true;
    }
    if (m_selection.selection().isEmpty())
        return false;
    clearSelection();
    return true;
}
