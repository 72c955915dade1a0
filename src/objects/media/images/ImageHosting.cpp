/*
 * Ties the image kind to a note's floating object host and answers where images lie and what
 * selecting, deleting and footnotes do to them. install starts the hosting and gives the slot its
 * callbacks, through which the slot calls back for content, frames and visibility;
 * ImageHosting::of finds the hosting later. An image's place is computed from its record by
 * frameFor, unless a gesture holds its view, whose live frame then counts. The free functions at
 * the end look up that hosting for callers that have just the host, and do without it when there
 * is none.
 */
#include "objects/media/images/ImageHosting.h"

#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingCopyShare.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotImpl.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/KindHostings.h"
#include "objects/hosting/kinds/KindInstall.h"
#include "objects/hosting/slots/FloatingBackgroundRelease.h"
#include "objects/intake/PendingCaptionFocus.h"
#include "objects/media/images/FloatingImageView.h"
#include "objects/media/images/ImageHostingReach.h"

#include <QtWidgets/QTextEdit>

// Explicit instantiation puts the slot's member code for images into this file, so other files can
// link to it without including FloatingKindSlotImpl.h.
template class FloatingKindSlot<FloatingImage, FloatingImageView>;

ImageHosting &ImageHosting::install(FloatingObjectHost &host)
{
    // The callbacks below capture the hosting as a plain pointer, which holds because it lives as
    // long as its slot.
    auto [installed, hosting, adapter] = KindInstall<ImageHosting>::start(host);
    adapter.didInsert = [hosting](FloatingImageView &view, const FloatingImage &image) {
        PendingCaptionFocus::beginIfNamed(hosting->textView(), image.id, view,
                                          [&view] { view.beginCaptionEditing(); });
    };
    adapter.updateView = [hosting](FloatingImageView &view, const FloatingImage &record) {
        hosting->updateView(view, record);
    };
    // While this is true the frame belongs to a gesture; applying the record's geometry would pull
    // the image back under the user's hand.
    adapter.holdsFrame = [hosting](FloatingImageView &view, const FloatingImage &) {
        return hosting->holdsGeometry(view);
    };
    adapter.applyFrame = [hosting](FloatingImageView &view, const FloatingImage &record) {
        hosting->applyGeometry(view, record);
    };
    adapter.showsView = [hosting](const FloatingImage &record) {
        return hosting->showsView(record);
    };
    // A busy view is kept even where showsView would say no, as when its image is scrolled out of
    // range.
    adapter.keepsView = [](FloatingImageView &view) {
        return view.isBusy();
    };
    adapter.layoutFrames = [hosting] {
        return hosting->layoutFrames();
    };
    adapter.finish = [hosting, &host] {
        hosting->installViewportObserver();
        hosting->requestRecognition(hosting->slot().records());
        host.refreshWrapAndContentHeight();
    };
    // The adapter is moved away here, so its callbacks must be filled in before this line; the
    // ones below are set on the slot itself.
    installed.setAdapter(std::move(adapter));
    installed.copyToClipboard = [hosting](const QUuid &id) {
        return hosting->copy(id);
    };
    installed.copyShare = [hosting](const QUuid &id) {
        return hosting->copyShare(id);
    };
    // Text read from an image is no edit of it: undo and redo keep what has been read since.
    installed.restoreRule = [](const QList<FloatingImage> &remembered,
                               const QList<FloatingImage> &current) {
        // The remembered list decides which images come back and in what order; the current one
        // lends nothing but recognized text.
        QList<FloatingImage> restored = remembered;
        for (FloatingImage &image : restored) {
            // Remembered text wins. An image remembered without text and since read as "Menu"
            // comes back with "Menu"; one that is no longer in the current list finds no match and
            // stays without.
            if (image.recognizedText)
                continue;
            for (const FloatingImage &now : current)
                if (now.id == image.id)
                    image.recognizedText = now.recognizedText;
        }
        return restored;
    };
    FloatingFootnoteSteps::removeWithRecords(host, installed);
    // A caption being typed is kept when the note's edits are ended or flushed.
    installed.sweepEdits = [&installed](const FloatingKindSlotBase::EditSweep &) {
        for (FloatingObjectView *view : installed.liveViews())
            static_cast<FloatingImageView *>(view)->endCaptionEditing(true);
    };
    installed.releaseForBackground = [](FloatingObjectView &view,
                                        const FloatingKindSlotBase::BackgroundRelease &how) {
        auto &image = static_cast<FloatingImageView &>(view);
        // The animated and the static picture are let go separately: the first call says whether
        // the decoded image goes too, the second how long to wait.
        image.releaseAnimatedImageForBackground(how.force, how.dropDecodedImage);
        image.scheduleStaticImageRelease(how.force, how.staticImageDelaySeconds);
    };
    installed.dropRenderCaches = [](FloatingObjectView &view) {
        static_cast<FloatingImageView &>(view).clearHitTestBitmapCache();
    };
    installed.resumeAfterBackground = [](FloatingObjectView &view) {
        auto &image = static_cast<FloatingImageView &>(view);
        image.restoreAnimatedImageIfNeeded();
        image.restoreStaticImageIfNeeded();
    };
    // The QPointer turns null when the hosting is destroyed, so a rule still set on the host
    // answers false instead of calling into a dead object.
    host.setDeleteSelectedRule(
        FloatingKind::image, [weak = QPointer(hosting)] { return weak && weak->deleteSelected(); });
    return *hosting;
}

