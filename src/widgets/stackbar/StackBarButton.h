#pragma once

#include "model/values/Geometry.h"
#include "widgets/WidgetAccessibility.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class QVariantAnimation;

// A small button of the stack bar: a symbol in a 23.4-pt circle, optionally with a label, that
// lights up on hover and press, shrinks to 0.92 while held and reports a click. It doubles as a
// drag handle: a held press moved more than 4 pt becomes a drag (points in screen space, y up),
// which the bar hands to the whole-stack drag. A disabled button still arms, ends and drags; it
// only skips the pressed look, the hover and the click, and draws translucent.
class StackBarButton final : public QWidget, public AccessibleActionable
{
    Q_OBJECT

public:
    enum class Style { CircleIcon, Text, TextWithCircleIcon, BareIcon };

    static constexpr double circleDiameter = 23.4;
    static constexpr double buttonHeight = 24.3;
    static constexpr double dragThreshold = 4;
    static constexpr double pressedScale = 0.92;
    static constexpr double pressSeconds = 0.12;
    static constexpr double maximumLabelWidth = 150;

    explicit StackBarButton(Style style, QWidget *parent = nullptr);
    ~StackBarButton() override;

    std::function<void()> onPress;
    std::function<void()> onGestureArm;
    std::function<void()> onGestureEnd;
    std::function<void(Point start)> onDragBegin;
    std::function<void(Point pointer)> onDragUpdate;
    std::function<void(Point pointer)> onDragEnd;
    // The button was hidden in the middle of a drag: no release will come.
    std::function<void()> onDragLost;

    Style style() const { return m_style; }
    // A symbol unknown to the chip glyphs draws nothing.
    void setIcon(const QString &symbol, double pointSize);
    QString iconName() const { return m_iconName; }
    void setText(const QString &text);
    QString text() const { return m_text; }

    void setActionEnabled(bool enabled);
    bool isActionEnabled() const { return m_isEnabled; }

    // The bar sets the tints and the resting fill, then refreshes.
    void setBaseTint(const QColor &tint) { m_baseTint = tint; }
    void setIconTint(const QColor &tint) { m_iconTint = tint; }
    void setHoverTint(const std::optional<QColor> &tint) { m_hoverTint = tint; }
    void setCircleRestFill(const QColor &fill) { m_circleRestFill = fill; }
    void applyTheme(bool dark);
    void refreshHighlight();
    void setPressed(bool pressed);

    bool isDarkTheme() const { return m_isDark; }
    bool isHovered() const { return m_isHovered; }
    bool isPressedLook() const { return m_isPressed; }
    QColor circleFill() const { return m_circleFill; }
    QColor iconTint() const { return m_iconTint; }
    double buttonOpacity() const;
    double circleScale() const { return m_scale; }
    // The width its parts need and its fixed height.
    QSizeF fittingSize() const;
    QSize sizeHint() const override;

    bool accessibilityPress() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool showsCircle() const { return m_style != Style::Text; }
    bool showsLabel() const;
    double inset() const { return m_style == Style::CircleIcon ? 0 : 6; }
    double labelWidth() const;
    void abandonPress();
    QColor labelColor() const;

    const Style m_style;
    QString m_iconName;
    double m_iconPointSize = 11.25;
    QString m_text;
    QFont m_labelFont;
    bool m_isEnabled = true;
    bool m_isDark = true;
    bool m_isHovered = false;
    bool m_isPressed = false;
    QColor m_baseTint;
    QColor m_iconTint;
    std::optional<QColor> m_hoverTint;
    QColor m_circleRestFill = Qt::transparent;
    QColor m_circleFill = Qt::transparent;
    double m_scale = 1;
    QVariantAnimation *m_scaleAnimation;
    // The press in Qt's global coordinates; none while no press is live.
    std::optional<QPointF> m_pressStart;
    bool m_pressDragging = false;
};
