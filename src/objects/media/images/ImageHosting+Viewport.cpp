/*
 * Decides which image views exist and when they may work, from the scroll position, the note
 * window's gestures and its visibility. installViewportObserver and observeNoteWindow connect
 * those sources; a scroll ends, after a short quiet time, in the slot's reconcile, and showsView
 * answers for a record by way of imagesInViewport. A live resize, of the window or of a stack
 * counted in m_stackResizeDepth, runs pauseWork at its start and resumeWork once neither cause is
 * left. GIF pauses are kept apart from this: a hosting's own pass through holdGIFSuspension with a
 * flag per reason, a slider's through one shared count.
 */
#include "objects/media/images/ImageHosting.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/reach/TextViewIntake.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/appearance/NoteLivePreviewState.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/views/FloatingViewFrames.h"
#include "objects/media/images/FloatingImageView.h"
#include "objects/media/images/GIFAnimator.h"
#include "objects/media/images/SliderGIFPauses.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>

QWidget *ImageHosting::noteWindow() const
{
    // window() returns the text view itself while it has no parent, so the result counts only if
    // NoteWindowHost knows it; null means the note is in no window yet.
    QWidget *window = asTextEdit(textView()).window();
    return NoteWindowHost::of(window) ? window : nullptr;
}

bool ImageHosting::isWindowResizePaused() const
{
    // Two independent causes are joined here, so code that ends one of them must ask again before
    // it resumes work.
    const NoteWindowHost *window = NoteWindowHost::of(&asTextEdit(textView()));
    return isInStackResize() || (window && window->isLiveResizePaused());
}

void ImageHosting::stackResizeDidBegin()
{
    // The old depth is tested: two nested begins go 0, 1, 2 and pause once.
    if (m_stackResizeDepth++ == 0)
        pauseWork();
}

void ImageHosting::stackResizeDidEnd()
{
    // An end without a begin is dropped, so the depth stays at 0 or above. From 2, the first end
    // leaves 1 and returns; the second reaches 0 and goes on.
    if (m_stackResizeDepth < 1 || --m_stackResizeDepth > 0)
        return;
    // The window's own live resize may outlast the stack's; the end of that gesture then resumes
    // the work.
    if (!isWindowResizePaused())
        resumeWork();
}

void ImageHosting::holdGIFSuspension(bool &held, bool hold)
{
    // exchange stores the new state and returns the old, so a repeated hold or release stops here.
    // The calls false to true, true again, then false give one suspendAll and one resumeAll.
    if (std::exchange(held, hold) == hold)
        return;
    if (hold)
        GIFAnimator::suspendAll();
    else
        GIFAnimator::resumeAll();
}

namespace {

int &sliderSuspensions()
{
    // One count for the whole process, not for a note or a hosting.
    static int count = 0;
    return count;
}

} // namespace

void suspendGIFAnimations()
{
    if (sliderSuspensions()++ == 0)
        GIFAnimator::suspendAll();
}

void resumeGIFAnimations()
{
    // The test for more than 0 comes first, so a surplus resume neither lowers the count nor wakes
    // GIFs that something else holds still.
    if (sliderSuspensions() > 0 && --sliderSuspensions() == 0)
        GIFAnimator::resumeAll();
}

int sliderGIFSuspensions()
{
    return sliderSuspensions();
}

void ImageHosting::releaseImagesForHiddenWindow()
{
    for (FloatingObjectView *view : m_slot.liveViews()) {
        auto *image = static_cast<FloatingImageView *>(view);
        // Forced, with the decoded image dropped and a delay of 0 seconds: the strongest form of
        // the release that install sets up for the background.
        image->releaseAnimatedImageForBackground(true, true);
        image->scheduleStaticImageRelease(true, 0);
    }
}

void ImageHosting::restoreImagesForShownWindow()
{
    for (FloatingObjectView *view : m_slot.liveViews()) {
        auto *image = static_cast<FloatingImageView *>(view);
        image->restoreAnimatedImageIfNeeded();
        image->restoreStaticImageIfNeeded();
    }
}

