#pragma once

#include "model/values/Rgb.h"

#include <QtWidgets/QWidget>
#include <functional>

class OpacityFader;

// The chevron that returns a note to the stack it was pulled out of. A click counts only when
// the press and the release are both inside; dragging out and back in keeps it alive. The
// press never moves the window, and the first click on an inactive note acts at once.
class ReturnGlyphButton : public QWidget
{
    Q_OBJECT

public:
    struct Look
    {
        bool pointsLeft = false;
        Rgb dimTint;  // the chevron at rest
        Rgb fullTint; // the chevron while hovered, and the backing shape
        double hitDiameter = 28;
        double glyphSize = 13;

        bool operator==(const Look &) const = default;
    };

    // The backing shape: a square whose top corner on the pointing side is rounder.
    struct BackingShape
    {
        double side = 0;
        double pointingCornerRadius = 0;
        double otherCornerRadius = 0;
    };
    static BackingShape backingShape(double hitDiameter);

    ReturnGlyphButton(std::function<void()> action, QWidget *parent = nullptr);

    void setLook(const Look &look);
    const Look &look() const { return m_look; }
    void setAction(std::function<void()> action) { m_action = std::move(action); }
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressInside; }
    double backingFillOpacity() const;
    // A host's fade, multiplied into everything drawn.
    void setOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setHovered(bool hovered);
    void setPressed(bool pressed);

    Look m_look;
    std::function<void()> m_action;
    double m_opacity = 1;
    bool m_hovered = false;
    bool m_pressInside = false;
    OpacityFader *m_hover;
    OpacityFader *m_press;
};
