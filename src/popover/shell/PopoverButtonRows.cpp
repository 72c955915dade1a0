/*
 * Stacks flat buttons and nested sections in one vertical layout, in the order they are added, so
 * a section meant to stand above the rows must be added before them. Rows start without text:
 * refresh fills in titles, checks and visibility from each row's callbacks, after the nested
 * sections.
 */
#include "popover/shell/PopoverButtonRows.h"

#include "popover/shell/PopoverSnapshot.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>

PopoverButtonRows::PopoverButtonRows(QWidget *parent)
    : PopoverSection(parent), m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
}

QPushButton *PopoverButtonRows::makeButton(const QString &title)
{
    auto *button = new QPushButton(title, this);
    button->setFlat(true);
    button->setFocusPolicy(Qt::StrongFocus);
    m_layout->addWidget(button);
    return button;
}

void PopoverButtonRows::addRow(Row row)
{
    QPushButton *button = makeButton(QString());
    button->setCheckable(bool(row.checked));
    // The row goes with the panel: what it does is held by the connection, not the row.
    connect(button, &QPushButton::clicked, this, [this, action = row.action, order = row.order] {
        QWidget *panel = window();
        if (order == Order::recordFirst)
            action();
        panel->close();
        if (order == Order::closeFirst)
            action();
    });
    // The connection's capture has already copied the action and the order, so the row can be
    // moved from here.
    m_entries.append({button, std::move(row)});
}

void PopoverButtonRows::addSection(PopoverSection *section)
{
    section->setParent(this);
    m_layout->addWidget(section);
    m_sections.append(section);
}

void PopoverButtonRows::refresh(const PopoverSnapshot &snapshot)
{
    for (PopoverSection *section : std::as_const(m_sections))
        section->refresh(snapshot);
    for (const Entry &entry : std::as_const(m_entries)) {
        entry.button->setText(entry.row.title(snapshot));
        // A click flips a checkable button by itself; this puts it back to what the snapshot says.
        // setChecked does not emit clicked, so no action runs.
        if (entry.row.checked)
            entry.button->setChecked(entry.row.checked(snapshot));
        entry.button->setVisible(!entry.row.shown || entry.row.shown(snapshot));
    }
}
