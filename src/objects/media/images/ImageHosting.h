#pragma once

#include "model/objects/media/FloatingImage.h"
#include "objects/hosting/KindSlotHosting.h"
#include "objects/media/images/FloatingImageGeometry.h"
#include "objects/media/images/FloatingImageViewDelegate.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QPoint>
#include <functional>

struct FloatingCopyShare;
class FloatingImageView;
class FloatingObjectHost;
class MirvoTextView;
class QMimeData;
class QWidget;

// Floating images on a note's text view: the kind's slot with the image views, and every
// operation the views, the Delete key, the paste and the note window use. Each change goes
// through the slot's apply, one named undo step that reaches the note through the change
// callback. It is every image view's delegate. Views exist only for the images near the
// visible part of the note (and for the selected and busy ones), and none is made while the
// window, alone or with its stack, is resized live.
class ImageHosting final : public KindSlotHosting<FloatingImage, FloatingImageView>,
                           public FloatingImageViewDelegate
{
    Q_OBJECT

public:
    // Images within this distance above and below the visible rect have views.
    static constexpr double viewportExtension = 1200;
    // Scrolling reconciles the views once it has been quiet this long.
    static constexpr double viewportDebounceSeconds = 0.03;
    // Programmatic scrolling waits this long after a gesture ends.
    static constexpr double gestureScrollGuardSeconds = 0.25;

    // Installs the kind on the host; the hosting lives as long as its slot.
    static ImageHosting &install(FloatingObjectHost &host);
    ~ImageHosting() override;
    // None once another slot took the kind's place.
    static ImageHosting *of(const FloatingObjectHost &host);

    MirvoTextView &textView() const;
    double layoutWidth() const;

    // Geometry (ImageHosting.cpp).
    Rect frameFor(const FloatingImage &image) const;
    Point clampedFrameOrigin(Point proposed, Size frameSize) const;
    // The image part of a live view, else the record's whole body; none without either.
    std::optional<Rect> bodyRect(const QUuid &id) const;
    // Whether a view's geometry belongs to a gesture (its own, or a linked text-box drag)
    // rather than to its record.
    bool holdsGeometry(const FloatingImageView &view) const;
    // The lowest frame bottom, a held view's live frame counting for its record; at least 0.
    double lowestBottom() const;

    // Records (ImageHosting.cpp).
    void click(FloatingImageView &view, bool extendsSelection);
    bool deleteSelected();
    void deleteImage(const QUuid &id);
    void addFootnote(const QUuid &id);
    void removeFootnote(const QUuid &id);
    void showFootnote(const QUuid &id);

    // Bytes (ImageHosting+Bytes.cpp). The stored file of an image; empty without storage.
    QString sidecarPath(const QUuid &id, const QString &fileExtension) const;
    // The image's inline bytes, else its stored file's; none when neither can be read.
    std::optional<QByteArray> imageData(const QUuid &id) const;
    std::optional<QByteArray> imageData(const FloatingImage &image) const;
    // Bytes for a new image under a new id: written to its stored file (no bytes returned),
    // or handed back to be kept inline when there is no storage or the write fails.
    struct StoredImage
    {
        QUuid id;
        std::optional<QByteArray> inlineBytes;
    };
    StoredImage storeSidecar(const QByteArray &bytes, const QString &fileExtension) const;

    // Editing (ImageHosting+Editing.cpp). A gesture's live steps (the delegate's move, resize
    // and rotate) change only the view; its end writes the record as one step.
    void flip(const QUuid &id, bool horizontal);
    void resetRotation(const QUuid &id);
    void toggleOutline(const QUuid &id);
    // An empty caption is none; nothing is trimmed.
    void setCaption(const QUuid &id, const std::optional<QString> &caption);
    void setCrop(const QUuid &id, const std::optional<Rect> &crop);
    void restoreScrollOrigin(const std::optional<QPoint> &origin);

    // Leaving the note (ImageHosting+Export.cpp). A copy puts the image and its footnote on
    // the clipboard; false, leaving the clipboard as it was, without bytes.
    bool copy(const QUuid &id) const;
    // The clipboard content of a copy.
    std::unique_ptr<QMimeData> copyData(const QUuid &id) const;
    // Its part of a copy of several objects: a file "image.<extension>" named apart from the
    // note's files, with the stored bytes, or the picture as shown (a PNG) when cropped, turned
    // or flipped; none without bytes.
    std::optional<FloatingCopyShare> copyShare(const QUuid &id) const;
    // Writes the image's bytes and presentation; false, writing nothing, without bytes.
    bool writeCopy(QMimeData &data, const FloatingImage &image) const;
    void writeCopy(QMimeData &data, const FloatingImage &image, const QByteArray &bytes) const;
    // Asks where to save, then writes the file.
    void save(const QUuid &id);
    // The file name a save offers and the bytes it writes; none without bytes.
    struct SaveOffer
    {
        QString defaultName;
        QByteArray bytes;
    };
    std::optional<SaveOffer> saveOffer(const QUuid &id) const;
    void preview(const QUuid &id);
    // The file a preview shows: the crop alone, else the stored file; none without one.
    std::optional<QString> previewFile(const QUuid &id);
    // The file a drag-out hands over: a staged copy or rendering; none when there is none.
    std::optional<QString> stageDragOutFile(const QUuid &id) const;
    // The image as shown (crop, rotation, flips), as PNG; none without bytes.
    std::optional<QByteArray> renderedPNG(const FloatingImage &image,
                                          const std::optional<QByteArray> &bytes) const;
    // The crop alone as a PNG in the private temporary folder, replaced by the next preview.
    std::optional<QString> writeCroppedPreviewFile(const FloatingImage &image,
                                                   const Rect &crop) const;

    // Views and viewport (ImageHosting+Viewport.cpp).
    // While set (a snapshot or an export), the area that decides which images have views.
    std::optional<Rect> exportRect;
    // The records whose views should exist: near the visible rect, selected, multi-selected or
    // carried by a linked drag.
    QList<FloatingImage> imagesInViewport(const QList<FloatingImage> &records) const;
    void scheduleViewportSync();
    // A window's live resize, alone or with its stack: pending image work waits, and no view
    // is made until it ends; one batched reconcile ends the pause.
    void pauseWork();
    void resumeWork();
    void redrawViews();
    bool isWindowResizePaused() const;
    // A stack resizing its members live calls these on each member's hosting when its resize
    // begins and ends; nested calls count.
    void stackResizeDidBegin();
    void stackResizeDidEnd();
    bool isInStackResize() const { return m_stackResizeDepth > 0; }
    // A hidden note window lets go of its pictures; shown again it takes them back.
    void releaseImagesForHiddenWindow();
    void restoreImagesForShownWindow();

    // Text recognition (ImageHosting+Recognition.cpp): every image without text is read once
    // per run; the answer goes to the store and into the records shown here.
    void requestRecognition(const QList<FloatingImage> &records);
    void storeRecognizedText(const QUuid &id, const std::optional<QString> &text);

    // FloatingImageViewDelegate (ImageHosting+Delegate.cpp; the gestures in +Editing.cpp).
    std::optional<QByteArray> imageData(const FloatingImageView &view) override;
    void imageViewDidClick(FloatingImageView &view, bool extendsSelection) override;
    void imageViewWillBeginGesture(FloatingImageView &view) override;
    void imageViewDidMove(FloatingImageView &view, Point proposedOrigin) override;
    void imageViewDidResize(FloatingImageView &view, Corner corner, double proposedWidth,
                            const Rect &startFrame) override;
    void imageViewDidRotate(FloatingImageView &view, double angle) override;
    void imageViewDidEnd(FloatingImageView &view, FloatingImageGesture gesture) override;
    void imageViewBeginDragOut(FloatingImageView &view) override;
    void imageViewDidChangeLayout(FloatingImageView &view) override;
    void imageViewShowFootnote(FloatingImageView &view) override;
    void imageViewOpen(FloatingImageView &view) override;
    void imageViewCopy(FloatingImageView &view) override;
    void imageViewSaveAs(FloatingImageView &view) override;
    void imageViewToggleOutline(FloatingImageView &view) override;
    void imageViewResetRotation(FloatingImageView &view) override;
    void imageViewFlip(FloatingImageView &view, bool horizontally) override;
    void imageViewDelete(FloatingImageView &view) override;
    void imageViewSetCaption(FloatingImageView &view,
                             const std::optional<QString> &caption) override;
    void imageViewSetCrop(FloatingImageView &view, const std::optional<Rect> &crop) override;
    void imageViewSetColor(FloatingImageView &view, FloatingObjectColorTheme theme,
                           const std::optional<QString> &customHex,
                           const QString &actionName) override;
    void imageViewInsertFootnote(FloatingImageView &view) override;
    void imageViewRemoveFootnote(FloatingImageView &view) override;
    bool imageHasEnabledReminder(const FloatingImageView &view) const override;
    std::optional<QUuid> imageReminder(const FloatingImageView &view) const override;
    bool canOpenReminderPanel() const override;
    void imageViewOpenReminderPanel(FloatingImageView &view) override;
    void imageViewRemoveReminder(FloatingImageView &view, const QUuid &reminderID) override;
    bool isImageWorkPaused() const override { return isWindowResizePaused(); }
    ImageDoubleClickAction imageDoubleClickAction() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template<class> friend struct KindInstall;
    ImageHosting(FloatingObjectHost &host, Slot &slot);
    FloatingImageView *makeView(const FloatingImage &record);
    void updateView(FloatingImageView &view, const FloatingImage &record);
    void applyGeometry(FloatingImageView &view, const FloatingImage &record);
    bool showsView(const FloatingImage &record) const;
    QList<Rect> layoutFrames() const;
    void installViewportObserver();
    // The note window's moves, live resizes, hiding and showing, once the text view is in one.
    void observeNoteWindow();
    QWidget *noteWindow() const;
    std::optional<QPoint> scrollOrigin() const;
    void refreshLayoutAfterLiveStep();
    void holdGIFSuspension(bool &held, bool hold);

    ScheduledWork m_pendingViewportSync;
    bool m_viewportObserved = false;
    bool m_windowObserved = false;
    int m_stackResizeDepth = 0;
    // The GIF pauses this hosting holds for its window's move and live resize and for the
    // note's opacity preview, each given back once.
    bool m_gifPausedForWindowDrag = false;
    bool m_gifPausedForWindowResize = false;
    bool m_gifPausedForOpacityPreview = false;
};
