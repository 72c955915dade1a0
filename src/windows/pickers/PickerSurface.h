#pragma once

#include "widgets/opacity/PaintedOutline.h"

#include <QtWidgets/QWidget>

// The rounded, opaque surface a caret picker's content sits on inside its see-through panel:
// the window colour with 10-point corners.
class PickerSurface final : public QWidget, public PaintedOutline
{
    Q_OBJECT
public:
    explicit PickerSurface(QWidget *content, QWidget *parent = nullptr);

    QPainterPath paintedOutline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
