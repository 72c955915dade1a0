#pragma once

#include "widgets/opacity/PaintedOutline.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

// The bubble tooltip's window: a frameless, never-activated tool window that draws the title on
// a rounded, bordered background, revealed by a horizontal wipe and shrunk a little while
// pressed. BubbleTooltipController drives it.
class BubbleTipPanel final : public QWidget, public PaintedOutline
{
    Q_OBJECT

public:
    static constexpr double horizontalPadding = 10;
    static constexpr double verticalPadding = 5.5;

    BubbleTipPanel();

    std::function<void()> onPointerLeft;
    std::function<void()> onPressed;

    QString text() const { return m_text; }
    // Sets the text and colours and resizes the panel to fit the text.
    void present(const QString &text, const QColor &background, const QColor &textColor);
    void setText(const QString &text);

    // The wipe mask's left edge in panel pixels: the text shows right of it across one panel
    // width. None shows everything.
    std::optional<double> wipeOffset() const { return m_wipeOffset; }
    void setWipeOffset(std::optional<double> offset);
    double pressScale() const { return m_pressScale; }
    void setPressScale(double scale);

    bool takesMouseEvents() const { return m_takesMouseEvents; }
    void setTakesMouseEvents(bool takes);

    // The background as pressed and wiped.
    QPainterPath paintedOutline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void fitText();

    QFont m_font;
    QString m_text;
    QColor m_background;
    QColor m_textColor;
    std::optional<double> m_wipeOffset;
    double m_pressScale = 1;
    bool m_takesMouseEvents = true;
};
