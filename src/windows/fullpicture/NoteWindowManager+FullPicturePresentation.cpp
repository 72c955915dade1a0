/*
 * Gathers the cards, folders, filter and screen into one setup, has the maker build the overview
 * from it and shows the result. While m_fullPictureController is set, a further call does nothing.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/note/NoteFolder.h"
#include "store/NoteStore.h"
#include "windows/services/FullPictureOverview.h"

void NoteWindowManager::presentFullPicture(const QList<NotePreview> &previews, int initialIndex,
                                           bool balancesFanAroundMostRecent,
                                           bool dismissOnClickOutside)
{
    if (m_fullPictureController || !m_shell.fullPictureMaker)
        return;
    const AppPreferences &preferences = m_store.preferences();
    FullPictureOverview::Setup setup;
    setup.previews = previews;
    setup.folders = preferences.folders;
    NoteFolder::sortForDisplay(setup.folders);
    QSet<QUuid> folderIDs;
    for (const NoteFolder &folder : std::as_const(setup.folders))
        folderIDs.insert(folder.id);
    // A remembered folder may be gone, so the filter is checked against the ids just collected.
    setup.folderFilter = preferences.lastFullPictureFolderFilter.validated(folderIDs);
    setup.initialIndex = initialIndex;
    setup.balancesFanAroundMostRecent = balancesFanAroundMostRecent;
    setup.dismissOnClickOutside = dismissOnClickOutside;
    // With no screen under the pointer, the setup keeps its default screen.
    if (const std::optional<ScreenInfo> screen = screens().screenUnderPointer())
        setup.screen = *screen;

    m_fullPictureController =
        m_shell.fullPictureMaker->makeFullPictureOverview(std::move(setup), fullPictureCallbacks());
    // The maker may return null. The overview is stored before show(), so callbacks made during it
    // already find the overview.
    if (m_fullPictureController)
        m_fullPictureController->show();
}
