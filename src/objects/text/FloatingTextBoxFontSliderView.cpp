/*
 * Builds a fixed-size row and passes slider moves on to the text box as whole sizes. QSlider holds
 * integers, so it counts tenths of a point. The starting value is set before the signal is
 * connected, so opening the row does not change the box.
 */
#include "objects/text/FloatingTextBoxFontSliderView.h"

#include "objects/text/FloatingTextBoxView.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <cmath>

FloatingTextBoxFontSliderView::FloatingTextBoxFontSliderView(FloatingTextBoxView &box)
    : m_box(&box), m_slider(new QSlider(Qt::Horizontal, this)), m_valueLabel(new QLabel(this))
{
    // Qt reports -1 for the pixel size of a font set in points, so the point size is used then.
    const double current = box.effectiveFont().pixelSize() > 0 ? box.effectiveFont().pixelSize()
                                                               : box.effectiveFont().pointSizeF();
    auto *title = new QLabel(tr("Text Size"), this);
    title->setFont(Fonts::system(11, QFont::Medium));
    m_valueLabel->setFont(Fonts::system(11, QFont::Medium));
    m_valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_valueLabel->setMinimumWidth(26);
    m_valueLabel->setText(QString::number(std::lround(current)));
    m_slider->setRange(8 * tenths, 48 * tenths);
    // QSlider clamps to its range: at 60 pt the handle stands at 48 while the label still says 60.
    m_slider->setValue(int(std::lround(current * tenths)));
    m_slider->setTickPosition(QSlider::NoTicks);
    connect(m_slider, &QSlider::valueChanged, this,
            [this](int value) { sliderChanged(double(value) / tenths); });

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(8);
    row->addWidget(title, 0, Qt::AlignVCenter);
    row->addWidget(m_slider, 1, Qt::AlignVCenter);
    row->addWidget(m_valueLabel, 0, Qt::AlignVCenter);
    setFixedSize(240, 28);
}

void FloatingTextBoxFontSliderView::sliderChanged(double points)
{
    // std::round takes halves away from zero.
    const double whole = std::round(points);
    m_valueLabel->setText(QString::number(whole));
    if (m_box)
        m_box->setFontSize(whole);
}
