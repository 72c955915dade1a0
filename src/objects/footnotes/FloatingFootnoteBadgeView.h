#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>

class QPainter;

// A small round badge on an object's card that runs its action on a click: the press lights it,
// the release within 4 points of it runs the action. The click that only brought the note window
// forward presses nothing. The host gives it its frame, colour and action.
class FloatingBadgeView : public QWidget
{
public:
    std::function<void()> onClick;

    bool pressed() const { return m_pressed; }
    // The cursor over the badge and within 4 points around it; none farther away.
    std::optional<Qt::CursorShape> cursorAt(const QPointF &point) const;
    // Runs the action, for assistive technology; answers whether there was one to run.
    bool accessibilityPerformPress();

protected:
    FloatingBadgeView(const QString &name, const QString &help, QWidget *parent);

    // The badge circle: the bounds less the halo.
    QRectF square() const;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool holds(const QPointF &point) const;

    bool m_pressed = false;
};

class FloatingFootnoteBadgeView final : public FloatingBadgeView
{
public:
    explicit FloatingFootnoteBadgeView(QWidget *parent = nullptr);

    // The host sets the object's accent and asks for a redraw.
    QColor accent;

    // The footnote badge's picture in a square: a white halo 1.5 points around it, a tinted
    // ring, the info mark, and a light wash while pressed.
    static void drawBadgeCircle(QPainter &painter, const QColor &accent, bool pressed,
                                const QRectF &square);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class FloatingReminderBadgeView final : public FloatingBadgeView
{
public:
    explicit FloatingReminderBadgeView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