bool ImageHosting::eventFilter(QObject *watched, QEvent *event)
{
    // A note that opens with images made its views before its text view was put into the
    // window: the window is taken up as the text view is first shown in it.
    if (watched == &asTextEdit(textView())) {
        // Each showing tries again until a note window is found; observeNoteWindow then takes this
        // filter off the text view.
        if (event->type() == QEvent::Show)
            observeNoteWindow();
        return QObject::eventFilter(watched, event);
    }
    // Until the window manager relieves memory itself, a hidden note window lets its pictures go.
    if (watched == noteWindow()) {
        if (event->type() == QEvent::Hide)
            releaseImagesForHiddenWindow();
        else if (event->type() == QEvent::Show)
            textViewScheduler(m_host.textView()).post(this, [this] {
                restoreImagesForShownWindow();
            });
    }
    // The base filter returns false, so the window still handles the event itself.
    return QObject::eventFilter(watched, event);
}

QList<FloatingImage> ImageHosting::imagesInViewport(const QList<FloatingImage> &records) const
{
    const MirvoTextView &text = textView();
    const QTextEdit &edit = asTextEdit(text);
    Rect area;
    // A set export area replaces the scroll position altogether, so images far from the visible
    // part can get views for it.
    if (exportRect) {
        area = *exportRect;
    } else if (const QScrollArea *scroll = enclosingScrollArea(text)) {
        const double top = visibleTop(text);
        // With the visible top at 3000 and a viewport 800 high, the area runs from 1800 to 5000:
        // 800 plus 1200 on either side. The width is at least 1, so that a text view without width
        // still gives an area.
        area = {{0, top - viewportExtension},
                {std::max(1.0, double(edit.width())),
                 scroll->viewport()->height() + 2 * viewportExtension}};
    } else {
        // Without a scroll area the range starts at the top: a text view 300 high gives 1200 +
        // 1200 = 2400, one 2000 high gives 3200.
        area = {{0, 0},
                {std::max(1.0, double(edit.width())),
                 std::max(viewportExtension, double(edit.height())) + viewportExtension}};
    }
    const std::optional<QUuid> selected = m_slot.selectedID();
    const QSet<QUuid> multi = m_host.multiSelectedIDs();
    const QSet<QUuid> &carried = m_host.linkedDragInFlightIDs();
    QList<FloatingImage> shown;
    for (const FloatingImage &image : records) {
        // Selected and carried images stay in wherever they lie, so scrolling cannot take away a
        // view in use. With nothing selected, the comparison with the empty optional is false.
        if (image.id == selected || multi.contains(image.id) || carried.contains(image.id) ||
            frameFor(image).intersects(area))
            shown.append(image);
    }
    return shown;
}

bool ImageHosting::showsView(const FloatingImage &record) const
{
    // No view is made while the window is live-resized; those that exist are kept up to date.
    if (isWindowResizePaused())
        return m_slot.view(record.id) != nullptr;
    return !imagesInViewport({record}).isEmpty();
}

void ImageHosting::installViewportObserver()
{
    // Runs ahead of the early return, because the window may turn up on a later call than the
    // scroll area.
    observeNoteWindow();
    if (m_viewportObserved)
        return;
    QScrollArea *area = enclosingScrollArea(textView());
    // Nothing is marked as observed yet, so a later call can still connect.
    if (!area)
        return;
    m_viewportObserved = true;
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { scheduleViewportSync(); });
    // The note's opacity being previewed holds every GIF still.
    connect(&NoteLivePreviewState::shared(), &NoteLivePreviewState::changed, this, [this] {
        const auto &services = intakeServices(textView());
        const auto note = services ? services->noteID(textView()) : std::nullopt;
        // Decided afresh at each change, so the pause ends once the previewed note is another one;
        // a text view without a note id does not hold it.
        holdGIFSuspension(m_gifPausedForOpacityPreview,
                          note && NoteLivePreviewState::shared().noteID() == note);
    });
}

