#pragma once

#include "model/preferences/CloseButtonXStyle.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// Draws one close-button glyph filling its bounds. It takes no clicks, so they reach what
// lies beneath, and repaints only when its style or colour really changes.
class CloseButtonStyleGlyphView : public QWidget
{
    Q_OBJECT

public:
    explicit CloseButtonStyleGlyphView(QWidget *parent = nullptr);

    CloseButtonXStyle style() const { return m_style; }
    void setStyle(CloseButtonXStyle style);
    // Initially the palette's text colour.
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CloseButtonXStyle m_style = CloseButtonXStyle::Classic;
    QColor m_color;
};
