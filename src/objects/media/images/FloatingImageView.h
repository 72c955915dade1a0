#pragma once

#include "model/objects/FloatingImage.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/kinds/ImageKind.h"
#include "objects/media/images/FloatingImageGeometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <memory>

class ImageHosting;
class QMenu;

// An image over the note's text, as it stands until the full image view comes: the picture
// with its crop, rotation and flips, the outline and the caption below, decoded at the size it
// is drawn. A click selects it, a drag moves it (out of the window to the left or right it
// leaves the note as a file), a corner resizes it, the knob above it rotates it, and its menu
// holds every other operation; each goes to the hosting.
class FloatingImageView final : public FloatingObjectView, public FloatingImageMeasuring
{
    Q_OBJECT

public:
    static constexpr double margin = FloatingImageGeometry::margin;
    // The square at each corner of the image that resizes it.
    static constexpr double resizeHandle = 12;
    // The rotation knob sits this far above the image's top edge.
    static constexpr double rotationKnobDistance = 18;
    static constexpr double rotationKnobRadius = 6;

    // Without bytes the view asks the hosting for them when it draws.
    FloatingImageView(const FloatingImage &image, const std::optional<QByteArray> &bytes,
                      ImageHosting *hosting);

    QUuid imageID() const { return objectID(); }

    // What the view shows; the hosting sets them and the view redraws on a change.
    Size sourceImageSize() const { return m_sourceSize; }
    void setSourceImageSize(Size size);
    const std::optional<Rect> &cropRect() const { return m_crop; }
    void setCropRect(const std::optional<Rect> &crop);
    // The display size of the cropped source, each at least 1.
    Size naturalSize() const;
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
    void setFlips(bool horizontally, bool vertically);
    double bodyImageWidth() const { return m_bodyImageWidth; }
    void setBodyImageWidth(double width);
    // The decoded picture at its drawn size; null until drawn or without bytes.
    const QImage &image() const { return m_picture; }
    // The caption area below the image: the text and its gap, or 0.
    double captionAreaHeight() const;

    bool isRotating() const { return m_rotating; }
    // The view is under a gesture: the reconciler leaves its geometry alone and keeps it.
    bool isBusy() const { return isDragging() || isResizing() || m_rotating; }
    Rect dragStartFrame() const { return m_dragStartFrame; }
    double dragStartBodyImageWidth() const { return m_dragStartWidth; }

    // A picture dropped to save memory is decoded again on the next paint, this long after a
    // resize step; nothing while the hosting pauses image work.
    static constexpr double staticDisplayRefreshSeconds = 0.35;
    void scheduleStaticDisplayRefresh();
    void cancelStaticDisplayRefresh();

    FloatingImageMeasures imageMeasures() const override;
    QRectF bodyRect() const override;
    QWidget *hitTest(const QPointF &point) override;
    QString accessibleLabel() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    void activateFromKeyboard(bool preview) override;

    // The image's menu, made afresh; its actions do nothing once the image is gone.
    std::unique_ptr<QMenu> makeContextMenu();

protected:
    void paintObject(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    enum class Grip { body, rotation, nw, ne, sw, se };
    std::optional<Grip> gripAt(const QPointF &point) const;
    // A point of the widget in the body's own unrotated coordinates (origin at its centre).
    QPointF toBody(const QPointF &point) const;
    void withHosting(const std::function<void(ImageHosting &, FloatingImageView &)> &operation);
    void decodePicture(const QSize &pixels);
    bool pointerLeftWindowSideways(const QPointF &global) const;
    void endGesture();
    void requestCaption();

    QPointer<ImageHosting> m_hosting;
    // Bytes handed in and not yet decoded.
    std::optional<QByteArray> m_bytes;
    QImage m_picture;
    Size m_sourceSize;
    std::optional<Rect> m_crop;
    std::optional<QString> m_caption;
    bool m_outlined = false;
    std::optional<QUuid> m_footnoteID;
    double m_rotation = 0;
    bool m_flippedHorizontally = false;
    bool m_flippedVertically = false;
    double m_bodyImageWidth = 0;
    bool m_rotating = false;
    Rect m_dragStartFrame;
    double m_dragStartWidth = 0;
    ScheduledWork m_pendingStaticDisplayRefresh;

    struct Press
    {
        Grip grip = Grip::body;
        QPointF offset;   // the press point within the frame
        QPointF inParent; // the press point in the parent's coordinates
        double startAngle = 0;
        bool extendsSelection = false;
    };
    std::optional<Press> m_press;

    friend class ImageHosting;
};
