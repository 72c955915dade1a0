/*
 * Previews the selected floating object or file chip in the shared preview panel. A code block
 * with a live view opens its editor window instead; for images, files and videos a path and a name
 * are worked out from the selection. A cropped image first needs a preview file written for it,
 * whose path is kept in quickLookOverrideURL. That makes the order matter:
 * prepareQuickLookOverride runs before quickLookPreviewURL, and endPreviewPanelControl drops the
 * file once the preview ends or fails to open.
 */
#include "editor/floating/FloatingQuickLook.h"

#include "editor/inline/files/FileAttachmentController.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/FloatingVideo.h"
#include "objects/code/CodeBlockHosting.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingRecordSlot.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/media/images/ImageHosting.h"
#include "objects/media/video/VideoHosting.h"
#include "objects/preview/PreviewPanel.h"
#include "objects/references/FileCardHosting.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>

namespace {

// Lets a path through only if it names an existing file; an empty path, a folder or a missing file
// gives no value.
std::optional<QString> quickLookExisting(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isFile() ? std::optional(path) : std::nullopt;
}

} // namespace

FloatingQuickLook::FloatingQuickLook(MirvoTextView &view) : m_view(view) {}

FloatingQuickLook &FloatingQuickLook::of(const MirvoTextView &view)
{
    return view.quickLook();
}

bool FloatingQuickLook::openQuickLook()
{
    const FloatingObjectHost &host = m_view.floatingObjectHost();
    const auto selected = selectedFloatingObject(host);
    // A code block without hosting or a live view falls through to the file preview. That has no
    // path for this kind, so the result is then false.
    if (selected && selected->first == FloatingKind::codeBlock) {
        if (CodeBlockHosting *blocks = CodeBlockHosting::of(host);
            blocks && liveFloatingView(host, selected->second)) {
            blocks->openEditorWindow(selected->second);
            return true;
        }
    }
    prepareQuickLookOverride();
    const auto file = quickLookPreviewURL();
    if (!file || !openQuickLook(*file, quickLookPreviewName())) {
        // The panel never took over, so its close callback will not run; a crop file written just
        // before has to be dropped here.
        endPreviewPanelControl();
        return false;
    }
    return true;
}

// Returns false without touching the panel when the file does not exist, which lets callers pass
// paths they have not checked.
bool FloatingQuickLook::openQuickLook(const QString &file, const QString &name)
{
    if (!quickLookExisting(file))
        return false;
    // The callback may run after the view is gone. The QPointer is null by then, where a plain
    // pointer would dangle.
    QPointer<MirvoTextView> self(&m_view);
    PreviewPanel::shared().present({file}, 0, &m_view,
                                   [self] {
                                       if (self)
                                           self->quickLook().endPreviewPanelControl();
                                   },
                                   {name});
    return true;
}

// True means that a chip is selected, not that a preview opened. A chip counts as selected when
// the selection is exactly one character long and that character belongs to an attachment.
bool FloatingQuickLook::previewSelectedFileChip()
{
    const TextRange selection = m_view.selectedRange();
    const std::optional<QUuid> chip =
        selection.length == 1
            ? m_view.fileAttachmentController().chipAttachmentID(selection.location)
            : std::nullopt;
    if (!chip)
        return false;
    const FileAttachment *record = m_view.fileAttachmentController().record(*chip);
    const std::optional<QString> file = m_view.fileAttachmentController().fileURL(*chip);
    // A chip whose file is gone shows nothing, and is still not typed over.
    if (record && file)
        openQuickLook(*file, record->filename);
    return true;
}

void FloatingQuickLook::prepareQuickLookOverride()
{
    // Drops the override of an earlier preview first; otherwise quickLookPreviewURL would return
    // the old crop for whatever is selected now.
    endPreviewPanelControl();
    const FloatingObjectHost &host = m_view.floatingObjectHost();
    const auto selected = selectedFloatingObject(host);
    const ImageHosting *images = ImageHosting::of(host);
    if (!selected || selected->first != FloatingKind::image || !images)
        return;
    const FloatingImage *image = images->record(selected->second);
    // Only a cropped image gets an override. An uncropped one is previewed from its stored file.
    if (image && image->cropRect)
        quickLookOverrideURL = images->writeCroppedPreviewFile(*image, *image->cropRect);
}

std::optional<QString> FloatingQuickLook::quickLookPreviewURL() const
{
    // The override comes before the selection. If its file has vanished, the search goes on and a
    // cropped image is shown from its uncropped stored file.
    if (quickLookOverrideURL)
        if (auto file = quickLookExisting(*quickLookOverrideURL))
            return file;
    const FloatingObjectHost &host = m_view.floatingObjectHost();
    const auto selected = selectedFloatingObject(host);
    if (!selected)
        return std::nullopt;
    const QUuid &id = selected->second;
    switch (selected->first) {
    case FloatingKind::image:
        if (const ImageHosting *images = ImageHosting::of(host))
            if (const FloatingImage *image = images->record(id))
                return quickLookExisting(images->sidecarPath(id, image->fileExtension));
        break;
    case FloatingKind::file:
        // Returned without quickLookExisting, unlike the other two kinds; openQuickLook tests the
        // path again before presenting it.
        if (const FileCardHosting *cards = FileCardHosting::of(host))
            return cards->existingStoredFile(id);
        break;
    case FloatingKind::video:
        // sidecarPath is a callable that may be unset, so it is tested before it is called two
        // lines below.
        if (const VideoHosting *videos = VideoHosting::of(host); videos && videos->sidecarPath)
            if (const FloatingVideo *video = videos->record(id))
                return quickLookExisting(videos->sidecarPath(id, video->fileExtension));
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Goes by the selection alone, so a cropped image is shown under its export filename and not under
// the name of the crop file. No selection, an unknown record or another kind gives an empty name.
QString FloatingQuickLook::quickLookPreviewName() const
{
    const FloatingObjectHost &host = m_view.floatingObjectHost();
    const auto selected = selectedFloatingObject(host);
    if (!selected)
        return {};
    const QUuid &id = selected->second;
    switch (selected->first) {
    case FloatingKind::image:
        if (const ImageHosting *images = ImageHosting::of(host))
            if (const FloatingImage *image = images->record(id))
                return image->exportFilename();
        break;
    case FloatingKind::file:
        if (const FileCardHosting *cards = FileCardHosting::of(host))
            if (const FloatingFileAttachment *file = cards->record(id))
                return file->filename;
        break;
    case FloatingKind::video:
        if (const VideoHosting *videos = VideoHosting::of(host))
            if (const FloatingVideo *video = videos->record(id))
                return video->filename;
        break;
    default:
        break;
    }
    return {};
}

void FloatingQuickLook::endPreviewPanelControl()
{
    // Takes the path and clears the field in one step, so further calls find nothing to do. Both
    // the start of a preview and the panel's callback can therefore call this freely.
    const auto file = std::exchange(quickLookOverrideURL, std::nullopt);
    // Only files with the crop prefix are deleted; any other path is forgotten and its file left
    // in place.
    if (file && QFileInfo(*file).fileName().startsWith(u"mirvo-crop-"))
        QFile::remove(*file);
}
