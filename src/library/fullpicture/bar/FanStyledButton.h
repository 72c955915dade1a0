#pragma once

#include "library/fullpicture/bar/FanButtonStyle.h"

#include <QtWidgets/QAbstractButton>

class FanButtonFeedback;
class Scheduler;

// A bar button drawn in a FanButtonStyle: it eases into its pressed look while held down (a
// press dragged off lets go), into its hover look while the pointer is over it when the style
// has one, takes clicks only inside the style's shape and shows the arrow cursor. Subclasses
// draw the label.
class FanStyledButton : public QAbstractButton
{
    Q_OBJECT

public:
    FanStyledButton(const FanButtonStyle &style, Scheduler &scheduler, QWidget *parent = nullptr);

    const FanButtonFeedback &feedback() const { return *m_feedback; }
    QSize sizeHint() const override;

protected:
    virtual void paintLabel(QPainter &painter, const FanButtonStyle::Label &label) = 0;

    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // Hovering as the pointer stands now (a menu that held the pointer has closed).
    void refreshHovering();

private:
    FanButtonStyle m_style;
    FanButtonFeedback *m_feedback;
};
