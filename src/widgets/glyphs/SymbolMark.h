#pragma once

#include "widgets/WidgetAccessibility.h"
#include "widgets/glyphs/SymbolFace.h"

#include <QtWidgets/QWidget>

// A registry symbol drawn in one colour as a widget of its natural size, for layouts that set a
// symbol beside a text. Decoration only: assistive tools skip it.
class SymbolMark final : public QWidget, public AccessiblyHidden
{
    Q_OBJECT

public:
    SymbolMark(const QString &symbol, double pointSize, const QColor &color,
               QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SymbolFace m_face;
};
