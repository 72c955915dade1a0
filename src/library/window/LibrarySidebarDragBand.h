#pragma once

#include "widgets/WindowDragPress.h"

#include <QtWidgets/QWidget>

// The transparent band over the top of the library's sidebar column that drags the window like
// a title bar. Its outer 6 points at the sides and its top 5 points are left to what lies below
// (the window's resize edges); a press there does not reach it.
class LibrarySidebarDragBand final : public QWidget
{
public:
    explicit LibrarySidebarDragBand(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    WindowDragPress m_dragPress{*this};
};
