#pragma once

#include "editor/ChromeDragPhase.h"

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

// The invisible rim of a note, 8 points wide along its four edges, laid over the whole note:
// its mask is the rim, so everything inside it reaches the content. Over the rim the pointer
// is an open hand; dragging moves the window with a closed hand; a right click shows the
// note's title-band menu.
class NoteEdgeDragStrip : public QWidget
{
    Q_OBJECT

public:
    static constexpr double edgeWidth = 8;

    // What follows the pointer's moves after a phase: nothing (the window system took the move
    // over, or none runs), the window (under the strip's closed hand) or the note's stack
    // (which shows its own cursor).
    enum class Follow { Nothing, Window, Stack };
    // `drag` moves the window, or the stack, for each phase.
    using DragHandler = std::function<Follow(const ChromeDragPhase &phase)>;
    NoteEdgeDragStrip(DragHandler drag, QWidget *parent);
    ~NoteEdgeDragStrip() override;

    // The boundaries belong to the strip.
    static bool isInStrip(const QPointF &point, const QSizeF &size);
    // The four rims as the pointer sees them: left, right, top, bottom.
    static QList<QRectF> cursorRects(const QSizeF &size);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void endDrag();
    void popDragCursor();

    DragHandler m_drag;
    // Where the press that may start a window drag was, in global coordinates.
    std::optional<QPointF> m_press;
    bool m_dragging = false;
    bool m_didPushDragCursor = false;
};
