#pragma once

#include "model/objects/FloatingDivider.h"
#include "model/values/Geometry.h"
#include "objects/dividers/DividerGeometry.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <optional>

class DividerHosting;
class FloatingObjectColorController;
class QMenu;

// One divider over the note's text: draws the rule, its selection and handles, and turns
// presses, drags, keys, its menu and accessibility actions into calls on its owner, which
// makes every model change. Only the band within 8 points of the line is the divider's; a
// press elsewhere in the view belongs to the text below.
class FloatingDividerView : public QWidget
{
    Q_OBJECT

public:
    FloatingDividerView(const FloatingDivider &record, DividerHosting *owner,
                        QWidget *parent = nullptr);
    ~FloatingDividerView() override;

    const FloatingDivider &record() const { return m_record; }
    void setRecord(const FloatingDivider &record);
    std::optional<QString> foregroundHex() const { return m_foregroundHex; }
    void setForegroundHex(const std::optional<QString> &hex);
    bool isSelected() const { return m_selected; }
    // Acts only on a change.
    void setSelected(bool selected);
    bool isDragging() const { return m_dragging; }
    bool isSnappedAtCenter() const { return m_snappedAtCenter; }

    // The exact frame in the text view's coordinates; the widget's geometry follows it.
    Rect frame() const { return m_frame; }
    void setFrame(const Rect &frame);
    // Whether a point of the view, in its own coordinates, is the divider's.
    bool hitTest(const QPointF &point) const;
    Qt::CursorShape cursorAt(const QPointF &point) const;

    // Builds the context menu: "Auto Resize", "Color", "Delete Divider".
    QMenu *makeContextMenu(QWidget *parent);
    FloatingObjectColorController *colorController();
    void toggleAutoResize();
    void deleteThisDivider();
    // Ends any session of the view before it leaves the owner.
    void aboutToBeRemoved();

    static QString accessibleValue(bool selected, bool autoResize);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool isAutoResize() const { return !m_record.widthPoints; }
    std::optional<DividerGeometry::ResizeEnd> resizeEndAt(const QPointF &point) const;
    void beginGesture(const QPointF &pointInOwner, Qt::CursorShape cursor);
    void dragMove(const QPointF &pointInOwner);
    void dragResize(const QPointF &pointInOwner);
    void endGesture();
    void setSnapped(bool snapped);
    void popGestureCursor();
    void refreshAccessibility();
    QPointF ownerPoint(const QPointF &viewPoint) const;

    FloatingDivider m_record;
    QPointer<DividerHosting> m_owner;
    FloatingObjectColorController *m_colorController = nullptr;
    std::optional<QString> m_foregroundHex;
    Rect m_frame;
    bool m_selected = false;
    bool m_dragging = false;
    QPointF m_dragStartInOwner;
    Rect m_dragStartFrame;
    std::optional<DividerGeometry::ResizeEnd> m_activeResizeEnd;
    bool m_pushedGestureCursor = false;
    bool m_snappedAtCenter = false;
};
