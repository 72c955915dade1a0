#pragma once

#include "model/objects/media/FloatingImage.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/kinds/ImageKind.h"
#include "objects/media/images/ImageAlphaMask.h"
#include "objects/media/images/ImageCropGeometry.h"
#include "objects/media/images/ImageViewGeometry.h"
#include "platform/input/CursorStack.h"
#include "platform/time/ScheduledWork.h"

#include <QtGui/QImage>
#include <memory>

class FloatingImageViewDelegate;
class FloatingObjectColorController;
class GIFAnimator;
class ImageCaptionEditor;
class MirvoTextView;
class QMenu;
class Scheduler;
enum class FloatingImageGesture;

// One floating image of a note: the picture placed over the text with its crop, flips and
// rotation, an optional caption below it, an outline, footnote and reminder badges, and, while
// selected, corner handles that resize it and a handle above it that turns it. Static pictures
// are decoded at the size they are shown and let go while their window is hidden; animated GIFs
// play frame by frame. The view never writes its record: every change goes to its delegate, the
// note's image hosting, which stores it as one undo step (FloatingImageViewDelegate.h).
//
// One type over several files: structure and geometry here, +Decoding (image memory), +GIF,
// +Drawing, +Accessibility, +Pointer (hit test, gestures, cursors), +Crop, +Menu, +Caption.
class FloatingImageView final : public FloatingObjectView, public FloatingImageMeasuring
{
    Q_OBJECT

public:
    using Layout = ImageViewGeometry::Layout;
    using CropHandle = ImageCropGeometry::Handle;
    enum class PressedBadge { footnote, reminder };

    static constexpr double margin = ImageViewGeometry::margin;
    // GIF frames are decoded at most this large.
    static constexpr int gifMaxPixelSize = 768;
    // A new width is decoded afresh once it has held this long, and only when the cap moved
    // this much.
    static constexpr double staticDisplayRefreshSeconds = 0.35;
    static constexpr int redecodeThreshold = 96;
    // Handles take presses this far around them; badges a little less.
    static constexpr double handleHitSlop = 10;
    static constexpr double badgeHitSlop = 3;
    // Around the picture a press still takes the image.
    static constexpr double imageHitSlop = 8;
    static constexpr double captionEditorHitSlop = 2;

    // Without bytes the view asks its delegate for them when it is first drawn, and shows a
    // placeholder while they are missing.
    FloatingImageView(const FloatingImage &image, const std::optional<QByteArray> &bytes,
                      Scheduler &scheduler);
    ~FloatingImageView() override;

    FloatingImageViewDelegate *delegate() const { return m_delegate; }
    void setDelegate(FloatingImageViewDelegate *delegate) { m_delegate = delegate; }
    QUuid imageID() const { return objectID(); }
    // The note's text view the image lies on, when it lies on one.
    MirvoTextView *textView() const;

    // What the host sets from the record (FloatingImageView.cpp); each acts only on a change.
    void setSourceImageSize(Size size);
    const std::optional<Rect> &cropRect() const { return m_crop; }
    void setCropRect(const std::optional<Rect> &crop);
    // The size of the visible part of the source, each side at least 1.
    Size naturalSize() const { return m_naturalSize; }
    void recomputeNaturalSize();
    const std::optional<QString> &caption() const { return m_caption; }
    void setCaption(const std::optional<QString> &caption);
    bool isOutlined() const { return m_outlined; }
    void setOutlined(bool outlined);
    const std::optional<QUuid> &footnoteID() const { return m_footnoteID; }
    void setFootnoteID(const std::optional<QUuid> &footnoteID);
    double rotation() const { return m_rotation; }
    void setRotation(double rotation);
    bool isFlippedHorizontally() const { return m_flippedHorizontally; }
    bool isFlippedVertically() const { return m_flippedVertically; }
    void setFlippedHorizontally(bool flipped);
    void setFlippedVertically(bool flipped);
    double bodyImageWidth() const { return m_bodyImageWidth; }
    void setBodyImageWidth(double width);
    // The object colour the record chose; the accents follow it.
    void setColorChoice(FloatingObjectColorTheme theme, const std::optional<QString> &customHex);

    // Geometry of the view as it stands.
    Layout layout() const;
    double captionAreaHeight() const;
    // Places the frame so the unrotated body's top-left lies at `origin` (the parent's
    // coordinates); a change of half a point or less is not applied.
    void setFrameForBodyOrigin(Point origin);
    Point bodyOriginInParent() const;
    // Whether the view's frame is the view's own now: a gesture, the crop editor or a caption
    // edit holds it, and the reconcile keeps the view.
    bool isRotating() const { return m_rotating; }
    bool isCroppingMode() const { return m_cropping; }
    bool isEditingCaption() const { return m_editingCaption; }
    bool isBusy() const;
    Rect dragStartFrame() const { return m_dragStartFrame; }
    double dragStartBodyImageWidth() const { return m_dragStartBodyImageWidth; }
    bool dragLeadsMultiSelection() const { return m_dragLeadsMultiSelection; }

