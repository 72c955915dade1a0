#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// The reminders panel's keyboard focus ring around one of its controls: a rounded rectangle
// stroked 2 points wide, 3 points outside the control, drawn over the panel without taking the
// pointer. It follows the control as it moves, resizes, shows and hides; a transparent colour
// hides it.
class KeyFocusRing final : public QWidget
{
    Q_OBJECT
public:
    // `panel` is where the ring is drawn: an ancestor of `target` with room around it.
    KeyFocusRing(QWidget &target, double radius, QWidget &panel);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget &m_target;
    double m_radius;
    QColor m_color = Qt::transparent;
};
