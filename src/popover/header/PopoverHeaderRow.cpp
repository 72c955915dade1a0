/*
 * Places the title box and the quick actions in one row and hands each snapshot to both, the title
 * box first. The box has the only stretch, so it takes the spare width.
 */
#include "popover/header/PopoverHeaderRow.h"

#include "popover/header/PopoverQuickActions.h"
#include "popover/header/PopoverTitleBox.h"

#include <QtWidgets/QBoxLayout>

PopoverHeaderRow::PopoverHeaderRow(NotePopoverHost &host, const QUuid &noteID, QWidget *parent)
    : PopoverSection(parent), m_titleBox(new PopoverTitleBox(host, noteID, this)),
      m_quickActions(new PopoverQuickActions(host, noteID, this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(9);
    row->addWidget(m_titleBox, 1, Qt::AlignVCenter);
    row->addWidget(m_quickActions, 0, Qt::AlignVCenter);
}

void PopoverHeaderRow::refresh(const PopoverSnapshot &snapshot)
{
    m_titleBox->refresh(snapshot);
    m_quickActions->refresh(snapshot);
}
