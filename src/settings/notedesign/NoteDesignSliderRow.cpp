/*
 * Maps a range of doubles onto an integer slider and shows the exact value as text beside it. A
 * drag goes from the slider through m_current to the label and then to the owner, while setValue()
 * goes the other way and reports nothing. The owner's format function makes the text in both
 * directions.
 */
#include "settings/notedesign/NoteDesignSliderRow.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>

#include <algorithm>
#include <cmath>

namespace {

// Fine enough to pass for continuous at any slider width.
constexpr int sliderSteps = 10000;

} // namespace

NoteDesignSliderRow::NoteDesignSliderRow(const QString &label, double minimum, double maximum,
                                         std::function<QString(double)> format,
                                         double labelWidth, QWidget *parent)
    : QWidget(parent), m_minimum(minimum), m_maximum(maximum), m_valueText(std::move(format)),
      m_slider(new QSlider(Qt::Horizontal)), m_value(new QLabel)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto *title = new QLabel(label);
    title->setFont(Fonts::system(12, QFont::Medium));
    title->setForegroundRole(QPalette::PlaceholderText);
    title->setWordWrap(true);
    title->setFixedWidth(int(labelWidth));
    row->addWidget(title);
    m_slider->setRange(0, sliderSteps);
    m_slider->setAccessibleName(label);
    row->addWidget(m_slider, 1);
    m_value->setFont(Fonts::monospaced(11, QFont::Medium));
    m_value->setForegroundRole(QPalette::PlaceholderText);
    m_value->setMinimumWidth(40);
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_value);

    connect(m_slider, &QSlider::sliderMoved, this, [this](int position) {
        // With a range of 10 to 30, position 2500 gives 10 + 20 * 2500 / 10000 = 15. The label is
        // updated before the owner hears of the move.
        m_current = m_minimum + (m_maximum - m_minimum) * position / sliderSteps;
        m_value->setText(valueText());
        Q_EMIT moved(m_current);
    });
    connect(m_slider, &QSlider::sliderPressed, this, [this] { Q_EMIT editingChanged(true); });
    connect(m_slider, &QSlider::sliderReleased, this, [this] { Q_EMIT editingChanged(false); });
}

void NoteDesignSliderRow::setValue(double value)
{
    // Kept as given, even outside the range; the clamp below affects the handle's position and not
    // the value or its text.
    m_current = value;
    // The range must not be empty, as its width is the divisor. In a range of 0 to 50, 12.5 gives
    // 0.25 and so position 2500.
    const double fraction = std::clamp((value - m_minimum) / (m_maximum - m_minimum), 0.0, 1.0);
    const QSignalBlocker quiet(m_slider);
    // During a drag the handle belongs to the pointer, so a value the owner sends back in answer
    // to moved() changes the text but does not pull the handle.
    if (!m_slider->isSliderDown())
        m_slider->setValue(int(std::lround(fraction * sliderSteps)));
    m_value->setText(valueText());
    m_slider->setAccessibleDescription(m_value->text());
}

QString NoteDesignSliderRow::valueText() const
{
    return m_valueText(m_current);
}

void NoteDesignSliderRow::setTint(const QColor &tint)
{
    QPalette palette = m_slider->palette();
    palette.setColor(QPalette::Highlight, tint);
    m_slider->setPalette(palette);
}
