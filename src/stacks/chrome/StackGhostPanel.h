#pragma once

#include "widgets/chips/StackChromePanel.h"

#include <QtGui/QColor>

class QPainterPath;

// The outline of where a dragged note would land: a translucent, click-through tool window
// filled with a faint rounded shape in the colour as the glow theme makes it glow (10 % dark,
// 18 % light), without a stroke. The stack ordering knows it as the stack's own chrome. Nothing
// shows one yet; it starts in the desktop's accent and the dark theme.
class StackGhostPanel final : public StackChromePanel
{
    Q_OBJECT

public:
    explicit StackGhostPanel(QWidget *parent = nullptr);

    void setColors(const QColor &color, bool isDark);
    const QColor &color() const { return m_color; }
    bool isDark() const { return m_isDark; }
    // What is painted, alpha included.
    const QColor &fillColor() const { return m_fillColor; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPainterPath outline() const;

    QColor m_color;
    bool m_isDark = true;
    QColor m_fillColor;
};
