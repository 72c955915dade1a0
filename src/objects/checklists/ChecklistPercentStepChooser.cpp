/*
 * Holds one percentage and one step and keeps the controls in line with them. The slider goes
 * through setCurrent and the step buttons through pick; each stores the value, redraws through
 * refresh and only then calls the host, so the host finds the chooser already up to date. A
 * callback that isn't set is skipped.
 */
#include "objects/checklists/ChecklistPercentStepChooser.h"

#include "model/values/AssignIfChanged.h"
#include "objects/checklists/ChecklistControlHeader.h"
#include "objects/checklists/ChecklistEditorButton.h"
#include "objects/checklists/ChecklistEditorStyle.h"
#include "objects/checklists/ChecklistRoundedBox.h"
#include "objects/checklists/PercentSlider.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

using namespace ChecklistEditorStyle;

// The closing refresh fills in the label, slider and buttons, so it has to come after all of them
// exist. It reports nothing to the host: should the slider echo the value it is given, setCurrent
// finds it unchanged.
ChecklistPercentStepChooser::ChecklistPercentStepChooser(int step, int current, const QColor &tint,
                                                         Callbacks callbacks, QWidget *parent)
    : QWidget(parent), m_step(step), m_current(current), m_tint(tint),
      m_callbacks(std::move(callbacks))
{
    const auto close = [this] {
        if (m_callbacks.onClose)
            m_callbacks.onClose();
    };
    QVBoxLayout *column = ChecklistControlHeader::headColumn(*this, tr("Percent"),
                                                             ChecklistGlyph::percent, tint, close);

    auto *content = new QVBoxLayout;
    content->setContentsMargins(18, 16, 18, 18);
    content->setSpacing(18);
    column->addLayout(content);

    auto *value = new QVBoxLayout;
    value->setSpacing(14);
    m_valueLabel = label({}, 30, QFont::Bold, this);
    value->addWidget(m_valueLabel);
    auto *sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(10);
    QLabel *zero = label(QStringLiteral("0%"), 11, QFont::Normal, this);
    QLabel *hundred = label(QStringLiteral("100%"), 11, QFont::Normal, this);
    setLabelColor(*zero, secondary(*this));
    setLabelColor(*hundred, secondary(*this));
    m_slider = new PercentSlider(tint, 4, 18, this);
    m_slider->onChange = [this](int percentage) {
        setCurrent(percentage);
    };
    sliderRow->addWidget(zero);
    sliderRow->addWidget(m_slider, 1);
    sliderRow->addWidget(hundred);
    value->addLayout(sliderRow);
    content->addLayout(value);

    m_countByBox = new ChecklistRoundedBox({11, 0.045, 0.08}, this);
    auto *box = new QVBoxLayout(m_countByBox);
    box->setContentsMargins(12, 12, 12, 12);
    box->setSpacing(10);
    auto *heading = new QHBoxLayout;
    heading->setSpacing(7);
    auto *headingGlyph = new QLabel(m_countByBox);
    headingGlyph->setPixmap(
        ChecklistEditorGlyphs::pixmap(ChecklistGlyph::plusMinus, QSize(14, 16), tint, 11, true));
    QLabel *headingText = label(tr("Count By"), 12.5, QFont::DemiBold, m_countByBox);
    setLabelColor(*headingText, secondary(*this));
    heading->addWidget(headingGlyph);
    heading->addWidget(headingText);
    heading->addStretch(1);
    box->addLayout(heading);
    auto *stepRow = new QHBoxLayout;
    stepRow->setSpacing(8);
    // Buttons are appended in the order of steps, and both refresh and stepButton rely on sharing
    // that index.
    for (const int each : steps) {
        auto *button = new ChecklistEditorButton(m_countByBox);
        button->setFixedHeight(34);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setCheckable(true);
        button->setAccessibleName(QStringLiteral("%1%").arg(each));
        connect(button, &QAbstractButton::clicked, this, [this, each] { pick(each); });
        stepRow->addWidget(button);
        m_stepButtons.append(button);
    }
    box->addLayout(stepRow);
    content->addWidget(m_countByBox);
    refresh();
}

// A step that isn't offered gets the last button. 10 has index 1; 7 isn't found, which gives index
// 3, cut to 2, the button for 20.
ChecklistEditorButton &ChecklistPercentStepChooser::stepButton(int step) const
{
    const auto index = std::distance(std::begin(steps), std::ranges::find(steps, step));
    return *m_stepButtons.at(std::min<qsizetype>(index, m_stepButtons.size() - 1));
}

// An unchanged value stops here, which also ends any loop in which refresh sets the slider and the
// slider reports back. The range isn't checked, so callers pass a percentage the slider can show.
void ChecklistPercentStepChooser::setCurrent(int percentage)
{
    if (!assignIfChanged(m_current, percentage))
        return;
    refresh();
    if (m_callbacks.onValueChange)
        m_callbacks.onValueChange(percentage);
}

// There is no test for an unchanged step. Clicking the selected button has just unchecked it, as
// Qt does with a checkable button, and refresh has to check it again.
void ChecklistPercentStepChooser::pick(int step)
{
    m_step = step;
    refresh();
    if (m_callbacks.onPick)
        m_callbacks.onPick(step);
}

// Sets the whole look of each button anew, so the previously selected one loses its tint without
// being tracked. The selected state is also put into words for screen readers, which can't rely on
// the colour.
void ChecklistPercentStepChooser::refresh()
{
    m_valueLabel->setText(QStringLiteral("%1%").arg(m_current));
    m_slider->setValue(m_current);
    for (qsizetype i = 0; i < m_stepButtons.size(); ++i) {
        ChecklistEditorButton &button = *m_stepButtons.at(i);
        const bool selected = steps[i] == m_step;
        QColor fill = selected ? m_tint : primary(*this, 0.06);
        if (selected)
            fill.setAlphaF(0.2f);
        QColor outline = m_tint;
        outline.setAlphaF(0.5f);
        button.setLook({std::nullopt, 0, false, QStringLiteral("%1%").arg(steps[i]),
                        Fonts::system(13, QFont::Medium), selected ? m_tint : primary(*this), fill,
                        selected ? outline : QColor(), 8});
        button.setChecked(selected);
        button.setAccessibleDescription(selected ? tr("Selected") : tr("Not selected"));
    }
}

void ChecklistPercentStepChooser::keyPressEvent(QKeyEvent *event)
{
    // Without an onClose callback Escape isn't consumed here and gets QWidget's usual handling.
    if (event->key() == Qt::Key_Escape && m_callbacks.onClose) {
        m_callbacks.onClose();
        return;
    }
    QWidget::keyPressEvent(event);
}
