#pragma once

#include <QtWidgets/QAbstractButton>

class MenuButtonPressStyle;
class ScheduledTween;
class Scheduler;

// A paging chevron at one end of the insert grid: a slim pill, lit in the popover's tint while
// the pointer is over it or a dragged button rests on it.
class InsertChevron final : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr double hoverSeconds = 0.18;

    InsertChevron(bool isPrevious, Scheduler &scheduler, QWidget *parent);

    bool isHovered() const { return m_pointerOver || m_dragResting; }
    // A dragged button resting on it lights it as the pointer does.
    void setDragResting(bool resting);
    void setLook(const QColor &tint, bool dark);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void followHover();

    bool m_isPrevious;
    MenuButtonPressStyle *m_press;
    ScheduledTween *m_hoverTween;
    double m_hoverAmount = 0;
    bool m_pointerOver = false;
    bool m_dragResting = false;
    bool m_lit = false;
    QColor m_tint;
    bool m_dark = false;
};
