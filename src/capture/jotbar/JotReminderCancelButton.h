#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

class HoverFade;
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

    bool isHovering() const;
    // The text's colour as now drawn, partway while the hover eases.
    QColor textColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_accent;
    QColor m_idle;
    HoverFade *m_hover;
};
