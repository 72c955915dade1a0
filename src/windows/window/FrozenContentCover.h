#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

// A picture of a window's content laid over it, stretched to the window while the window's
// layout is held: a large resize then redraws one picture a frame instead of laying the note's
// text out again each time.
class FrozenContentCover final : public QWidget
{
public:
    // Takes the picture of `content` and covers `window`; the window's layout waits until the
    // cover is gone.
    FrozenContentCover(QWidget &window, QWidget &content);
    ~FrozenContentCover() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
