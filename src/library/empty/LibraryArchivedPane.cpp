/*
 * Builds the pane that stands in for archived notes: a symbol, two texts and a button connected
 * straight to the callback it was given. The constructor creates the labels without their final
 * colours, and recolor supplies them at the end of construction and again on each palette change.
 */
#include "library/empty/LibraryArchivedPane.h"

#include "library/empty/LibraryEmptyStateLook.h"

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace LibraryEmptyStateLook;

LibraryArchivedPane::LibraryArchivedPane(std::function<void()> showArchiveFiles, QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    QVBoxLayout *column = centredColumn(*this);
    m_symbol = new QLabel;
    m_symbol->setObjectName(QStringLiteral("archivedPaneSymbol"));
    m_message =
        textLabel(tr("Archived notes stay out of the way but remain available."), 14, true, {});
    m_hint = textLabel(tr("Archiving saves a note as a text file and removes it from Mirvo."), 12,
                       false, {});
    auto *button = new QPushButton(tr("Show Archive Files"));
    button->setObjectName(QStringLiteral("showArchiveFiles"));
    connect(button, &QPushButton::clicked, this, std::move(showArchiveFiles));
    // Item 0 is the stretch above the content, so the rows go in from 1 and stay ahead of the
    // stretch below.
    int row = 1;
    column->insertWidget(row++, m_symbol, 0, Qt::AlignHCenter);
    column->insertWidget(row++, m_message);
    column->insertWidget(row++, m_hint);
    column->insertSpacing(row++, 4);
    column->insertWidget(row, button, 0, Qt::AlignHCenter);
    recolor();
}

void LibraryArchivedPane::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The labels hold colours computed from the pane's palette, which would keep the old shades
    // after a theme change.
    if (event->type() == QEvent::PaletteChange)
        recolor();
}

void LibraryArchivedPane::recolor()
{
    showSymbol(*m_symbol, u"archivebox", 36, tertiaryColor(palette()));
    setTextColor(*m_message, secondaryColor(palette()));
    setTextColor(*m_hint, tertiaryColor(palette()));
}
