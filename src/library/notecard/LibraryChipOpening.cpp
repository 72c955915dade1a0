/*
 * Turns a click on a chip into its effect: open() asks LibraryChipActions::of for the action and
 * either acts at once or hands on to a helper for folders, previews or object controls. Object
 * requests go out as note id plus attachment id, while files go by local path. Paths meant for the
 * audio player or the preview first have to lie inside the attachments folder. The shown preview
 * and the playing audio are held by the shared preview and player, which is how a second click can
 * act as a toggle.
 */
#include "library/notecard/LibraryChipOpening.h"

#include "library/attachments/GridAudioPlaybackController.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryChipAction.h"
#include "model/library/LibraryItem.h"
#include "model/values/Logging.h"
#include "platform/desktop/FolderBookmark.h"
#include "windows/services/FullPictureCardActions.h"
#include "windows/services/LibraryServices.h"
#include "windows/services/SharedFilePreview.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

// Compares cleaned absolute paths as text, so dot segments are folded before the test: with the
// folder /n/files, /n/files/../a.txt becomes /n/a.txt and fails. The added slash keeps
// /n/files2/a.txt out, and the folder itself does not count as inside.
bool chipOpeningIsInside(const QString &file, const QString &folder)
{
    if (folder.isEmpty() || file.isEmpty())
        return false;
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString path = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    return path.startsWith(root + u'/');
}

void chipOpeningOpenFolder(const LibraryCardServices &services, const FloaterThumb &thumb)
{
    if (!services.openFolder)
        return;
    // A bookmark decides alone: the sidecar URL is tried just for thumbs without one, so a
    // bookmark that fails to resolve does not fall back to another path.
    if (thumb.folderBookmarkData) {
        // A bookmark that names no folder any more leaves the folder unopened.
        if (const std::optional<QString> path = FolderBookmark::resolve(*thumb.folderBookmarkData))
            services.openFolder(*path);
        return;
    }
    if (thumb.sidecarURL && thumb.sidecarURL->isLocalFile())
        services.openFolder(thumb.sidecarURL->toLocalFile());
}

void chipOpeningQuickLook(const LibraryCardServices &services, const LibraryItem &item,
                          const FloaterThumb &thumb)
{
    // A click on the chip whose file is already up closes the preview. This relies on open()
    // leaving the preview alone for quickLook; closed beforehand, the file would no longer count
    // as showing and would open again.
    if (thumb.sidecarURL && SharedFilePreview::isShowing(thumb.sidecarURL->toLocalFile())) {
        SharedFilePreview::closeShownFiles();
        return;
    }
    const LibraryChipOpening::QuickLookFiles shown =
        LibraryChipOpening::quickLookFiles(item.floaters, thumb, services.attachmentsFolder);
    if (shown.files.isEmpty()) {
        qCInfo(lcAttachments) << "library card chip: its file is not among the note's attachments";
        return;
    }
    SharedFilePreview::present(shown.files, shown.startIndex);
}

void chipOpeningControl(const LibraryCardServices &services, const LibraryItem &item,
                        const FloaterThumb &thumb, FanObjectControl::Kind kind)
{
    services.library.libraryCardActions().performPreviewObjectControl(item.id, thumb.attachmentID,
                                                                      FanObjectControl::of(kind));
}

} // namespace

namespace LibraryChipOpening {

QuickLookFiles quickLookFiles(const QList<FloaterThumb> &floaters, const FloaterThumb &tapped,
                              const QString &attachmentsFolder)
{
    // With a folder, a.pdf, a code block without a file and b.png, a tap on b.png gives the files
    // a.pdf and b.png and startIndex 1.
    QuickLookFiles shown;
    for (const FloaterThumb &floater : floaters) {
        if (floater.kind == FloaterThumb::Kind::folder || !floater.sidecarURL)
            continue;
        // A URL that is not local yields an empty path, which the inside test rejects.
        const QString file = floater.sidecarURL->toLocalFile();
        if (chipOpeningIsInside(file, attachmentsFolder))
            shown.files.append(file);
    }
    // A tapped file left out previews nothing rather than another of the note's files.
    shown.startIndex =
        tapped.sidecarURL ? int(shown.files.indexOf(tapped.sidecarURL->toLocalFile())) : -1;
    // The empty result has startIndex 0, so callers have to look at the files, not the index.
    if (shown.startIndex < 0)
        return {};
    return shown;
}

void open(const LibraryCardServices &services, const LibraryItem &item, const FloaterThumb &thumb)
{
    const LibraryChipAction action = LibraryChipActions::of(thumb);
    // Folders, in-place audio and shortcuts leave an open file preview alone.
    const bool keepsPreview =
        action == LibraryChipAction::playInPlace || action == LibraryChipAction::openFolder ||
        action == LibraryChipAction::quickLook || action == LibraryChipAction::runShortcut;
    // Done before the switch, so the old preview is told to close before an editor or a note is
    // asked for.
    if (!keepsPreview)
        SharedFilePreview::closeShownFiles();
    switch (action) {
    case LibraryChipAction::playInPlace:
        // The chip's attachment identifier is the one its overlay shows playback under. Only
        // the program's own attachments play: a damaged note may name any file.
        if (thumb.sidecarURL &&
            chipOpeningIsInside(thumb.sidecarURL->toLocalFile(), services.attachmentsFolder))
            GridAudioPlaybackController::shared().toggle(thumb.attachmentID,
                                                         thumb.sidecarURL->toLocalFile());
        return;
    case LibraryChipAction::showContact:
    case LibraryChipAction::showAttachmentList:
        // The chip row's popovers, which it opens itself.
        return;
    case LibraryChipAction::openFolder:
        chipOpeningOpenFolder(services, thumb);
        return;
    case LibraryChipAction::quickLook:
        chipOpeningQuickLook(services, item, thumb);
        return;
    case LibraryChipAction::openCodeBlock:
        services.library.libraryOpenCodeBlockEditor(item.id, thumb.attachmentID);
        return;
    case LibraryChipAction::revealObject:
        services.library.libraryRevealObject(item.id, thumb.attachmentID);
        return;
    case LibraryChipAction::openLink:
        chipOpeningControl(services, item, thumb, FanObjectControl::Kind::openLink);
        return;
    case LibraryChipAction::openNoteEmbed:
        chipOpeningControl(services, item, thumb, FanObjectControl::Kind::openNoteEmbed);
        return;
    case LibraryChipAction::runShortcut:
        chipOpeningControl(services, item, thumb, FanObjectControl::Kind::runShortcut);
        return;
    }
}

} // namespace LibraryChipOpening
