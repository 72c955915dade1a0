/*
 * Keeps a shape view's values in step with its label editor and answers what lies under the
 * pointer. The value setters return early on an equal value, so styling, layout and repainting
 * follow real changes only. Rotation and body size are held beside the record, and setRecord
 * touches neither, so whoever applies a record must set them separately. Hit testing and cursor
 * choice both turn widget points into frame points, then try the rotation handle before the corner
 * handles and the body.
 */
#include "objects/text/FloatingShapeView.h"

#include "model/appearance/ColorMath.h"
#include "model/objects/FloatingObjectPalette.h"
#include "model/values/AssignIfChanged.h"
#include "objects/color/FloatingSlotColorBinding.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "objects/hosting/input/FloatingResizeCursorPosition.h"
#include "objects/text/FloatingShapeLabelEditor.h"
#include "objects/text/ShapeHosting.h"
#include "platform/desktop/fonts/Fonts.h"

using namespace ShapeGeometry;

FloatingShapeView::FloatingShapeView(const FloatingShape &record, ShapeHosting *owner,
                                     QWidget *parent)
    : FloatingObjectView(record.id, parent), m_record(record), m_owner(owner),
      m_labelFont(Fonts::system(14)), m_rotation(record.rotation)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::ClickFocus);
    m_labelEditor = new FloatingShapeLabelEditor(this);
    // Filled before textChanged is connected, so the first text does not reach the handler.
    m_labelEditor->setPlainText(m_record.text);
    connect(m_labelEditor, &QTextEdit::textChanged, this, [this] {
        if (m_editingText)
            layoutLabelEditor();
    });
    applyLabelStyle();
    updateAccessibility();
}

FloatingShapeView::~FloatingShapeView()
{
    popGestureCursor();
}

void FloatingShapeView::setRecord(const FloatingShape &record)
{
    if (!assignIfChanged(m_record, record))
        return;
    // While the label is being edited the typed text wins over the record's. The comparison also
    // spares the editor a reset when only a colour or flag changed.
    if (!m_editingText && m_labelEditor->toPlainText() != m_record.text)
        m_labelEditor->setPlainText(m_record.text);
    applyLabelStyle();
    update();
    updateAccessibility();
}

void FloatingShapeView::setForegroundHex(const std::optional<QString> &hex)
{
    if (!assignIfChanged(m_foregroundHex, hex))
        return;
    applyLabelStyle();
    update();
}

void FloatingShapeView::setLabelFont(const QFont &font)
{
    if (!assignIfChanged(m_labelFont, font))
        return;
    applyLabelStyle();
    // A font changes how much room the label takes, so unlike a colour it needs a new layout.
    layoutLabelEditor();
    update();
}

void FloatingShapeView::setRotation(double rotation)
{
    if (!assignIfChanged(m_rotation, rotation))
        return;
    layoutLabelEditor();
    update();
}

void FloatingShapeView::setBodyShapeSize(Size size)
{
    if (!assignIfChanged(m_bodyShapeSize, size))
        return;
    layoutLabelEditor();
    update();
}

Size FloatingShapeView::bodySize() const
{
    return ShapeGeometry::bodySize(m_bodyShapeSize, frame().size);
}

Rgb FloatingShapeView::shapeColor() const
{
    if (m_record.colorHex)
        return ColorMath::colorFromHex(*m_record.colorHex);
    if (const std::optional<Rgb> themed =
            FloatingObjectColors::resolvedColor(m_record.customColorHex, m_record.colorTheme))
        return *themed;
    if (m_foregroundHex)
        return ColorMath::colorFromHex(*m_foregroundHex);
    return Rgb::fromQColor(palette().color(QPalette::WindowText));
}

Point FloatingShapeView::viewCentre() const
{
    return {frame().width() / 2, frame().height() / 2};
}