ImageHosting *ImageHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<ImageHosting>(host, FloatingKind::image);
}

ImageHosting::ImageHosting(FloatingObjectHost &host, Slot &slot) : KindSlotHosting(host, slot)
{
    // The text view may not be in a window yet, so its first showing is awaited here;
    // observeNoteWindow removes the filter once it has the window.
    asTextEdit(textView()).installEventFilter(this);
}

MirvoTextView &ImageHosting::textView() const
{
    return m_host.textView();
}

double ImageHosting::layoutWidth() const
{
    return floatingLayoutWidth(textView());
}

Rect ImageHosting::frameFor(const FloatingImage &image) const
{
    // The result depends on the current layout width and content band, so a frame kept from
    // earlier can be out of date after the text view is resized.
    return FloatingImageGeometry::frame(image, layoutWidth(),
                                        FloatingObjectsShared::contentBand(textView()));
}

Point ImageHosting::clampedFrameOrigin(Point proposed, Size frameSize) const
{
    return FloatingImageGeometry::clampedFrameOrigin(
        proposed, frameSize, FloatingObjectsShared::contentBand(textView()));
}

std::optional<Rect> ImageHosting::bodyRect(const QUuid &id) const
{
    constexpr double m = FloatingImageGeometry::margin;
    if (const FloatingImageView *view = m_slot.view(id)) {
        const Rect body = view->frame().insetBy(m, m);
        // A live frame includes the margin on every side and the caption area, so both come off: a
        // frame 300 high with a caption area of 40 leaves 260 less two margins. The height stops
        // at 0 when the caption needs more than there is.
        return Rect{body.origin,
                    {body.width(), std::max(0.0, body.height() - view->captionAreaHeight())}};
    }
    // An image outside the viewport range usually has a record but no view, and is answered from
    // the record.
    if (const FloatingImage *record = m_slot.record(id))
        return frameFor(*record).insetBy(m, m);
    return std::nullopt;
}

QList<Rect> ImageHosting::layoutFrames() const
{
    // Every image counts, with or without a view; a view under a gesture counts as it is now.
    QList<Rect> frames;
    frames.reserve(m_slot.records().size());
    for (const FloatingImage &image : m_slot.records()) {
        const FloatingImageView *view = m_slot.view(image.id);
        // One frame is added per record, in record order, so the list can be matched with the
        // records by index.
        frames.append(view && holdsGeometry(*view) ? view->frame() : frameFor(image));
    }
    return frames;
}

