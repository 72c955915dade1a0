#include "objects/media/images/ImageHosting.h"

#include "editor/MirvoTextView.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/time/Scheduler.h"
#include "windows/NoteWindow.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

NoteWindow *ImageHosting::noteWindow() const
{
    return qobject_cast<NoteWindow *>(textView().window());
}

bool ImageHosting::isWindowResizePaused() const
{
    const NoteWindow *window = noteWindow();
    return window && window->liveResizePauseActive;
}

QList<FloatingImage> ImageHosting::imagesInViewport(const QList<FloatingImage> &records) const
{
    const MirvoTextView &text = textView();
    Rect area;
    if (exportRect) {
        area = *exportRect;
    } else if (const QScrollArea *scroll = text.enclosingScrollArea()) {
        const double top = text.visibleTop();
        area = {{0, top - viewportExtension},
                {std::max(1.0, double(text.width())),
                 scroll->viewport()->height() + 2 * viewportExtension}};
    } else {
        area = {{0, 0},
                {std::max(1.0, double(text.width())),
                 std::max(viewportExtension, double(text.height())) + viewportExtension}};
    }
    const std::optional<QUuid> selected = m_slot.selectedID();
    const QSet<QUuid> multi = m_host.multiSelectedIDs();
    const QSet<QUuid> &carried = m_host.linkedDragInFlightIDs();
    QList<FloatingImage> shown;
    for (const FloatingImage &image : records) {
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
    if (m_viewportObserved)
        return;
    QScrollArea *area = textView().enclosingScrollArea();
    if (!area)
        return;
    m_viewportObserved = true;
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { scheduleViewportSync(); });
    if (NoteWindow *window = noteWindow()) {
        connect(window, &NoteWindow::liveResizeDidBegin, this, [this] { pauseWork(); });
        connect(window, &NoteWindow::liveResizeDidEnd, this, [this] { resumeWork(); });
    }
}

void ImageHosting::scheduleViewportSync()
{
    if (isWindowResizePaused())
        return;
    m_pendingViewportSync.cancel();
    m_pendingViewportSync = textView().scheduler().schedule(Clock::seconds(viewportDebounceSeconds),
                                                            this, [this] { m_slot.reconcile(); });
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
    for (FloatingObjectView *view : m_slot.liveViews())
        static_cast<FloatingImageView *>(view)->scheduleStaticDisplayRefresh();
    textView().updateGeometry();
}

void ImageHosting::redrawViews()
{
    for (FloatingObjectView *view : m_slot.liveViews())
        view->update();
}

FloatingImageView *ImageHosting::makeView(const FloatingImage &record)
{
    // The view reads the bytes when it first draws; missing bytes give a placeholder.
    auto *view = new FloatingImageView(record, record.data, this);
    applyGeometry(*view, record);
    return view;
}

void ImageHosting::updateView(FloatingImageView &view, const FloatingImage &record)
{
    view.setSourceImageSize({record.naturalWidth, record.naturalHeight});
    view.setCropRect(record.cropRect);
    // A turning image hides its caption until the turn is written.
    if (!view.isRotating())
        view.setCaption(record.caption);
    view.setOutlined(record.isOutlined);
    view.setFootnoteID(record.footnoteID);
}

void ImageHosting::applyGeometry(FloatingImageView &view, const FloatingImage &record)
{
    view.setBodyImageWidth(FloatingImageGeometry::bodyWidth(record, layoutWidth()));
    view.setRotation(record.rotation);
    view.setFlips(record.isFlippedHorizontally, record.isFlippedVertically);
    const Rect frame = frameFor(record);
    if (!FloatingObjectsShared::rectsEqualRounded(frame, view.frame()))
        view.setFrame(frame);
}
