/*
 * Keeps passing sizes apart from the settled one. move() holds each size as the drag value and
 * previews it; endEditing() takes that value out and commits it once. Hiding or destroying the row
 * also ends an edit, so a size reached is not lost.
 */
#include "popover/format/FontSizeSliderRow.h"

#include "model/popover/FormatPanelValues.h"
#include "platform/desktop/fonts/Fonts.h"
#include "popover/format/DoubleSlider.h"
#include "widgets/FittedText.h"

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
    const QFont sizeFont = Fonts::system(11, QFont::Medium);
    m_size->setFont(sizeFont);
    // Measured for the highest size, so the label keeps its width and the slider does not shift as
    // the digits change.
    m_size->setFixedWidth(FittedText::frameWidth(
        sizeFont, tr("%1pt").arg(int(FormatPanelValues::highestTextSize)), 28));
    m_size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_slider, 1);
    row->addWidget(m_size);
    setMinimumWidth(86);
    connect(m_slider, &DoubleSlider::editingChanged, this, [this](bool editing) {
        if (!editing)
            endEditing();
    });
    connect(m_slider, &DoubleSlider::moved, this, [this](double points) {
        move(points);
        // A key or the wheel is an edit of its own.
        if (!m_slider->isEditing())
            endEditing();
    });
    showValue();
}

FontSizeSliderRow::~FontSizeSliderRow()
{
    // The slider and label are still alive here, as child widgets go after this body, so
    // endEditing() can update them.
    endEditing();
}

void FontSizeSliderRow::setStoredValue(double points)
{
    // Only the stored size changes; a drag value being held stays and is still committed at the
    // end.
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
    // The value is taken out before the commit, so a call that comes back in, or a second end,
    // commits nothing more.
    if (const std::optional<double> reached = std::exchange(m_dragValue, std::nullopt);
        reached && m_actions.commit)
        m_actions.commit(*reached);
    showValue();
}

void FontSizeSliderRow::showValue()
{
    const double shown = displayedValue();
    // While the handle is held its position belongs to the user, so only the label and description
    // follow.
    if (!m_slider->isSliderDown())
        m_slider->setDoubleValue(shown);
    const int points = FormatPanelValues::wholePointSize(shown);
    m_size->setText(tr("%1pt").arg(points));
    m_slider->setAccessibleDescription(tr("%1 points").arg(points));
}