void ImageHosting::observeNoteWindow()
{
    if (m_windowObserved)
        return;
    QWidget *window = noteWindow();
    if (!window)
        return;
    // Set only after a window was found; it also keeps the gestures from being followed twice.
    m_windowObserved = true;
    asTextEdit(textView()).removeEventFilter(this);
    // Animated GIFs hold still while the window moves or is resized.
    NoteWindowHost::of(window)->followGestures(
        this, [this](NoteWindowHost::Gesture gesture, bool underWay) {
            // A drag merely stills the GIFs, while any other gesture counts as a resize and also
            // pauses the view work.
            if (gesture == NoteWindowHost::Gesture::Drag) {
                holdGIFSuspension(m_gifPausedForWindowDrag, underWay);
            } else if (underWay) {
                pauseWork();
                holdGIFSuspension(m_gifPausedForWindowResize, true);
            } else {
                holdGIFSuspension(m_gifPausedForWindowResize, false);
                // A stack may still be resizing this window; stackResizeDidEnd then resumes the
                // work.
                if (!isWindowResizePaused())
                    resumeWork();
            }
        });
    window->installEventFilter(this);
}

void ImageHosting::scheduleViewportSync()
{
    // A sync skipped here is made up by the reconcile in resumeWork.
    if (isWindowResizePaused())
        return;
    // Each scroll step replaces the pending sync, so steps less than 0.03 seconds apart end in a
    // single reconcile.
    m_pendingViewportSync.cancel();
    m_pendingViewportSync = textViewScheduler(textView())
                                .schedule(Clock::seconds(viewportDebounceSeconds), this,
                                          [this] { m_slot.reconcile(); });
}

void ImageHosting::pauseWork()
{
    m_pendingViewportSync.cancel();
    for (FloatingObjectView *view : m_slot.liveViews())
        static_cast<FloatingImageView *>(view)->cancelStaticDisplayRefresh();
}

void ImageHosting::resumeWork()
{
    m_pendingViewportSync.cancel();
    m_host.beginLayoutBatch();
    if (!m_slot.isEmpty())
        m_slot.reconcile();
    m_host.endLayoutBatch();
    // The views are listed after the reconcile, so those it has just made are refreshed as well.
    for (FloatingObjectView *view : m_slot.liveViews())
        static_cast<FloatingImageView *>(view)->scheduleStaticDisplayRefresh();
    asTextEdit(textView()).updateGeometry();
}

void ImageHosting::redrawViews()
{
    for (FloatingObjectView *view : m_slot.liveViews())
        view->update();
}

FloatingImageView *ImageHosting::makeView(const FloatingImage &record)
{
    // The view reads its bytes when it is first drawn, so that scrolling makes views cheaply.
    auto *view = new FloatingImageView(record, std::nullopt, textViewScheduler(textView()));
    view->setDelegate(this);
    view->setFootnoteID(record.footnoteID);
    applyGeometry(*view, record);
    return view;
}

void ImageHosting::updateView(FloatingImageView &view, const FloatingImage &record)
{
    // The crop editor's view is the user's until the crop is applied or cancelled.
    if (view.isCroppingMode())
        return;
    // The source size and crop are set before the natural size is recomputed from the view's
    // state. Width, rotation, flips and frame are left to applyGeometry, since a gesture may hold
    // them while the rest is updated.
    view.setSourceImageSize({record.naturalWidth, record.naturalHeight});
    view.setCropRect(record.cropRect);
    view.recomputeNaturalSize();
    // A turning image hides its caption until the turn is written.
    if (!view.isRotating())
        view.setCaption(record.caption);
    view.setOutlined(record.isOutlined);
    view.setFootnoteID(record.footnoteID);
    view.setColorChoice(record.colorTheme, record.customColorHex);
}

void ImageHosting::applyGeometry(FloatingImageView &view, const FloatingImage &record)
{
    // The body width and the frame below are taken from the same record and layout width, so that
    // the picture fits its frame.
    view.setBodyImageWidth(FloatingImageGeometry::bodyWidth(record, layoutWidth()));
    view.setRotation(record.rotation);
    view.setFlippedHorizontally(record.isFlippedHorizontally);
    view.setFlippedVertically(record.isFlippedVertically);
    FloatingViewFrames::follow(view, frameFor(record));
}
