#pragma once

#include <QtWidgets/QWidget>

class InsertCarousel;

// The translucent copy of a dragged insert button, over the carousel row; it follows the
// pointer and never takes a click.
class InsertDragGhost final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double opacity = 0.88;

    InsertDragGhost(InsertCarousel &carousel, QWidget *parent);

    // Shown where the carousel's drag puts it, hidden without a drag or a cell frame.
    void follow();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    InsertCarousel &m_carousel;
};
