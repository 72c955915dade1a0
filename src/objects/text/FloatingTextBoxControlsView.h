#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>

class FloatingGearSpin;
class Scheduler;

// The two buttons in a text box's bottom-right corner: copy its text, and open its menu from
// the gear. The press comes through the box's hit test, so the zones reach a little beyond the
// buttons: 2 pt beside the copy button, 4 pt around the whole overlay.
class FloatingTextBoxControlsView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr double width = 40;
    static constexpr double height = 18;
    static constexpr double hitOutset = 4;

    FloatingTextBoxControlsView(Scheduler &scheduler, QWidget *parent);

    QColor accent() const { return m_accent; }
    void setAccent(const QColor &accent);

    // Set by the box: its menu under the overlay, its text to the clipboard.
    std::function<void(const QPoint &globalPosition)> onMenu;
    std::function<void()> onCopy;

    // Points in the overlay's own coordinates.
    bool holdsPoint(const QPointF &point) const;
    bool inCopyZone(const QPointF &point) const;
    bool isCopyPressed() const { return m_copyPressed; }
    bool isGearHovered() const { return m_menuHovered; }
    double gearAngle() const;
    // Hovering as the pointer moves over the overlay, or leaves it (none).
    void hover(const std::optional<QPointF> &point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    QColor m_accent = Qt::black;
    bool m_copyArmed = false;
    bool m_copyPressed = false;
    bool m_menuPressed = false;
    bool m_copyHovered = false;
    bool m_menuHovered = false;
    FloatingGearSpin *m_gearSpin;
};
