#pragma once

#include "model/objects/FloatingShape.h"
#include "model/values/Rgb.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/text/ShapeGeometry.h"
#include "objects/text/ShapeLabelLayout.h"
#include "platform/input/CursorStack.h"

#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <optional>

class FloatingObjectColorController;
class FloatingShapeLabelEditor;
class QMenu;
class QPainterPath;
class ShapeHosting;

// One shape or emoji sticker over the note's text. Its frame is the body's rotated bounding
// box with a 30-point margin for the handles; only the rotated body (and, when selected, the
// handles) takes presses, so the margin and the box's corners let clicks through to the text.
// It draws the figure, its label and its handles, runs the move, corner resize and rotation
// gestures, the label editor, its menu, keys and accessibility, and hands every change to its
// owner, which stores it as one undo step.
class FloatingShapeView : public FloatingObjectView
{
    Q_OBJECT

public:
    FloatingShapeView(const FloatingShape &record, ShapeHosting *owner, QWidget *parent = nullptr);
    ~FloatingShapeView() override;

    const FloatingShape &record() const { return m_record; }
    void setRecord(const FloatingShape &record);
    void setForegroundHex(const std::optional<QString> &hex);
    void setLabelFont(const QFont &font);
    QFont labelFont() const { return m_labelFont; }

    double rotation() const { return m_rotation; }
    void setRotation(double rotation);
    // The body size the owner or a resize gave; (0, 0) until then.
    Size bodyShapeSize() const { return m_bodyShapeSize; }
    void setBodyShapeSize(Size size);
    // The body size in use: the given one, else the frame less its margins.
    Size bodySize() const;
    bool isRotating() const { return m_rotating; }
    bool isSnappedToCardinalRotation() const { return m_snappedToCardinal; }

    // The colour of the figure: its own, the object theme's, the note's text colour, else the
    // text colour of the palette.
    Rgb shapeColor() const;

    QWidget *hitTest(const QPointF &point) override;
    Qt::CursorShape cursorAt(const QPointF &point) const;
    std::optional<Rect> ownWrapRect() const override;

    // The label editor: open, and closed keeping (commit) or dropping what was typed.
    bool isEditingText() const { return m_editingText; }
    FloatingShapeLabelEditor *labelEditor() const { return m_labelEditor; }
    void beginLabelEditing(bool selectAll);
    void finishLabelEditing(bool commit, bool restoreFocus);
    // The label's rectangle in body space, and its fitted point size for a text.
    Rect labelRect() const;
    double fittedLabelPointSize(const QString &text, Size rect);
    QFont labelFontAt(double pointSize) const;

    QMenu *makeContextMenu(QWidget *parent);
    FloatingObjectColorController *colorController();
    // The menu's and the accessibility actions' commands.
    void editShapeText();
    void openEmojiPicker();
    void openColorPicker();
    void copyThisShape();
    void deleteThisShape();
    void activateFromKeyboard(bool preview) override;
    void aboutToBeRemoved() override;

    // A sticker is an image; a figure groups its label and its parts.
    AccessibleRole accessibleRole() const override;
    QString accessibleLabel() const override;
    QString accessibleHelp() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;

protected:
    void paintObject(QPainter &painter) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool isSticker() const { return m_record.kind == FloatingShapeKind::emoji; }
    // The centre of the frame in the widget's own coordinates, and conversions of its points.
    Point viewCentre() const;
    Point framePoint(const QPointF &widgetPoint) const;
    QPointF ownerPoint(const QPointF &widgetPoint) const;
    std::optional<Corner> resizeHandleAt(Point framePoint) const;
    bool isOnRotationHandle(Point framePoint) const;
    bool isInBody(Point framePoint) const;

    void paintFigure(QPainter &painter, Size body, const Rgb &color);
    void paintSticker(QPainter &painter, Size body);
    void paintLabel(QPainter &painter, const QPainterPath &clip, const Rgb &color);
    void paintHandles(QPainter &painter, Size body);

    void press(QMouseEvent &event, bool doubleClick);
    void beginMove(const QPointF &pointInOwner);
    void beginResize(Corner corner, const QPointF &pointInOwner);
    void beginRotation(const QPointF &pointInOwner);
    void startGesture(const QPointF &pointInOwner, Qt::CursorShape cursor);
    void dragRotate(const QPointF &pointInOwner, bool shift);
    void dragResize(const QPointF &pointInOwner);
    void dragMove(const QPointF &pointInOwner, const QPointF &pointInView);
    // Places the frame for a body centre and size; false when it would not change.
    bool placeFrame(Point centre, Size body);
    void endGesture();
    void popGestureCursor();

    void applyLabelStyle();
    void layoutLabelEditor();

    FloatingShape m_record;
    QPointer<ShapeHosting> m_owner;
    std::optional<QString> m_foregroundHex;
    QFont m_labelFont;
    double m_rotation = 0;
    Size m_bodyShapeSize;

    QPointF m_dragStartInOwner;
    Rect m_dragStartFrame;
    std::optional<Corner> m_activeResizeCorner;
    Size m_dragStartBodySize;
    Point m_dragStartBodyCentre;
    bool m_rotating = false;
    double m_dragStartRotation = 0;
    bool m_snappedToCardinal = false;
    CursorStack::Held m_heldCursor;

    FloatingShapeLabelEditor *m_labelEditor = nullptr;
    bool m_editingText = false;
    QString m_textEditingOriginalValue;
    bool m_finishingTextEdit = false;
    ShapeLabelLayout::Fitter m_labelFitter;
    QPointer<QWidget> m_colorPopup;
};
