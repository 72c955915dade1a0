#pragma once

#include "editor/ChromeDragPhase.h"
#include "widgets/WidgetAccessibility.h"
#include "windows/chrome/StackTitleStripDrag.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>

// The invisible strip over a sealed note's title that moves things: a press drags the note's
// window, or the whole stack when the note is laid out in one; a double-click asks for title
// editing where that is allowed. Assistive tools skip it.
class LockedTitleDragSurface : public QWidget, public AccessiblyHidden
{
    Q_OBJECT

public:
    explicit LockedTitleDragSurface(QWidget *parent = nullptr);
    ~LockedTitleDragSurface() override;

    void setTitleEditing(bool allows, std::function<void()> onBeginTitleEditing);
    // The strip shows no cursor of its own: over `view` (the title under it) it shows that
    // view's, and follows when the view changes it.
    void setCursorSource(QWidget *view);
    // Moves the window alone: begun at the press, moved with the pointer, ended at the release.
    std::function<void(const ChromeDragPhase &)> onWindowDrag;

    bool isProbingStack() const { return m_stackStrip.isProbing(); }
    bool isDraggingStack() const { return m_stackStrip.isDragging(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void press(QMouseEvent *event);
    void reset();
    void followCursorSource(const QPointF &point);

    QPointer<QWidget> m_cursorSource;
    bool m_allowsTitleEditing = false;
    std::function<void()> m_onBeginTitleEditing;
    // The press on a stacked note's strip; the stack shows the drag's cursor.
    StackTitleStripDrag m_stackStrip{*this};
    QPointF m_dragStart;
    bool m_windowDragging = false;
};
