#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

class ScheduledTween;
class Scheduler;

// The reminder picker's "Cancel": plain text in the quiet colour that turns to the accent while
// the pointer is over it, eased over 0.12 s (at once with Reduce Motion). Its whole padded box
// takes clicks.
class JotReminderCancelButton final : public QAbstractButton
{
    Q_OBJECT

public:
    JotReminderCancelButton(const QColor &accent, const QColor &idle, Scheduler &scheduler,
                            QWidget *parent = nullptr);

    bool isHovering() const { return m_hovering; }
    // The text's colour as now drawn, partway while the hover eases.
    QColor textColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHovering(bool hovering);

    QColor m_accent;
    QColor m_idle;
    bool m_hovering = false;
    double m_hoverAmount = 0;
    ScheduledTween *m_tween;
};
