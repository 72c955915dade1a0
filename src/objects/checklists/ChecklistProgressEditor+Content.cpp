/*
 * Builds and redraws three bodies of the progress editor: a counter with a ring, a goal with a
 * bar, and a percentage with a slider and presets. Each build method creates its controls and
 * wires them to setCurrent, setTotal or markComplete; the matching refresh method then draws them
 * from m_values. A refresh uses the pointers its build has set, so the build must come first. The
 * counter and the goal share the stepper and caption members, and the goal and the percentage
 * share the value label, so a second build would take these over from the first.
 */
#include "objects/checklists/ChecklistProgressEditor.h"

#include "objects/checklists/ChecklistEditorButton.h"
#include "objects/checklists/ChecklistEditorStyle.h"
#include "objects/checklists/ChecklistProgressGauges.h"
#include "objects/checklists/ChecklistRoundedBox.h"
#include "objects/checklists/PercentSlider.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CursorOnHover.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

using namespace ChecklistEditorStyle;

namespace {

// Made on first use and kept for the program's life, so the reference stays valid for callers.
const QColor &completionTint()
{
    static const QColor tint = ChecklistEditorStyle::tint(0.16, 0.78, 0.70);
    return tint;
}

QColor withOpacity(QColor color, double opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

// Sets only the glyph and leaves the colours empty. The refresh methods read this look back and
// fill in the colours, so a button isn't finished until the first refresh.
ChecklistEditorButton *stepButton(ChecklistGlyph glyph, const QString &name, QSize size,
                                  QWidget *parent)
{
    auto *button = new ChecklistEditorButton(parent);
    button->setFixedSize(size);
    button->setAccessibleName(name);
    button->setLook({glyph, 13, true, {}, {}, {}, {}, {}, 0});
    return button;
}

// A plain widget paints its Window colour only with autoFillBackground on; without that the line
// would be invisible.
QWidget *separator(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedSize(1, 18);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, primary(*parent, 0.1));
    line->setPalette(palette);
    return line;
}

} // namespace

// The stretches at both ends keep the stepper centred. The click handlers read m_values when
// clicked, not when built, so a count of 3 asks for 4 and the next click for 5 once that was
// accepted.
void ChecklistProgressEditor::buildWorkedOn(QVBoxLayout &content)
{
    auto *stepper = new QHBoxLayout;
    stepper->setSpacing(18);
    stepper->addStretch(1);
    m_decrease = stepButton(ChecklistGlyph::minus, tr("Decrease"), {44, 38}, this);
    m_ring = new ChecklistProgressRing(m_tint, this);
    m_ring->setAccessibleName(Enums::label(m_values.type));
    m_increase = stepButton(ChecklistGlyph::plus, tr("Increase"), {44, 38}, this);
    stepper->addWidget(m_decrease, 0, Qt::AlignVCenter);
    stepper->addWidget(m_ring, 0, Qt::AlignVCenter);
    stepper->addWidget(m_increase, 0, Qt::AlignVCenter);
    stepper->addStretch(1);
    content.addLayout(stepper);
    connect(m_decrease, &QAbstractButton::clicked, this,
            [this] { setCurrent(m_values.current - 1); });
    connect(m_increase, &QAbstractButton::clicked, this,
            [this] { setCurrent(m_values.current + 1); });

    m_caption = label({}, 12.5, QFont::Normal, this);
    setLabelColor(*m_caption, secondary(*this));
    content.addSpacing(20);
    content.addWidget(m_caption);

    m_markComplete = new ChecklistEditorButton(this);
    m_markComplete->setFixedHeight(44);
    m_markComplete->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_markComplete, &QAbstractButton::clicked, this, [this] { markComplete(); });
    content.addSpacing(18);
    content.addWidget(m_markComplete);
}

