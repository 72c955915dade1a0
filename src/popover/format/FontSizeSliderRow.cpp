#include "popover/format/FontSizeSliderRow.h"

#include "model/popover/FormatPanelValues.h"
#include "popover/format/DoubleSlider.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

FontSizeSliderRow::FontSizeSliderRow(Actions actions, QWidget *parent)
    : QWidget(parent), m_actions(std::move(actions)),
      m_slider(new DoubleSlider(FormatPanelValues::lowestTextSize,
                                FormatPanelValues::highestTextSize, this)),
      m_size(new QLabel(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_slider->setAccessibleName(tr("Font size"));
    QFont sizeFont = font();
    sizeFont.setPointSizeF(11);
    sizeFont.setWeight(QFont::Medium);
    m_size->setFont(sizeFont);
    m_size->setFixedWidth(28);
    m_size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_slider, 1);
    row->addWidget(m_size);
    setMinimumWidth(86);
    connect(m_slider, &QSlider::sliderReleased, this, &FontSizeSliderRow::endEditing);
    connect(m_slider, &DoubleSlider::moved, this, [this](double points) {
        move(points);
        // A key or a click on the track is an edit of its own.
        if (!m_slider->isSliderDown())
            endEditing();
    });
    showValue();
}

FontSizeSliderRow::~FontSizeSliderRow()
{
    endEditing();
}

void FontSizeSliderRow::setStoredValue(double points)
{
    m_storedValue = points;
    showValue();
}

void FontSizeSliderRow::setTint(const QColor &tint)
{
    m_slider->setTint(tint);
}

void FontSizeSliderRow::hideEvent(QHideEvent *event)
{
    endEditing();
    QWidget::hideEvent(event);
}

void FontSizeSliderRow::move(double points)
{
    m_dragValue = points;
    showValue();
    if (m_actions.preview)
        m_actions.preview(points);
}

void FontSizeSliderRow::endEditing()
{
    if (const std::optional<double> reached = std::exchange(m_dragValue, std::nullopt);
        reached && m_actions.commit)
        m_actions.commit(*reached);
    showValue();
}

void FontSizeSliderRow::showValue()
{
    const double shown = displayedValue();
    if (!m_slider->isSliderDown())
        m_slider->setDoubleValue(shown);
    const int points = FormatPanelValues::wholePointSize(shown);
    m_size->setText(tr("%1pt").arg(points));
    m_slider->setAccessibleDescription(tr("%1 points").arg(points));
}