bool ImageHosting::holdsGeometry(const FloatingImageView &view) const
{
    // A linked drag carries images along without a gesture of their own, so the ids in flight are
    // checked besides the view's busy state.
    return view.isBusy() || m_host.linkedDragInFlightIDs().contains(view.imageID());
}

ImageHosting::~ImageHosting()
{
    // suspendAll reaches beyond this note, so pauses still held are given back here, or GIFs
    // elsewhere would stay still. For a flag that is not set the call returns at once.
    holdGIFSuspension(m_gifPausedForWindowDrag, false);
    holdGIFSuspension(m_gifPausedForWindowResize, false);
    holdGIFSuspension(m_gifPausedForOpacityPreview, false);
}

double ImageHosting::lowestBottom() const
{
    // Starting at 0 gives 0 for a note without images; bottoms at 120, 480 and 300 give 480.
    double lowest = 0;
    for (const Rect &frame : layoutFrames())
        lowest = std::max(lowest, frame.maxY());
    return lowest;
}

void ImageHosting::click(FloatingImageView &view, bool extendsSelection)
{
    if (extendsSelection)
        extendFloatingMultiSelection(textView(), view.imageID());
    else
        select(view.imageID());
}

bool ImageHosting::deleteSelected()
{
    // The result goes back to the host through the delete rule set in install.
    return deleteSelectedBy([this](const QUuid &id) { deleteImage(id); });
}

void ImageHosting::deleteImage(const QUuid &id)
{
    // Taken through the footnote steps rather than the slot alone, so that the image's footnote
    // goes in the same undo step.
    FloatingFootnoteSteps::deleteObject(m_host, m_slot, id, QStringLiteral("Delete Image"));
}

void ImageHosting::addFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::insert(m_host, m_slot, id);
}

void ImageHosting::removeFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::remove(m_host, m_slot, id);
}

void ImageHosting::showFootnote(const QUuid &id)
{
    // The footnote id is tested in the same condition as the record, so it is read only when
    // present; otherwise nothing happens.
    if (const FloatingImage *found = m_slot.record(id); found && found->footnoteID)
        m_host.footnotes().presentBalloon(*found->footnoteID);
}

std::optional<Rect> imageExportRect(const FloatingObjectHost &host)
{
    const ImageHosting *images = ImageHosting::of(host);
    // An empty result can mean no hosting or no export area; the return value of
    // setImageExportRect tells the two apart.
    return images ? images->exportRect : std::nullopt;
}

bool setImageExportRect(FloatingObjectHost &host, const std::optional<Rect> &rect)
{
    ImageHosting *images = ImageHosting::of(host);
    // An empty rect clears the area and still returns true. No reconcile is started here: the new
    // area counts the next time the views are decided.
    if (images)
        images->exportRect = rect;
    return images != nullptr;
}

FloatingKindSlotBase *imageSlot(const FloatingObjectHost &host)
{
    const ImageHosting *images = ImageHosting::of(host);
    return images ? &images->slotBase() : nullptr;
}

void deleteImage(FloatingObjectHost &host, const QUuid &id)
{
    if (ImageHosting *images = ImageHosting::of(host))
        images->deleteImage(id);
}

void storeNewImageBytes(const FloatingObjectHost &host, FloatingImage &image,
                        const QByteArray &bytes)
{
    // The image gets a new id on either path, so a record copied from another image does not keep
    // that one's id. Its fileExtension must be set before the call, as it is passed on for the
    // stored file.
    if (const ImageHosting *images = ImageHosting::of(host)) {
        const ImageHosting::StoredImage stored = images->storeSidecar(bytes, image.fileExtension);
        image.id = stored.id;
        // Empty once the file was written, otherwise the bytes themselves; data the image held
        // before is replaced in both cases.
        image.data = stored.inlineBytes;
    } else {
        image.id = QUuid::createUuid();
        image.data = bytes;
    }
}

void redrawImageViews(const FloatingObjectHost &host)
{
    if (host.installedSlot(FloatingKind::image))
        if (ImageHosting *images = ImageHosting::of(host))
            images->redrawViews();
}
