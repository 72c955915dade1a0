/*
 * Runs one slider edit from start to finish. The beginning seeds the drag value from the stored
 * one, each move replaces and previews it, and the end takes it out, commits it and clears the
 * shared preview. While the drag value is set it wins over the stored one, so a refresh in
 * mid-drag does not change what is shown. Letting go, hiding and destruction all finish through
 * the same method.
 */
#include "popover/format/OpacitySliderRow.h"

#include "model/appearance/NoteLivePreviewState.h"
#include "model/popover/FormatPanelValues.h"
#include "platform/desktop/fonts/Fonts.h"
#include "popover/format/DoubleSlider.h"
#include "widgets/FittedText.h"
#include "widgets/ShrinkingLabel.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

OpacitySliderRow::OpacitySliderRow(double minimum, double maximum, Actions actions, QWidget *parent)
    : QWidget(parent), m_actions(std::move(actions)),
      m_label(new ShrinkingLabel(Fonts::system(12, QFont::Medium), 0.85, this)),
      m_slider(new DoubleSlider(minimum, maximum, this)), m_percent(new QLabel(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setFixedWidth(66);
    m_label->setForegroundRole(QPalette::PlaceholderText);
    const QFont percentFont = Fonts::system(11, QFont::Medium);
    m_percent->setFont(percentFont);
    // Sized from the widest text, 100%, so that the slider beside it keeps its width as the digits
    // change.
    m_percent->setFixedWidth(FittedText::frameWidth(percentFont, tr("%1%").arg(100), 34));
    m_percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_label);
    row->addWidget(m_slider, 1);
    row->addWidget(m_percent);
    connect(m_slider, &DoubleSlider::editingChanged, this, [this](bool editing) {
        if (editing)
            beginEditing();
        else
            endEditing();
    });
    connect(m_slider, &DoubleSlider::moved, this, [this](double value) {
        // A key or the wheel is an edit of its own.
        if (m_slider->isEditing()) {
            move(value);
            return;
        }
        // A single step from 0.6 to 0.65 thus previews 0.65, commits it and clears the preview in
        // one go.
        beginEditing();
        move(value);
        endEditing();
    });
    showValue();
}

OpacitySliderRow::~OpacitySliderRow()
{
    endEditing();
}

void OpacitySliderRow::setLabel(const QString &label, const QString &accessibilityLabel)
{
    m_label->setFullText(label);
    m_slider->setAccessibleName(accessibilityLabel);
}

void OpacitySliderRow::setStoredValue(double value)
{
    m_storedValue = value;
    showValue();
}

void OpacitySliderRow::setTint(const QColor &tint)
{
    m_slider->setTint(tint);
}

void OpacitySliderRow::hideEvent(QHideEvent *event)
{
    endEditing();
    QWidget::hideEvent(event);
}

void OpacitySliderRow::beginEditing()
{
    // The flag makes repeated calls hold the images once, and pairs that hold with one release in
    // endEditing.
    if (!std::exchange(m_pausedGIFs, true) && m_actions.holdImages)
        m_actions.holdImages(true);
    if (!m_dragValue)
        m_dragValue = m_storedValue;
}

void OpacitySliderRow::move(double value)
{
    m_dragValue = value;
    showValue();
    if (m_actions.preview)
        m_actions.preview(value);
}

void OpacitySliderRow::endEditing()
{
    // The flag and the drag value are reset before their callbacks run, so a callback that leads
    // back here, by hiding the row for example, neither releases nor commits twice.
    if (std::exchange(m_pausedGIFs, false) && m_actions.holdImages)
        m_actions.holdImages(false);
    // The commit reaches the store before the preview lets go of the note.
    if (const std::optional<double> reached = std::exchange(m_dragValue, std::nullopt);
        reached && m_actions.commit)
        m_actions.commit(*reached);
    NoteLivePreviewState::shared().clear();
    // The value reached is not copied into the stored one here; after the drag the row shows it
    // once setStoredValue has brought it.
    showValue();
}

void OpacitySliderRow::showValue()
{
    const double shown = displayedValue();
    // The knob is left alone while the mouse holds it; the percentage still follows.
    if (!m_slider->isSliderDown())
        m_slider->setDoubleValue(shown);
    const int percent = FormatPanelValues::percent(shown);
    m_percent->setText(tr("%1%").arg(percent));
    m_slider->setAccessibleDescription(tr("%1 percent").arg(percent));
}
