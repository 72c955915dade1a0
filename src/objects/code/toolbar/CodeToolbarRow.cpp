/*
 * Lays out a search field, a lead control and a group of controls on one line or two, depending on
 * the width. Each resize compares the width with wideWidth, and arrange refills the two line
 * layouts only when the answer changes. The widgets stay children of the row throughout; only
 * layout items are thrown away. setContent must run before the row is measured or resized, because
 * the size calculations read both of its widgets.
 */
#include "objects/code/toolbar/CodeToolbarRow.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

namespace {

void emptyLine(QHBoxLayout &line)
{
    // Deleting an item leaves its widget alive. The nested group layout of the wide form is an
    // item too, and is deleted here with its own items.
    while (QLayoutItem *item = line.takeAt(0))
        delete item;
}

} // namespace

CodeToolbarRow::CodeToolbarRow(QWidget *searchField, Arrangement arrangement, QWidget *parent)
    : QWidget(parent), m_search(searchField), m_arrangement(arrangement)
{
    m_search->setParent(this);
    auto *lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(lineSpacing);
    // The row picks its arrangement from the width it is given, so it must be able to get less.
    lines->setSizeConstraint(QLayout::SetNoConstraint);
    m_firstLine = new QHBoxLayout;
    m_firstLine->setSpacing(groupSpacing);
    m_secondLine = new QHBoxLayout;
    m_secondLine->setSpacing(groupSpacing);
    lines->addLayout(m_firstLine);
    lines->addLayout(m_secondLine);
}

void CodeToolbarRow::setContent(QWidget *lead, QWidget *controls)
{
    m_lead = lead;
    m_controls = controls;
    // The real width is not known yet, so the row starts wide and the first resize corrects it.
    arrange(true);
}

int CodeToolbarRow::wideWidth() const
{
    const QMargins margins = contentsMargins();
    // With no margins, a lead of 30, a leadSpacing of 14 and controls of 400 this gives 160 + 14 +
    // 30 + 14 + 400 = 618; at 617 the row breaks into two lines.
    return margins.left() + searchMinimumWidth + groupSpacing + m_lead->sizeHint().width() +
           m_arrangement.leadSpacing + m_controls->sizeHint().width() + margins.right();
}

QSize CodeToolbarRow::sizeHint() const
{
    return QSize(wideWidth(), QWidget::sizeHint().height());
}

QSize CodeToolbarRow::minimumSizeHint() const
{
    // The narrow arrangement's: the search field at its least beside its neighbour, over the
    // group at its least (a group that wraps needs no more than its widest control).
    const QMargins margins = contentsMargins();
    const int firstLine = searchMinimumWidth + groupSpacing + m_lead->sizeHint().width();
    return QSize(margins.left() + std::max(firstLine, m_controls->minimumSizeHint().width()) +
                     margins.right(),
                 QWidget::minimumSizeHint().height());
}

void CodeToolbarRow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange(width() >= wideWidth());
}

void CodeToolbarRow::arrange(bool wide)
{
    // Most resizes stop here. m_arranged lets the first call through whatever m_wide starts as.
    if (m_arranged && wide == m_wide)
        return;
    m_arranged = true;
    m_wide = wide;
    emptyLine(*m_firstLine);
    emptyLine(*m_secondLine);
    m_search->setMinimumWidth(searchMinimumWidth);
    // The wide form must lift the narrow limit again, or the field would stay at 340 after the row
    // widens.
    m_search->setMaximumWidth(wide ? QWIDGETSIZE_MAX : searchMaximumNarrowWidth);
    if (wide) {
        m_firstLine->addWidget(m_search, 1);
        auto *group = new QHBoxLayout;
        group->setSpacing(m_arrangement.leadSpacing);
        group->addWidget(m_lead);
        group->addWidget(m_controls);
        m_firstLine->addLayout(group);
        return;
    }
    if (m_arrangement.centresLines) {
        m_firstLine->addStretch(1);
        m_secondLine->addStretch(1);
    }
    m_firstLine->addWidget(m_search, 1);
    m_firstLine->addWidget(m_lead);
    m_secondLine->addWidget(m_controls);
    if (m_arrangement.centresLines)
        m_firstLine->addStretch(1);
    // Without centring, this lone trailing stretch holds the group at the leading edge; with it,
    // the stretches on both sides balance.
    m_secondLine->addStretch(1);
}
