/*
 * Hands a video object's stored file to the world outside the editor: opening it, showing it in
 * its folder, copying it and dragging it out. These paths go through existingMediaPath() and do
 * nothing when the record or its file is gone. Copy and drag share mimeData(), which packs the
 * file's URL and bytes together with the object's caption, outline and width.
 */
#include "objects/media/video/VideoHosting.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/intake/FileAttachmentDragSource.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "objects/hosting/FloatingClipboardCopy.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/input/FloatingDragPulse.h"
#include "objects/media/video/FloatingVideoView.h"
#include "objects/media/video/MediaFileMimeData.h"
#include "platform/desktop/LinkOpener.h"
#include "platform/process/ClipboardFileStaging.h"

#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QUrl>
#include <QtGui/QCursor>
#include <QtGui/QDrag>

std::optional<QString> VideoHosting::existingMediaPath(const QUuid &id) const
{
    const FloatingVideo *video = m_slot.record(id);
    if (!video)
        return std::nullopt;
    const QString path = mediaPathOf(*video);
    // A directory at this path counts as no media, just like an absent file.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

const PrivateTemporaryRoot *VideoHosting::stagingRoot() const
{
    const auto &services = intakeServices(m_host.textView());
    // Null without intake services, in which case mimeData() offers the stored file's own URL.
    return services ? &services->smallTemporaryRoot() : nullptr;
}

void VideoHosting::floatingVideoViewOpen(FloatingVideoView &view)
{
    const auto path = existingMediaPath(view.videoID());
    // The link opener reveals programs and scripts rather than running them.
    if (path && m_host.linkOpener)
        m_host.linkOpener->openFile(*path);
}

void VideoHosting::floatingVideoViewShowInFolder(FloatingVideoView &view)
{
    const auto path = existingMediaPath(view.videoID());
    if (path && m_host.linkOpener)
        m_host.linkOpener->revealFile(*path);
}

QMimeData *VideoHosting::mimeData(const FloatingVideo &video, const QString &filePath,
                                  bool withFileName) const
{
    // The caller takes ownership: copy() wraps the result in a unique_ptr, and a drag passes it to
    // its QDrag. The bytes come from the stored file even when the URL below names a staged copy.
    auto *data = new MediaFileMimeData(filePath, video.filename);
    // A copy named as the user knows the clip; the stored file itself when staging fails. The
    // name is outside input (paste, sync): staging cleans it and creates the copy inside the
    // private root only.
    std::optional<QUrl> staged;
    if (const PrivateTemporaryRoot *root = stagingRoot()) {
        if (auto made = ClipboardFileStaging::stageFileCopy(*root, filePath, video.filename))
            staged = *made;
    }
    data->setUrls({staged.value_or(QUrl::fromLocalFile(filePath))});
    if (withFileName)
        data->setData(QString(ClipboardFormats::fileAttachmentFilename), video.filename.toUtf8());
    // A caption of nothing but white space is left out, as if there were none.
    const QString caption = video.caption.value_or(QString()).trimmed();
    if (!caption.isEmpty())
        data->setData(QString(ClipboardFormats::floatingVideoCaption), caption.toUtf8());
    if (video.isOutlined)
        data->setData(QString(ClipboardFormats::floatingVideoOutlined), QByteArrayLiteral("1"));
    // The C locale writes a decimal point whatever the user's language, and the shortest form
    // still reads back as the same number, such as "240.5".
    if (video.widthPoints)
        data->setData(QString(ClipboardFormats::floatingVideoWidth),
                      QLocale::c()
                          .toString(*video.widthPoints, 'g', QLocale::FloatingPointShortest)
                          .toUtf8());
    return data;
}

void VideoHosting::floatingVideoViewCopy(FloatingVideoView &view)
{
    copy(view.videoID());
}

bool VideoHosting::copy(const QUuid &id)
{
    const FloatingVideo *video = m_slot.record(id);
    const auto path = existingMediaPath(id);
    // Both are needed: the path shows that the file is there, and the record supplies its name,
    // caption and footnote.
    if (!video || !path)
        return false;
    FloatingClipboardCopy::put(std::unique_ptr<QMimeData>(mimeData(*video, *path, true)),
                               m_host.footnotes(), video->footnoteID);
    return true;
}

std::optional<FloatingCopyShare> VideoHosting::copyShare(const QUuid &id) const
{
    const FloatingVideo *video = m_slot.record(id);
    const auto path = existingMediaPath(id);
    if (!video || !path)
        return std::nullopt;
    // The share points at the stored file itself and carries the user's name for it separately, so
    // nothing is staged here.
    return FloatingCopyShare{QUrl::fromLocalFile(*path), video->filename, std::nullopt};
}

void VideoHosting::beginFloatingVideoDragOut(FloatingVideoView &view)
{
    const FloatingVideo *found = m_slot.record(view.videoID());
    const auto path = existingMediaPath(view.videoID());
    if (!found || !path)
        return;
    // A copy of the record, so the rest of the drag does not depend on the slot's pointer staying
    // valid.
    const FloatingVideo video = *found;
    // The object stays where it was: dragging out copies its file.
    view.setFrame(view.dragStartFrame());
    view.update();

    MirvoTextView &textView = m_host.textView();
    FileAttachmentDragSource &source = FileAttachmentDragSource::shared();
    auto *drag = new QDrag(&source);
    // The drag owns the mime data from here on.
    drag->setMimeData(mimeData(video, *path, false));
    drag->setPixmap(view.grab());
    drag->setHotSpot(view.mapFromGlobal(QCursor::pos()));
    const auto &services = intakeServices(textView);
    // The source learns the note's id before the drag starts, or gets none when the text view has
    // no services.
    source.begin(services ? services->noteID(textView) : std::nullopt, false);
    FloatingDragPulse::pulse(view);
    // Its own event loop: nothing here touches the view or the records after it.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    // exec() returns when the drag has ended, by a drop or without one. This call pairs with
    // begin(), so no early return may come between the two.
    source.end();
}
