/*
 * Turns image bytes into the picture shown, and frees memory while the window cannot be seen,
 * fetching the bytes from the delegate again when it can. An animated GIF keeps its bytes in
 * m_originalBytes beside a still; a static picture keeps just a decoded copy held to a pixel cap.
 * The released flags record what was dropped, the restore flags whether it may be. applyImageData
 * takes new bytes, and delayed tasks release or re-decode static pictures. Export snapshot mode
 * hides the GIF for a time and sees that a still is there if bytes can be had.
 */
#include "objects/media/images/FloatingImageView.h"

#include "model/objects/media/ImageDecoding.h"
#include "model/values/Logging.h"
#include "objects/media/images/FloatingImageViewDelegate.h"
#include "objects/media/images/GIFAnimator.h"
#include "objects/media/images/ImageExportReach.h"
#include "objects/media/images/ImageViewDecoding.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>

void FloatingImageView::noteDecodeFailure()
{
    // The flag is not cleared again here, so repeated attempts at a broken picture log one warning
    // per view.
    if (std::exchange(m_loggedDecodeFailure, true))
        return;
    qCWarning(lcAttachments) << "floating image" << imageID()
                             << "could not be decoded; its placeholder shows";
}

bool FloatingImageView::decodeStatic(const QByteArray &bytes, int cap)
{
    QImage decoded = ImageDecoding::decodeCapped(bytes, std::max(cap, 1));
    // A failure leaves the current picture and its cap as they were, so a failed refresh goes on
    // showing the old one.
    if (decoded.isNull()) {
        noteDecodeFailure();
        return false;
    }
    takeDecodedImage(std::move(decoded));
    m_staticCap = cap;
    return true;
}

void FloatingImageView::takeDecodedImage(QImage image)
{
    m_image = std::move(image);
    // Drops what belonged to the previous picture, so that neither drawing nor hit testing goes on
    // using it.
    m_shownPicture = {};
    clearHitTestBitmapCache();
}

void FloatingImageView::takeAnimatedBytes(const QByteArray &bytes)
{
    // The still of a GIF stands in for its frames while they are hidden; it is held to the
    // largest cap like any other picture.
    takeDecodedImage(ImageDecoding::decodeCapped(bytes, ImageViewDecoding::largestCap));
    // The bytes are kept even when no still could be made from them.
    if (m_image.isNull())
        noteDecodeFailure();
    // The cap describes static decodes; a GIF is not re-decoded when its shown size changes.
    m_staticCap.reset();
    m_originalBytes = bytes;
    m_animatedCanRestore = true;
    m_staticCanRestore = false;
}

void FloatingImageView::takeStaticBytes(const QByteArray &bytes, int cap)
{
    // These bytes replace the old picture, which must therefore not stay when they cannot be
    // decoded.
    if (!decodeStatic(bytes, cap))
        takeDecodedImage(QImage());
    m_originalBytes.reset();
    m_animatedCanRestore = false;
    m_staticCanRestore = ImageViewDecoding::isRestorable(bytes);
}

void FloatingImageView::decodeInitial(const std::optional<QByteArray> &bytes)
{
    // With no bytes the view is left as it is, to be filled later through applyImageData.
    if (!bytes)
        return;
    // No window tells the shown size yet: a static picture takes the largest cap until the
    // view is shown.
    if (ImageViewDecoding::isAnimatedGIF(*bytes))
        takeAnimatedBytes(*bytes);
    else
        takeStaticBytes(*bytes, ImageViewDecoding::largestCap);
}

int FloatingImageView::displayMaxPixelSize() const
{
    // The window's own pixel ratio comes first, then the primary screen's, then the fixed
    // fallback. A view that is its own window has not been placed yet, so its ratio is not asked
    // for.
    double scale = ImageViewDecoding::fallbackScale;
    if (const QWidget *top = window(); top != this && top->windowHandle())
        scale = top->windowHandle()->devicePixelRatio();
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        scale = screen->devicePixelRatio();
    return ImageViewDecoding::displayCap(m_bodyImageWidth, layout().imageHeight(), scale);
}

