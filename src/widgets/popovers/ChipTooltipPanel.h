#pragma once

#include "widgets/opacity/PaintedOutline.h"

#include <QtGui/QFont>
#include <QtWidgets/QWidget>

// The chip tooltip's window: a frameless tool window at the pop-up level that lets input
// through and draws 11-point text on a rounded background: one line, or lines wrapped at a
// given width. ChipTooltipController and the library's reminder tooltips drive it.
class ChipTooltipPanel final : public QWidget, public PaintedOutline
{
    Q_OBJECT

public:
    static constexpr double horizontalPadding = 9;
    static constexpr double verticalPadding = 5;
    static constexpr double cornerRadius = 6;

    ChipTooltipPanel();

    QString text() const { return m_text; }
    // Sets the text and sizes the panel to it: text width + 18 by text height + 10.
    void setText(const QString &text);
    // Sets the text wrapped between words (inside a word too long for a line) at
    // `maxTextWidth`, and sizes the panel to it: the widest line, rounded up and at most
    // `maxTextWidth`, + 18 by the lines' height, rounded up, + 10.
    void setWrappingText(const QString &text, double maxTextWidth);
    QPainterPath paintedOutline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont m_font;
    QString m_text;
    // 0 for one line.
    double m_wrapWidth = 0;
};
