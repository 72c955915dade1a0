#pragma once

#include "widgets/AccessibleAdjustable.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

// The square of the colour picker where saturation runs left to right and brightness bottom to
// top, for one hue. A press or drag anywhere sets both; the knob's centre stays 7.5 points
// inside the edges. Assistive tools step saturation, and brightness through two actions.
class SaturationBrightnessPad : public QWidget, public AccessibleAdjustable
{
    Q_OBJECT

public:
    explicit SaturationBrightnessPad(QWidget *parent = nullptr);

    double hue() const { return m_hue; }
    void setHue(double hue);
    double saturation() const { return m_saturation; }
    double brightness() const { return m_brightness; }
    // Shows the values without reporting them.
    void setValues(double saturation, double brightness);
    QPointF knobCentre() const;

    double adjustableValue() const override { return m_saturation; }
    void setAdjustableValue(double value) override;
    QString adjustableValueText() const override;
    QStringList extraActionNames() const override;
    void performExtraAction(const QString &name) override;

    static constexpr double knobDiameter = 15;

Q_SIGNALS:
    // The user moved the knob.
    void valuesEdited(double saturation, double brightness);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The two gradients of the current hue, drawn once per hue and size: a drag on the pad
    // then repaints only the knob over them.
    const QImage &gradients();
    void editAt(const QPointF &position);
    void edit(double saturation, double brightness);

    double m_hue = 0;
    double m_saturation = 0;
    double m_brightness = 1;
    QImage m_gradients;
    double m_gradientsHue = 0;
};