bool FloatingImageView::isWindowVisibleForAnimation() const
{
    const QWidget *top = window();
    if (top == this || !top->isVisible() || top->isMinimized())
        return false;
    // A window faded to this opacity or below counts as unseen.
    constexpr double invisibleAlpha = 0.05;
    return top->windowOpacity() > invisibleAlpha;
}

bool FloatingImageView::isPausedForWindowResize() const
{
    // Without a delegate nothing is ever paused.
    return m_delegate && m_delegate->isImageWorkPaused();
}

std::optional<QByteArray> FloatingImageView::bytesFromDelegate()
{
    return m_delegate ? m_delegate->imageData(*this) : std::nullopt;
}

void FloatingImageView::applyImageData(const QByteArray &bytes)
{
    // The same GIF arriving again must not restart its animation. Static bytes are not kept, so
    // they do not take this shortcut and are decoded afresh.
    if (m_originalBytes && *m_originalBytes == bytes) {
        if (m_staticReleased)
            restoreStaticImageIfNeeded();
        return;
    }
    m_awaitingBytes = false;
    const bool animated = ImageViewDecoding::isAnimatedGIF(bytes);
    // A released GIF stays released when animated bytes arrive; restoreAnimatedImageIfNeeded asks
    // the delegate for them once the window can be seen.
    if (m_animatedReleased && animated)
        return;
    if (animated)
        takeAnimatedBytes(bytes);
    else
        takeStaticBytes(bytes, displayMaxPixelSize());
    // The new picture replaces whatever had been released, so nothing is left to restore.
    m_animatedReleased = false;
    m_staticReleased = false;
    refreshAnimatedImage();
    update();
}

void FloatingImageView::releaseAnimatedImageForBackground(bool force, bool dropStaticImage)
{
    // A static picture has neither and is left to scheduleStaticImageRelease. An already released
    // GIF passes, so that a later call can still drop its still.
    if (!m_originalBytes && !m_animatedReleased)
        return;
    // force overrides the visibility test, but not a view that is busy.
    if ((!force && isWindowVisibleForAnimation()) || isBusy())
        return;
    m_gif.reset();
    m_gifHidden = true;
    m_shownPicture = {};
    // The bytes go only when they can be had again; otherwise the GIF is merely stopped and
    // hidden.
    if (m_animatedCanRestore) {
        m_originalBytes.reset();
        if (dropStaticImage)
            takeDecodedImage(QImage());
        m_animatedReleased = true;
    }
    update();
}

void FloatingImageView::restoreAnimatedImageIfNeeded()
{
    if (window() == this || isHidden() || !isWindowVisibleForAnimation())
        return;
    if (m_animatedReleased) {
        const std::optional<QByteArray> bytes = bytesFromDelegate();
        if (!bytes)
            return;
        // The stored image may have become a static one in the meantime, and is then taken as new
        // data.
        if (!ImageViewDecoding::isAnimatedGIF(*bytes)) {
            m_animatedReleased = false;
            applyImageData(*bytes);
            return;
        }
        // The still is decoded again only if it was dropped along with the bytes.
        if (m_image.isNull())
            takeDecodedImage(ImageDecoding::decodeCapped(*bytes, ImageViewDecoding::largestCap));
        m_originalBytes = bytes;
        m_animatedReleased = false;
    }
    // Also reached when nothing had been released, so a GIF that kept its bytes is refreshed too.
    if (m_originalBytes) {
        refreshAnimatedImage();
        update();
    }
}

void FloatingImageView::scheduleStaticImageRelease(bool force, double delaySeconds)
{
    // A new request replaces a waiting one.
    m_pendingStaticRelease.cancel();
    if (delaySeconds > 0) {
        // The delayed run calls back with no delay, so visibility and busyness are judged when the
        // time is up and not now.
        m_pendingStaticRelease =
            m_scheduler.schedule(Clock::seconds(delaySeconds), this,
                                 [this, force] { scheduleStaticImageRelease(force, 0); });
        return;
    }
    if (!m_staticCanRestore || m_image.isNull() || isBusy())
        return;
    if (!force && isWindowVisibleForAnimation())
        return;
    takeDecodedImage(QImage());
    m_staticReleased = true;
    update();
}

