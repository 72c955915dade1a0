#pragma once

#include <QtWidgets/QAbstractButton>

class CursorOnHover;
class InsertCarousel;
enum class InsertButtonID;

// One button of the insert grid. A click runs its insert; a press moved 4 points becomes a
// drag that the carousel follows (the cell then stays empty under the floating copy). The
// carousel decides its look: active, hovered, the drop target of a drag. Its context menu
// restores the default order.
class InsertCell final : public QAbstractButton
{
    Q_OBJECT

public:
    InsertCell(InsertButtonID button, InsertCarousel &carousel, QWidget *parent);

    InsertButtonID button() const { return m_button; }
    bool isActive() const { return m_active; }
    void setActive(bool active);
    // The size it is drawn at about its centre: up as a drop target, down while pressed.
    double scale() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    InsertButtonID m_button;
    InsertCarousel &m_carousel;
    CursorOnHover &m_cursor;
    bool m_active = false;
    bool m_dragging = false;
    QPointF m_pressInGrid;
};