Point FloatingShapeView::framePoint(const QPointF &widgetPoint) const
{
    // The geometry helpers count from the frame's corner, not the widget's: with the frame at (4,
    // 4) in the widget, (10, 10) becomes (6, 6).
    return Point::from(widgetPoint - frameInWidget().topLeft());
}

QPointF FloatingShapeView::ownerPoint(const QPointF &widgetPoint) const
{
    // The parent's coordinates stay steady while a gesture moves or resizes this widget under the
    // pointer.
    return widgetPoint + QPointF(x(), y());
}

std::optional<Corner> FloatingShapeView::resizeHandleAt(Point point) const
{
    if (!isSelected())
        return std::nullopt;
    return ShapeGeometry::resizeHandleAt(point, bodySize(), m_rotation, viewCentre());
}

bool FloatingShapeView::isOnRotationHandle(Point point) const
{
    return isSelected() &&
           rotationHandleHitRect(bodySize(), m_rotation, viewCentre()).contains(point);
}

bool FloatingShapeView::isInBody(Point point) const
{
    const Size body = bodySize();
    // The point is turned back into the unrotated body first. For a 100 by 40 body given a quarter
    // turn, a point 40 below the centre lies 40 along its width, within the half width of 50.
    return bodyContains(viewToBody(point, body, m_rotation, viewCentre()), body);
}

QWidget *FloatingShapeView::hitTest(const QPointF &point)
{
    // A text edit takes its mouse events on its viewport, so that is the widget to return.
    if (m_editingText && !m_labelEditor->isHidden() &&
        m_labelEditor->geometry().contains(point.toPoint()))
        return m_labelEditor->viewport();
    const Point p = framePoint(point);
    if (!isOnRotationHandle(p) && !resizeHandleAt(p) && !isInBody(p))
        return nullptr;
    setCursor(cursorAt(point));
    return this;
}

Qt::CursorShape FloatingShapeView::cursorAt(const QPointF &point) const
{
    const Point p = framePoint(point);
    if (isOnRotationHandle(p))
        return Qt::CrossCursor;
    if (const std::optional<Corner> corner = resizeHandleAt(p)) {
        // The arrow follows where the handle sits after rotation, not the corner's name: turned a
        // quarter clockwise, the top-left handle sits at the top right.
        const Rect handle = resizeHandleRect(*corner, bodySize(), m_rotation, viewCentre());
        return FloatingResizeCursor::shape(
            FloatingResizeCursor::fromVector(true, {handle.midX(), handle.midY()}, viewCentre()));
    }
    return Qt::OpenHandCursor;
}

std::optional<Rect> FloatingShapeView::ownWrapRect() const
{
    // Text wraps around the rotated body's bounding box, not the figure's outline.
    if (m_record.isBehindText)
        return std::nullopt;
    // With the 30-point margin, a 160 by 100 frame keeps text out of 100 by 40.
    return frame().insetBy(margin, margin);
}

void FloatingShapeView::resizeEvent(QResizeEvent *event)
{
    FloatingObjectView::resizeEvent(event);
    layoutLabelEditor();
}

FloatingObjectColorController *FloatingShapeView::colorController()
{
    return &colorControllerFor(QStringLiteral("Change Shape Color"), [this] {
        return floatingSlotColorBinding(*this, m_owner, [this] { return shapeColor(); });
    });
}

void FloatingShapeView::aboutToBeRemoved()
{
    closeColorSession();
    if (m_colorPopup)
        m_colorPopup->close();
    // Typed text is kept, but focus is not handed back because the view is going away.
    finishLabelEditing(true, false);
    popGestureCursor();
    // Only a move stops the shared auto-scroll; a resize or rotation leaves it alone. This must be
    // asked before setDragging(false) clears the answer.
    if (isDragging() && !m_activeResizeCorner && !m_rotating)
        FloatingDragAutoScroll::shared().stop();
    setDragging(false);
    FloatingObjectView::aboutToBeRemoved();
}
