#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <optional>

// One button of the table toolbar: a tinted symbol and, for the two add buttons, a label
// beside it; a rounded background while hovered, lighter while pressed. A disabled button
// shows at 0.38 and loses its hover and press at once.
class ToolbarButton final : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Kind { standard, destructive };

    static constexpr double height = 26;
    static constexpr double iconOnlyWidth = 30;
    static constexpr double disabledAlpha = 0.38;

    // An empty label is none: the button shows its symbol alone.
    ToolbarButton(QString symbolName, const QString &label, const QString &toolTip, Kind kind,
                  QWidget *parent = nullptr);

    const QString &symbolName() const { return m_symbolName; }
    const std::optional<QString> &label() const { return m_label; }
    Kind kind() const { return m_kind; }
    QColor tint() const { return m_tint; }
    QColor hoverBackground() const { return m_hoverBackground; }
    void setTint(const QColor &tint);
    void setHoverBackground(const QColor &color);
    bool isHovered() const { return m_hovered; }
    bool isPressed() const { return isDown(); }
    // The background now drawn: lighter while pressed, the hover colour while hovered.
    QColor currentBackground() const;
    double alpha() const { return isEnabled() ? 1.0 : disabledAlpha; }

    QSize sizeHint() const override;
    // The symbol alone, for a labelled button squeezed to its label's last letter.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString m_symbolName;
    std::optional<QString> m_label;
    Kind m_kind;
    QColor m_tint;
    QColor m_hoverBackground;
    bool m_hovered = false;
};