void FloatingImageView::restoreStaticImageIfNeeded()
{
    // Comes before the tests below, since a view still waiting for its first bytes has nothing
    // released and would return there.
    scheduleSidecarBytesRecheck();
    m_pendingStaticRelease.cancel();
    if (!m_staticReleased || !isWindowVisibleForAnimation() || isHidden() || !m_image.isNull())
        return;
    const std::optional<QByteArray> bytes = bytesFromDelegate();
    // On failure m_staticReleased stays set, so a later call tries again.
    if (!bytes || !decodeStatic(*bytes, displayMaxPixelSize()))
        return;
    m_staticReleased = false;
    update();
}

void FloatingImageView::scheduleSidecarBytesRecheck()
{
    // Several calls before the posted task runs lead to one recheck.
    if (!m_awaitingBytes || m_bytesRecheckScheduled || !m_delegate)
        return;
    m_bytesRecheckScheduled = true;
    m_scheduler.post(this, [this] {
        // Cleared first, so that another recheck can be scheduled if the bytes are still not
        // there.
        m_bytesRecheckScheduled = false;
        takeAwaitedBytes();
    });
}

void FloatingImageView::takeAwaitedBytes()
{
    // A picture may have arrived by another way since the post.
    if (!m_awaitingBytes || !m_image.isNull())
        return;
    if (const std::optional<QByteArray> bytes = bytesFromDelegate())
        applyImageData(*bytes);
}

void FloatingImageView::scheduleStaticDisplayRefresh()
{
    // Each call restarts the wait, so a run of size changes ends in one decode. Cancelling before
    // the pause test also stops a refresh left over from before the pause.
    m_pendingStaticRefresh.cancel();
    if (isPausedForWindowResize())
        return;
    if (!m_staticCanRestore || m_originalBytes || m_staticReleased)
        return;
    m_pendingStaticRefresh = m_scheduler.schedule(Clock::seconds(staticDisplayRefreshSeconds), this,
                                                  [this] { refreshStaticDisplayImage(false); });
}

void FloatingImageView::cancelStaticDisplayRefresh()
{
    m_pendingStaticRefresh.cancel();
}

void FloatingImageView::refreshStaticDisplayImage(bool force)
{
    m_pendingStaticRefresh.cancel();
    if (isPausedForWindowResize())
        return;
    const std::optional<QByteArray> bytes = bytesFromDelegate();
    if (!bytes)
        return;
    // Tested again, as the state may have changed during the delay.
    if (!m_staticCanRestore || m_originalBytes || m_staticReleased || isBusy())
        return;
    const int cap = displayMaxPixelSize();
    // Small differences in size keep the present picture and spare a decode; force or an unknown
    // cap skips the comparison.
    const bool stale = force || !m_staticCap || std::abs(*m_staticCap - cap) >= redecodeThreshold;
    if (stale && decodeStatic(*bytes, cap))
        update();
}

void setImageExportSnapshotMode(FloatingObjectView &view, bool active)
{
    // The cast gives null for other kinds of floating object, which are then left alone.
    if (auto *image = qobject_cast<FloatingImageView *>(&view))
        image->setExportSnapshotMode(active);
}

void FloatingImageView::setExportSnapshotMode(bool active)
{
    if (active) {
        // A held value means the mode is already on; saving again would record the forced true
        // instead of the state to return to.
        if (m_exportSnapshotGIFWasHidden)
            return;
        m_exportSnapshotGIFWasHidden = m_gifHidden;
        // The picture may have been released. The view's own bytes are used first, and the
        // delegate is asked when there are none.
        if (m_image.isNull()) {
            const std::optional<QByteArray> bytes =
                m_originalBytes ? m_originalBytes : bytesFromDelegate();
            if (bytes)
                takeDecodedImage(
                    ImageDecoding::decodeCapped(*bytes, ImageViewDecoding::largestCap));
        }
        m_gifHidden = true;
    } else if (m_exportSnapshotGIFWasHidden) {
        // Puts back the saved state and empties it, which marks the mode as off.
        m_gifHidden = *std::exchange(m_exportSnapshotGIFWasHidden, std::nullopt);
    }
    update();
}
