#pragma once

#include "widgets/WidgetAccessibility.h"

#include <QtWidgets/QAbstractButton>

class OpacityFader;

// The lock and "Tap to unlock" in the middle of a sealed note. Clicks reach the face's press
// tracker through it; assistive tools see one button named after the note, reading "Locked",
// whose press unlocks.
class SealedUnlockControl : public QAbstractButton, public AccessibleButtonValue
{
    Q_OBJECT

public:
    static constexpr double glyphPoints = 44;
    static constexpr double textPoints = 12;
    static constexpr double spacing = 12;
    static constexpr double pressedScale = 0.92;
    static constexpr double pressedOpacity = 0.7;

    explicit SealedUnlockControl(QWidget *parent = nullptr);

    void setAccent(const QColor &accent);
    void setHovered(bool hovered);
    void setPressed(bool pressed);
    bool isHovered() const { return m_hovered; }
    bool isShownPressed() const { return m_pressed; }
    // How far the pressed look has come, 0 at rest and 1 pressed.
    double pressAmount() const;
    QSize sizeHint() const override;
    static QString label() { return tr("Tap to unlock"); }
    QString accessibleButtonValue() const override { return tr("Locked"); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont textFont() const;

    QColor m_accent;
    bool m_hovered = false;
    bool m_pressed = false;
    OpacityFader *m_hover;
    OpacityFader *m_press;
};
