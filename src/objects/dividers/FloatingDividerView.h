#pragma once

#include "model/objects/FloatingDivider.h"
#include "objects/dividers/DividerGeometry.h"
#include "objects/hosting/FloatingObjectView.h"
#include "platform/input/CursorStack.h"

#include <QtCore/QPointer>
#include <optional>

class DividerHosting;
class FloatingObjectColorController;
class QMenu;

// One divider over the note's text: draws the rule, its selection and handles, and turns
// presses, drags, keys, its menu and accessibility actions into calls on its owner, which
// makes every model change. Only the band within 8 points of the line is the divider's; a
// press elsewhere in the view belongs to the text below.
class FloatingDividerView : public FloatingObjectView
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
    bool isSnappedAtCenter() const { return m_snappedAtCenter; }

    // The rule's band, with the handles of a selected fixed-width divider.
    QWidget *hitTest(const QPointF &point) override;
    Qt::CursorShape cursorAt(const QPointF &point) const;
    // The divider's own colour; none while it follows the note.
    std::optional<QColor> overrideColor() const;

    // Builds the context menu: "Auto Resize", "Color", "Delete Divider".
    QMenu *makeContextMenu(QWidget *parent);
    FloatingObjectColorController *colorController();
    void toggleAutoResize();
    void deleteThisDivider();
    void aboutToBeRemoved() override;
    // Text wraps around the rule, not the view.
    std::optional<Rect> ownWrapRect() const override { return DividerGeometry::wrapRect(frame()); }

    QString accessibleLabel() const override;
    QString accessibleHelp() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;

protected:
    void paintObject(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool isAutoResize() const { return !m_record.widthPoints; }
    // The colour the selection, handles and snap mark are drawn from.
    Rgb accentColor() const;
    // Points of the frame, whatever the widget's rounding.
    Point framePoint(const QPointF &widgetPoint) const;
    bool isOnLine(const QPointF &widgetPoint) const;
    std::optional<DividerGeometry::ResizeEnd> resizeEndAt(const QPointF &widgetPoint) const;
    void beginGesture(const QPointF &pointInOwner, Qt::CursorShape cursor);
    void dragMove(const QPointF &pointInOwner, const QPointF &pointInView);
    void dragResize(const QPointF &pointInOwner);
    void endGesture();
    void setSnapped(bool snapped);
    void popGestureCursor();
    QPointF ownerPoint(const QPointF &widgetPoint) const;

    FloatingDivider m_record;
    QPointer<DividerHosting> m_owner;
    std::optional<QString> m_foregroundHex;
    QPointF m_dragStartInOwner;
    Rect m_dragStartFrame;
    std::optional<DividerGeometry::ResizeEnd> m_activeResizeEnd;
    CursorStack::Held m_heldCursor;
    bool m_snappedAtCenter = false;
};
