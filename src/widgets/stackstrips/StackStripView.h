#pragma once

#include "model/values/Geometry.h"
#include "widgets/WidgetAccessibility.h"

#include <QtWidgets/QWidget>
#include <optional>

class QMouseEvent;
class QPainterPath;
class QRegion;
class QUuid;
class StackStripOwner;
class WindowsBeneath;

// What the handle strip and the member strips of a compressed stack share: an all but invisible
// fill that still takes the pointer (the whole strip, or a tab with rounded top corners), the
// cursor and the hover look of a buried member's title controls under the pointer, the
// accessibility label and press. Each strip says which member lies under a point. Without a
// compositor the fill would show black: the strip paints the member windows it lies over under
// it, so it looks the same, and keeps to where they lie.
class StackStripView : public QWidget, public AccessibleActionable
{
    Q_OBJECT

public:
    static constexpr double fillAlpha = 0.015;
    static constexpr double tabCornerRadius = 22;

    // Where the strip draws and takes the pointer; without a compositor, only where member
    // windows lie under it.
    QRegion visibleShape() const;
    QString accessibilityLabel() const;
    bool accessibilityPress() override;

Q_SIGNALS:
    // Without a compositor: the member windows under it moved, so its shape may have changed.
    void shapeChanged();

protected:
    explicit StackStripView(StackStripOwner &owner, QWidget *parent = nullptr);

    virtual bool fillsWholeStrip() const = 0;
    virtual std::optional<QUuid> memberAt(Point point) const = 0;
    // "Open stacked note: " and the title of this member, or `fallbackLabel` without one.
    virtual std::optional<QUuid> labelledMember() const = 0;
    virtual QString fallbackLabel() const = 0;
    // A left press or double click at `point`, with its number of clicks.
    virtual void press(Point point, int clickCount, bool controlHeld) = 0;
    // A right press, or a menu asked for from the keyboard, at `point`.
    virtual void showMenu(Point point) = 0;

    static Point screenPoint(const QMouseEvent &event);

    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    void updatePointerLook(Point point);

private:
    QPainterPath fillPath() const;

    StackStripOwner &m_owner;
    WindowsBeneath *m_beneath;
};
