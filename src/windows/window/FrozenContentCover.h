#pragma once

#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

// A picture of a window's content laid over it, stretched to the window while the content keeps
// its size: a large resize then redraws one picture a frame instead of laying the note's text
// out again each time. The content takes the window's size again when the cover goes, and when
// the last cover goes the memory freed by the frames on the way goes back to the system.
class FrozenContentCover final : public QWidget
{
public:
    // Takes the picture of `content` and covers `window`; `content` keeps its size until the
    // cover is gone, or goes away itself.
    FrozenContentCover(QWidget &window, QWidget &content);
    ~FrozenContentCover() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void restoreContent();

    QImage m_picture;
    QPointer<QWidget> m_content;
    QSize m_minimumSize;
    QSize m_maximumSize;
};