    // Image memory (+Decoding.cpp).
    // The still picture: a static picture decoded at most cap-sized, or a GIF's first frame.
    const QImage &image() const { return m_image; }
    // The cap the static picture was last decoded at; none for a GIF or none decoded yet.
    std::optional<int> staticDisplayImageMaxPixelSize() const { return m_staticCap; }
    bool isStaticImageReleased() const { return m_staticReleased; }
    bool isAwaitingBytes() const { return m_awaitingBytes; }
    // The cap for the shown size at the screen's scale.
    int displayMaxPixelSize() const;
    bool isWindowVisibleForAnimation() const;
    void applyImageData(const QByteArray &bytes);
    void releaseAnimatedImageForBackground(bool force, bool dropStaticImage);
    void restoreAnimatedImageIfNeeded();
    void scheduleStaticImageRelease(bool force, double delaySeconds);
    // The alpha mask hit tests read, rebuilt on the next test.
    void clearHitTestBitmapCache();
    void restoreStaticImageIfNeeded();
    void scheduleSidecarBytesRecheck();
    void scheduleStaticDisplayRefresh();
    void cancelStaticDisplayRefresh();
    void refreshStaticDisplayImage(bool force);
    // Around a snapshot of the note: the still picture stands in for the GIF.
    void setExportSnapshotMode(bool active);

    // Animated GIFs (+GIF.cpp).
    GIFAnimator *gifAnimator() const { return m_gif.get(); }
    // The GIF's frames are what the picture shows.
    bool isGIFShown() const;
    void refreshAnimatedImage();

    // The crop editor (+Crop.cpp).
    void enterCropMode();
    void applyCrop();
    void cancelCrop();
    Rect liveCropRect() const { return m_liveCrop; }
    Rect fullImageRect() const;
    Rect displayedCropRect() const;
    ImageCropGeometry::Buttons cropButtonRects() const;

    // Captions (+Caption.cpp). Only an upright image has one.
    void beginCaptionEditing();
    void endCaptionEditing(bool commit);
    // The double click's caption action: edits at once when upright, else offers to reset the
    // rotation first.
    void requestCaption();
    ImageCaptionEditor *captionEditor() const { return m_captionEditor; }

    // The image's menu, made afresh; it selects the image first (+Menu.cpp).
    std::unique_ptr<QMenu> makeContextMenu();

