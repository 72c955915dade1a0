#pragma once

#include "platform/input/CursorStack.h"

#include <QtCore/QPoint>
#include <QtGui/QCursor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

// An area that drags something else: placed behind a panel's own content, it shows a hover
// cursor, holds the closed hand while dragging, and reports the drag as a start, the running
// offset of the pointer from the press (screen pixels, down and right positive) and an end with
// the last offset. A handle removed or hidden mid-drag ends the press silently. With an
// accessible label it reads as a labelled group; without one assistive tools skip it.
// Main thread.
class DragHandle final : public QWidget
{
    Q_OBJECT

public:
    explicit DragHandle(QWidget *parent = nullptr);
    ~DragHandle() override;

    std::function<void()> onDragStart;
    std::function<void(QPoint offset)> onDragChanged;
    std::function<void(QPoint lastOffset)> onDragEnded;

    // Initially the open hand; none leaves the cursor of what lies behind.
    std::optional<QCursor> hoverCursor() const { return m_hoverCursor; }
    void setHoverCursor(const std::optional<QCursor> &cursor);

    QString accessibilityLabel() const { return m_accessibilityLabel; }
    QString accessibilityHelp() const { return m_accessibilityHelp; }
    void setAccessibilityLabel(const QString &label);
    void setAccessibilityHelp(const QString &help);

    bool isPressed() const { return m_pressOrigin.has_value(); }

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void popDragCursor();
    void abandonPress();

    std::optional<QCursor> m_hoverCursor;
    QString m_accessibilityLabel;
    QString m_accessibilityHelp;
    std::optional<QPoint> m_pressOrigin;
    QPoint m_lastOffset;
    CursorStack::Held m_heldCursor;
};
