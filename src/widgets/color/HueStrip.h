#pragma once

#include "widgets/AccessibleAdjustable.h"

#include <QtWidgets/QWidget>

// The colour picker's vertical hue gradient, red at the top through the hues to red at the
// bottom, with a bar at the current hue. The bar is wider than the strip, so the widget keeps
// `barOverhang` points free on either side of the strip itself.
class HueStrip : public QWidget, public AccessibleAdjustable
{
    Q_OBJECT

public:
    explicit HueStrip(QWidget *parent = nullptr);

    double hue() const { return m_hue; }
    // Shows the hue without reporting it.
    void setHue(double hue);
    QRectF stripRect() const;
    // The centre of the bar in this widget.
    double barCentreY() const;

    double adjustableValue() const override { return m_hue; }
    void setAdjustableValue(double value) override { edit(value); }
    QString adjustableValueText() const override;

    static constexpr int barOverhang = 3;

Q_SIGNALS:
    void hueEdited(double hue);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void editAt(double y);
    void edit(double hue);

    double m_hue = 0;
};
