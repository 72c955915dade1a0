/*
 * Keeps a popup menu of checkable rows in step with the last rendered inputs and turns a click on
 * a row into a signal, leaving the sort itself to the listener. render() stores the inputs,
 * rebuilds the rows only when their list differs, then reapplies the checks. The row handlers read
 * those stored inputs when they fire, not when they are connected.
 */
#include "library/toolbar/LibrarySortMenuButton.h"

#include "library/toolbar/LibraryToolbarSymbols.h"

#include <QtGui/QActionGroup>
#include <QtWidgets/QMenu>

LibrarySortMenuButton::LibrarySortMenuButton(QWidget *parent)
    : QToolButton(parent), m_menu(new QMenu(this)), m_rowGroup(new QActionGroup(this))
{
    setObjectName(QStringLiteral("library.sort-notes"));
    LibraryToolbarSymbols::styleButton(*this);
    // Popped up by hand rather than through setMenu(), which would draw a menu arrow.
    connect(this, &QAbstractButton::clicked, this,
            [this] { m_menu->popup(mapToGlobal(QPoint(0, height()))); });
    m_rowGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    render(Inputs{});
}

void LibrarySortMenuButton::render(const Inputs &inputs)
{
    // Compared before the assignment below, which overwrites the old rows.
    const bool rowsChanged = inputs.rows != m_inputs.rows;
    m_inputs = inputs;
    if (rowsChanged)
        rebuildRows();
    applyChecks();
    setIcon(LibraryToolbarSymbols::icon(QStringLiteral("arrow.up.arrow.down"),
                                        LibraryToolbarSymbols::ink(inputs.isDark)));
    setText(inputs.title);
    m_menu->setTitle(inputs.title);
    setAccessibleName(inputs.title);
    setAccessibleDescription(inputs.value);
    setToolTip(inputs.help);
    setEnabled(inputs.enabled);
}

void LibrarySortMenuButton::rebuildRows()
{
    // actions() returns a copy of the list, so deleting a row, which takes it out of the group and
    // the menu, does not disturb the loop.
    for (QAction *row : m_rowGroup->actions())
        delete row;
    m_menu->clear();
    for (const LibraryToolbarControls::SortRow &row : m_inputs.rows) {
        QAction *action = m_menu->addAction(row.title);
        action->setCheckable(true);
        action->setData(row.value);
        m_rowGroup->addAction(action);
        // Qt has already checked the chosen row when triggered arrives, so the rendered check is
        // put back before anything is reported. The value is captured by copy because `row` ends
        // with the loop.
        connect(action, &QAction::triggered, this, [this, value = row.value] {
            applyChecks();
            if (value != m_inputs.checkedRow)
                Q_EMIT rowChosen(value);
        });
    }
}

void LibrarySortMenuButton::applyChecks()
{
    // An empty checkedRow equals no string, so it clears every row.
    for (QAction *row : m_rowGroup->actions())
        row->setChecked(m_inputs.checkedRow == row->data().toString());
}
