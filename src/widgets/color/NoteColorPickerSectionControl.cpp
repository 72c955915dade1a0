/*
 * Turns a list of sections into a row of segment buttons with the chosen one highlighted. A click
 * goes to choose(), which stores the new selection, calls showSelection() to mark the segments and
 * set up the highlight, and then emits selectionChanged(); setSelection() takes the same path
 * without animation or signal. m_sections and m_segments share an index, and separator i stands
 * before segment i + 1. The segments are child widgets, so they appear on top of the separators
 * and highlight that paintEvent() draws.
 */
#include "widgets/color/NoteColorPickerSectionControl.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/SectionSegment.h"
#include "widgets/WidgetAccessibility.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>

namespace {

constexpr int sectionRowInset = 3;
constexpr double sectionRowRadius = 8;
constexpr double sectionHighlightRadius = 6;
constexpr QSize sectionSeparatorSize(1, 13);

QColor sectionTint(const QWidget &widget, double opacity)
{
    QColor color = widget.palette().color(QPalette::WindowText);
    color.setAlphaF(opacity);
    return color;
}

} // namespace

NoteColorPickerSectionControl::NoteColorPickerSectionControl(
    const QList<NoteColorPickerSection> &sections, NoteColorPickerSection selection,
    QWidget *parent)
    : QWidget(parent), m_sections(sections), m_selection(selection),
      m_slide(new QVariantAnimation(this))
{
    WidgetAccessibility::install();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14 + sectionRowInset, 20 + sectionRowInset, 14 + sectionRowInset,
                            10 + sectionRowInset);
    row->setSpacing(2);
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (i > 0) {
            // A spacer only reserves a slot in the row; paintEvent() draws the line there. The
            // layout owns the item, so m_separators holds plain pointers that stay valid only
            // while the layout keeps it.
            auto *separator =
                new QSpacerItem(sectionSeparatorSize.width(), sectionSeparatorSize.height(),
                                QSizePolicy::Fixed, QSizePolicy::Fixed);
            m_separators.append(separator);
            row->addItem(separator);
        }
        const NoteColorPickerSection section = sections.at(i);
        auto *segment = new SectionSegment(title(section), this);
        connect(segment, &QAbstractButton::clicked, this, [this, section] { choose(section); });
        m_segments.append(segment);
        row->addWidget(segment);
    }
    m_slide->setDuration(120);
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    // m_highlight counts only while the slide runs: each tick stores the interpolated rectangle,
    // and highlightRect() hands it to the next paint.
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_highlight = value.toRectF();
        update();
    });
    showSelection(false);
}

QString NoteColorPickerSectionControl::title(NoteColorPickerSection section)
{
    return Enums::label(section);
}

void NoteColorPickerSectionControl::setSelection(NoteColorPickerSection selection)
{
    if (assignIfChanged(m_selection, selection))
        showSelection(false);
}

void NoteColorPickerSectionControl::choose(NoteColorPickerSection section)
{
    // A click on the segment that is already selected ends here, with no repaint and no signal.
    if (!assignIfChanged(m_selection, section))
        return;
    // Shown before the signal goes out, so a listener that asks for selection() or the segments
    // finds the new state.
    showSelection(!AccessibilitySettings::reduceMotion());
    Q_EMIT selectionChanged(section);
}

bool NoteColorPickerSectionControl::isSeparatorVisible(qsizetype index) const
{
    return !NoteColorPickerSections::isSeparatorHidden(m_sections, m_selection, index);
}

bool NoteColorPickerSectionControl::isAnimating() const
{
    return m_slide->state() == QAbstractAnimation::Running;
}

QRectF NoteColorPickerSectionControl::selectedSegmentRect() const
{
    // A selection that is not in the list gives index -1 and an empty rectangle instead of an
    // out-of-range access. The geometry is read afresh on each call, so the result follows a
    // resize.
    const qsizetype index = m_sections.indexOf(m_selection);
    return index < 0 ? QRectF() : QRectF(m_segments.at(index)->geometry());
}

void NoteColorPickerSectionControl::showSelection(bool animated)
{
    for (qsizetype i = 0; i < m_segments.size(); ++i)
        m_segments.at(i)->setSelectedItem(m_sections.at(i) == m_selection);
    // Read before stop(): highlightRect() returns m_highlight only while the animation runs, so
    // stopping first would lose the position of a slide in progress.
    const QRectF from = highlightRect();
    m_slide->stop();
    // A hidden control skips the slide. With the animation stopped, highlightRect() falls back to
    // the geometry of the selected segment.
    if (animated && isVisible()) {
        m_highlight = from;
        m_slide->setStartValue(from);
        m_slide->setEndValue(selectedSegmentRect());
        m_slide->start();
    }
    update();
}

// Between choices the highlight sits on the selected segment wherever the layout put it.
QRectF NoteColorPickerSectionControl::highlightRect() const
{
    return isAnimating() ? m_highlight : selectedSegmentRect();
}

void NoteColorPickerSectionControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF row =
        QRectF(contentsRect())
            .adjusted(-sectionRowInset, -sectionRowInset, sectionRowInset, sectionRowInset);
    painter.setPen(QPen(sectionTint(*this, 0.12), 0.5));
    painter.setBrush(sectionTint(*this, 0.09));
    painter.drawRoundedRect(row.adjusted(0.25, 0.25, -0.25, -0.25), sectionRowRadius,
                            sectionRowRadius);

    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < m_separators.size(); ++i) {
        // Separator 0 lies between segments 0 and 1 and isSeparatorVisible() counts from 1, hence
        // i + 1.
        if (!isSeparatorVisible(i + 1))
            continue;
        const QRect slot = m_separators.at(i)->geometry();
        QRectF separator(QPointF(0, 0), QSizeF(sectionSeparatorSize));
        // The slot can be taller than the 13-point line, so the line keeps its own size and is
        // centred in it.
        separator.moveCenter(QRectF(slot).center());
        painter.setBrush(sectionTint(*this, 0.22));
        painter.drawRoundedRect(separator, 0.5, 0.5);
    }
    painter.setBrush(palette().color(QPalette::Highlight));
    painter.drawRoundedRect(highlightRect(), sectionHighlightRadius, sectionHighlightRadius);
}
