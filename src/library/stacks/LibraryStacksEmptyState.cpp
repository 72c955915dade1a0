/*
 * Builds a centred column of symbol, title and description, then lets setSearch() choose the
 * title. The description stays the same in both cases.
 */
#include "library/stacks/LibraryStacksEmptyState.h"

#include "library/empty/LibraryEmptyStateLook.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace LibraryEmptyStateLook;

LibraryStacksEmptyState::LibraryStacksEmptyState(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("stacksEmptyState"));
    QVBoxLayout *column = centredColumn(*this);
    m_symbol = new QLabel;
    m_symbol->setAlignment(Qt::AlignCenter);
    showSymbol(*m_symbol, u"square.stack.3d.up", 40, tertiaryColor(palette()));
    m_title = textLabel({}, 14, true, secondaryColor(palette()));
    m_title->setObjectName(QStringLiteral("stacksEmptyTitle"));
    m_description = textLabel(tr("Create a stack from two or more notes."), 12, false,
                              tertiaryColor(palette()));
    m_description->setObjectName(QStringLiteral("stacksEmptyDescription"));
    int row = 1;
    column->insertWidget(row++, m_symbol, 0, Qt::AlignHCenter);
    column->insertWidget(row++, m_title);
    column->insertWidget(row, m_description);
    // Gives the title, created empty above, its first text. It comes last because setSearch() also
    // reads m_description.
    setSearch({});
}

void LibraryStacksEmptyState::setSearch(const QString &search)
{
    m_title->setText(search.isEmpty() ? tr("Keep your notes together in stacks.")
                                      : tr("No stacks found."));
    // Joins both lines into one name, so a search without results reads "No stacks found. Create a
    // stack from two or more notes." It has to be set again with every new title.
    setAccessibleName(m_title->text() + u' ' + m_description->text());
}

QString LibraryStacksEmptyState::title() const
{
    return m_title->text();
}

QString LibraryStacksEmptyState::description() const
{
    return m_description->text();
}
