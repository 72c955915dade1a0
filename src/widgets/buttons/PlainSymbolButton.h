#pragma once

#include "widgets/glyphs/SymbolFace.h"

#include <QtWidgets/QAbstractButton>

// A symbol from the registry as a button with no bezel: the widget is the symbol's own box, so
// only the glyph takes clicks. It reads as a button named by its label.
class PlainSymbolButton final : public QAbstractButton
{
    Q_OBJECT

public:
    PlainSymbolButton(const QString &symbol, double pointSize, const QString &label,
                      QWidget *parent = nullptr);

    // The glyph's colour; its alpha is multiplied by `opacity`.
    void setColor(const QColor &color, double opacity = 1.0);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SymbolFace m_face;
};