// Whether a stepper button can be used is decided by m_values, the same source as the number
// shown, so the limits aren't repeated here.
void ChecklistProgressEditor::refreshWorkedOn()
{
    for (auto [button, available] : {std::pair{m_decrease, m_values.canDecreaseCount()},
                                     std::pair{m_increase, m_values.canIncreaseCount()}}) {
        // Changes a copy of the present look, so the glyph and its size from stepButton are kept.
        ChecklistEditorButton::Look look = button->look();
        look.foreground = primary(*this, available ? 1 : 0.3);
        look.fill = primary(*this, 0.07);
        look.cornerRadius = 9;
        button->setLook(look);
        button->setAvailable(available);
    }
    m_ring->setProgress(m_values.ringFraction(), m_values.current);
    m_caption->setText(workedOnCaption(m_values.current));

    // Once complete, the button trades its tint for muted colours and becomes unavailable. It is
    // drawn from isComplete and not from the count, so the two may differ.
    const bool complete = m_values.isComplete;
    const QColor &tint = completionTint();
    m_markComplete->setLook({ChecklistGlyph::checkmark, 12, true,
                             complete ? tr("Completed") : tr("Mark Complete"),
                             Fonts::system(13, QFont::DemiBold), complete ? secondary(*this) : tint,
                             complete ? primary(*this, 0.05) : withOpacity(tint, 0.12),
                             complete ? primary(*this, 0.12) : withOpacity(tint, 0.5), -1});
    m_markComplete->setAvailable(!complete);
    // Unlike the steppers it keeps the hand once done.
    CursorOnHover::install(*m_markComplete, Qt::PointingHandCursor);
    m_markComplete->setAccessibleName(complete ? tr("Completed") : tr("Mark complete"));
}

// The minus and plus here move the goal, not the count reached; the bar and caption below show how
// the two relate. The strip has no spacing, so the separators touch the buttons' edges, and the
// value label takes all the width left between them.
void ChecklistProgressEditor::buildGoalCount(QVBoxLayout &content)
{
    auto *goal = new ChecklistRoundedBox({11, 0.045, 0.08}, this);
    auto *goalColumn = new QVBoxLayout(goal);
    goalColumn->setContentsMargins(10, 10, 10, 10);
    goalColumn->setSpacing(8);
    QLabel *heading = label(tr("Goal"), 11.5, QFont::DemiBold, goal);
    setLabelColor(*heading, secondary(*this));
    goalColumn->addWidget(heading);

    auto *strip = new ChecklistRoundedBox({8, 0.06, 0}, goal);
    strip->setFixedHeight(38);
    auto *stripRow = new QHBoxLayout(strip);
    stripRow->setContentsMargins(0, 0, 0, 0);
    stripRow->setSpacing(0);
    m_decrease = stepButton(ChecklistGlyph::minus, tr("Decrease"), {36, 38}, strip);
    m_increase = stepButton(ChecklistGlyph::plus, tr("Increase"), {36, 38}, strip);
    m_valueLabel = label({}, 15, QFont::DemiBold, strip);
    stripRow->addWidget(m_decrease);
    stripRow->addWidget(separator(strip), 0, Qt::AlignVCenter);
    stripRow->addWidget(m_valueLabel, 1);
    stripRow->addWidget(separator(strip), 0, Qt::AlignVCenter);
    stripRow->addWidget(m_increase);
    goalColumn->addWidget(strip);
    content.addWidget(goal);
    connect(m_decrease, &QAbstractButton::clicked, this, [this] { setTotal(m_values.total - 1); });
    connect(m_increase, &QAbstractButton::clicked, this, [this] { setTotal(m_values.total + 1); });

    auto *progress = new QVBoxLayout;
    progress->setContentsMargins(4, 0, 4, 0);
    progress->setSpacing(9);
    m_bar = new ChecklistProgressBar(m_tint, this);
    m_caption = label({}, 12.5, QFont::Medium, this);
    setLabelColor(*m_caption, secondary(*this));
    progress->addWidget(m_bar);
    progress->addWidget(m_caption);
    content.addLayout(progress);
}

