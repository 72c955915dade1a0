#pragma once

#include "widgets/WidgetAccessibility.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QAbstractButton>

class QVariantAnimation;

// A 30 by 26 toggle for one text style of new notes ("B", "I" or "U"), its label drawn in the
// style it stands for. On, it is washed and outlined in the tint with primary text; off, it
// has the control fill, secondary text and a faint hover wash that fades in over 0.12 s (at
// once with reduced motion). It owns only its hover: a click asks for the other value and the
// owner sets what it stored. It reads as "Bold", "Italic" or "Underline", "On" or "Off".
class TextStylePill final : public QAbstractButton, public AccessibleOnOffToggle
{
    Q_OBJECT

public:
    TextStylePill(const QString &label, const QFont &font, bool underline,
                  QWidget *parent = nullptr);

    void setOn(bool on);
    bool isOn() const { return isChecked(); }
    void setTint(const QColor &tint);
    // The hover wash's strength now, 0 to 1.
    double hoverWash() const { return m_hoverWash; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void toggledByUser(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool hitButton(const QPoint &pos) const override;
    void nextCheckState() override {}

private:
    void setHovering(bool hovering);

    QFont m_font;
    bool m_underline;
    QColor m_tint;
    double m_hoverWash = 0;
    QVariantAnimation *m_hoverFade;
};
