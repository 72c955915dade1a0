#pragma once

#include "widgets/color/SwatchPaint.h"

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>
#include <optional>

// A round colour button of the popover's colour row. The note look: a halo and ring in the
// accent tint while selected, the colour's body (or a palette placeholder without one) and,
// for rainbow themes, a ring of the outline colours. The shape look: a plain disc with a thin
// dark border.
class ColourSwatch : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Look { note, shape };

    ColourSwatch(Look look, int diameter, QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // Any text: what is not six hex digits after dropping "#" draws mid grey.
    void setHex(const std::optional<QString> &hex);
    std::optional<QString> hex() const { return m_hex; }
    void setOutlineHexes(const std::optional<QStringList> &hexes);
    void setTint(const QColor &tint);
    void setDark(bool dark);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    Look m_look;
    int m_diameter;
    bool m_selected = false;
    bool m_dark = false;
    std::optional<QString> m_hex;
    std::optional<QStringList> m_outline;
    QColor m_tint;
};