// With a count of 3 and a goal of 8, the strip shows 8 and the caption reads "3 of 8 times". A
// step to 9 changes both texts and the bar's fraction, so all of them are set together.
void ChecklistProgressEditor::refreshGoalCount()
{
    for (auto [button, available] : {std::pair{m_decrease, m_values.canDecreaseGoal()},
                                     std::pair{m_increase, m_values.canIncreaseGoal()}}) {
        ChecklistEditorButton::Look look = button->look();
        look.foreground = primary(*this, available ? 0.85 : 0.25);
        button->setLook(look);
        button->setAvailable(available);
    }
    m_valueLabel->setText(QString::number(m_values.total));
    m_bar->setFraction(m_values.barFraction());
    // The bar shows its fraction only as a picture, so screen readers get the two numbers as its
    // description.
    m_bar->setAccessibleDescription(tr("%1 of %2").arg(m_values.current).arg(m_values.total));
    m_caption->setText(tr("%1 of %2 times").arg(m_values.current).arg(m_values.total));
}

// Slider and presets both go through setCurrent, so neither has to know of the other;
// refreshPercent brings them into line.
void ChecklistProgressEditor::buildPercent(QVBoxLayout &content)
{
    m_valueLabel = label({}, 30, QFont::Bold, this);
    content.addWidget(m_valueLabel);

    auto *sliderRow = new QHBoxLayout;
    sliderRow->setSpacing(8);
    QLabel *zero = label(QStringLiteral("0%"), 11, QFont::Normal, this);
    QLabel *hundred = label(QStringLiteral("100%"), 11, QFont::Normal, this);
    setLabelColor(*zero, secondary(*this));
    setLabelColor(*hundred, secondary(*this));
    m_slider = new PercentSlider(m_tint, 4, 18, this);
    m_slider->onChange = [this](int percentage) {
        setCurrent(percentage);
    };
    sliderRow->addWidget(zero);
    sliderRow->addWidget(m_slider, 1);
    sliderRow->addWidget(hundred);
    content.addLayout(sliderRow);

    auto *presetRow = new QHBoxLayout;
    presetRow->setSpacing(8);
    // refreshPercent finds each button's value by its index in presets, so the buttons must be
    // appended in that order.
    for (const int preset : presets) {
        auto *button = new ChecklistEditorButton(this);
        button->setCheckable(true);
        // The height follows the font, with 6 points above and below the text: a font 15 high
        // gives a button of 27.
        button->setFixedHeight(QFontMetrics(Fonts::system(12, QFont::Medium)).height() + 12);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setAccessibleName(QStringLiteral("%1%").arg(preset));
        connect(button, &QAbstractButton::clicked, this, [this, preset] { setCurrent(preset); });
        presetRow->addWidget(button);
        m_presetButtons.append(button);
    }
    content.addLayout(presetRow);
}

// A preset is marked only when the percentage equals it exactly, so a slider value between two
// presets leaves them all unmarked.
void ChecklistProgressEditor::refreshPercent()
{
    const int percent = m_values.percentValue();
    m_valueLabel->setText(QStringLiteral("%1%").arg(percent));
    m_slider->setValue(percent);
    for (qsizetype i = 0; i < m_presetButtons.size(); ++i) {
        const bool selected = presets[i] == percent;
        ChecklistEditorButton &button = *m_presetButtons.at(i);
        button.setLook({std::nullopt, 0, false, QStringLiteral("%1%").arg(presets[i]),
                        Fonts::system(12, QFont::Medium), selected ? m_tint : primary(*this),
                        selected ? withOpacity(m_tint, 0.22) : primary(*this, 0.06),
                        selected ? withOpacity(m_tint, 0.5) : QColor(), 7});
        // Qt flips a checkable button on each click, whatever the value is, so the check mark is
        // set from the value here and not left to the click.
        button.setChecked(selected);
    }
}
