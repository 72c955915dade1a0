#pragma once

#include "model/smartcalc/Suggestion.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

// One smart calc offer drawn after its line: the ghost text in the line's font and colour,
// faded. A result is a button that brightens under the pointer and while pressed and accepts
// on a click; a hint (soft error) is fainter and lets the mouse through to the text. The
// widget is the text grown by the hit slop on every side, so presses just beside the text
// still land on it.
class SmartCalcGhostView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int horizontalSlop = 5;
    static constexpr int verticalSlop = 3;
    static constexpr double pressedBoost = 0.26;
    static constexpr double hoveredBoost = 0.18;
    static constexpr double highestOpacity = 0.72;

    explicit SmartCalcGhostView(QWidget *parent = nullptr);

    std::optional<SmartCalc::Suggestion> suggestion;
    std::function<void(const SmartCalc::Suggestion &)> onClick;

    void configure(const QString &text, const QFont &font, const QColor &color, bool softError,
                   double opacity);
    // The text's own size, each side rounded up to a whole point.
    QSize measuredSize() const { return m_measuredSize; }
    // Places the text's box with its top left at a point of the parent; the slop goes around.
    void placeText(const QPoint &topLeft);
    QRect textRect() const;
    double drawnOpacity() const;
    const QString &text() const { return m_text; }
    bool isActionable() const { return m_actionable; }
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return m_pressed; }
    // Without "=" or "→" in front, for a screen reader.
    static QString accessibleResultText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void rebuild();

    QString m_text;
    QFont m_font;
    QColor m_color;
    double m_opacity = 0.4;
    QSize m_measuredSize;
    bool m_actionable = false;
    bool m_hovered = false;
    bool m_pressed = false;
};