    std::optional<QColor> overrideColor() const;
    FloatingImageMeasures imageMeasures() const override;
    QRectF bodyRect() const override;
    QWidget *hitTest(const QPointF &point) override;
    // The cursor for a point of the widget; none outside it.
    std::optional<Qt::CursorShape> cursorAt(const QPointF &point) const;
    AccessibleRole accessibleRole() const override { return AccessibleRole::button; }
    QString accessibleLabel() const override;
    QString accessibleHelp() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    void activateFromKeyboard(bool preview) override;
    void aboutToBeRemoved() override;

protected:
    void paintObject(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void selectionDidChange() override;

private:
    // Widget and view coordinates differ by the rounding of the widget's geometry.
    Point toView(const QPointF &widgetPoint) const;
    QPointF toWidget(Point viewPoint) const;
    ImageViewGeometry::CaptionState captionState() const;
    QColor accentColor() const;
    QColor selectionColor() const;
    double noteTextOpacity() const;
    void withDelegate(const std::function<void(FloatingImageViewDelegate &)> &call);

    // +Decoding.cpp
    void decodeInitial(const std::optional<QByteArray> &bytes);
    void takeAnimatedBytes(const QByteArray &bytes);
    void takeStaticBytes(const QByteArray &bytes, int cap);
    bool decodeStatic(const QByteArray &bytes, int cap);
    void takeDecodedImage(QImage image);
    void noteDecodeFailure();
    std::optional<QByteArray> bytesFromDelegate();
    // The bytes the view waits for, from its delegate, when it has them now.
    void takeAwaitedBytes();
    bool isPausedForWindowResize() const;

    // +Drawing.cpp
    void drawPicture(QPainter &painter, const Rect &target, const QImage &picture,
                     const std::optional<Rect> &crop);
    // The picture's crop at the size it is drawn, in device pixels, kept until one changes.
    const QImage &shownPicture(const QImage &picture, const std::optional<Rect> &crop, Size size,
                               double scale);
    void drawPlaceholder(QPainter &painter, const Rect &rect);
    void drawCaptionText(QPainter &painter, const Rect &rect);
    void drawBadges(QPainter &painter, const Layout &layout);
    void drawHandles(QPainter &painter, const Layout &layout);
    void drawCropOverlay(QPainter &painter, const Layout &layout);
    void drawCropButtons(QPainter &painter);

    // +Pointer.cpp
    bool isFocusClick(const QMouseEvent &event) const;
    bool alphaMaskHits(Point body);
    std::optional<Corner> resizeCornerAt(Point view) const;
    bool isOnRotationHandle(Point view) const;
    std::optional<Rect> footnoteBadgeRect() const;
    std::optional<QRectF> footnoteAnchor(const QUuid &footnoteID) const override;
    std::optional<Rect> reminderBadgeRect() const;
    std::optional<PressedBadge> badgeAt(Point view) const;
    Qt::CursorShape resizeCursor(Corner corner) const;
    void press(QMouseEvent &event, int clickCount);
    // A press on a handle of the selected image starts its resize or rotation.
    bool grabHandle(Point view);
    void runDoubleClickAction();
    bool pointerLeftWindowSideways(const QPointF &global) const;
    void endPress();
    void pushCursor(Qt::CursorShape shape);
    void popCursor();

    // +Crop.cpp
    std::optional<CropHandle> cropHandleAt(Point view) const;
    std::optional<Qt::CursorShape> cropCursorAt(Point view) const;
    void cropPress(Point view);
    void cropDrag(Point view);
    void cropRelease();
    void leaveCropMode();
    // Return, Enter and Escape come to the view while it crops.
    void takeCropKeys();
    void setCropClickOutsideWatch(bool watching);

    // +Caption.cpp
    void captionTextEdited();
    void layoutCaptionEditor();

    // +Menu.cpp
    FloatingObjectColorController *colorController();

    Scheduler &m_scheduler;
    FloatingImageViewDelegate *m_delegate = nullptr;

    Size m_sourceSize;
    Size m_naturalSize{1, 1};
    std::optional<Rect> m_crop;
    std::optional<QString> m_caption;
    bool m_outlined = false;
    FloatingObjectColorTheme m_colorTheme = FloatingObjectColorTheme::followNote;
    std::optional<QString> m_customColorHex;
    std::optional<QUuid> m_footnoteID;
    double m_rotation = 0;
    bool m_flippedHorizontally = false;
    bool m_flippedVertically = false;
    double m_bodyImageWidth = 0;

    // Image memory.
    QImage m_image;
    // The GIF's bytes, kept while it plays; none for static pictures.
    std::optional<QByteArray> m_originalBytes;
    std::optional<int> m_staticCap;
    bool m_animatedCanRestore = false;
    bool m_animatedReleased = false;
    bool m_staticCanRestore = false;
    bool m_staticReleased = false;
    bool m_awaitingBytes = false;
    bool m_bytesRecheckScheduled = false;
    bool m_loggedDecodeFailure = false;
    ScheduledWork m_pendingStaticRelease;
    ScheduledWork m_pendingStaticRefresh;
    std::optional<bool> m_exportSnapshotGIFWasHidden;

    struct ShownPicture
    {
        QImage image;
        qint64 sourceKey = 0;
        std::optional<Rect> crop;
        QSize pixels;
    };
    ShownPicture m_shownPicture;

    // Animated GIFs: the player, and whether its frames are hidden (crop mode, snapshots,
    // released bytes).
    std::unique_ptr<GIFAnimator> m_gif;
    bool m_gifHidden = true;
    bool m_gifHiddenBeforeCrop = true;

    // Gestures.
    bool m_rotating = false;
    bool m_pressActive = false;
    Rect m_dragStartFrame;
    double m_dragStartRotation = 0;
    double m_dragStartBodyImageWidth = 0;
    Point m_dragStartMouse;
    std::optional<Corner> m_activeResizeCorner;
    bool m_activeRotation = false;
    bool m_snappedToCardinal = false;
    bool m_dragLeadsMultiSelection = false;
    CursorStack::Held m_heldCursor;
    std::optional<PressedBadge> m_pressedBadge;
    ImageAlphaMask m_alphaMask;
    bool m_alphaMaskBuilt = false;

    // Crop mode.
    bool m_cropping = false;
    std::optional<double> m_preCropFrameHeight;
    Rect m_liveCrop = ImageCropGeometry::wholeImage;
    std::optional<CropHandle> m_activeCropHandle;
    bool m_panningCrop = false;
    Rect m_cropDragStartRect;
    Point m_cropDragStartMouse;
    bool m_watchingClicksOutside = false;

    // Caption editing.
    bool m_editingCaption = false;
    std::optional<Point> m_captionEditingBodyOrigin;
    bool m_captionEditorShowsPlaceholder = false;
    ImageCaptionEditor *m_captionEditor = nullptr;
};
