/*
 * Assembles the pane and keeps its visible parts in step with the state it owns. The state's
 * signals lead to small render methods that pick the page, show or hide the detail column and show
 * or hide the error row. Requests from the grid and the detail column go the other way, into the
 * state's handlers. The constructor creates the state first, then the widgets that refer to it,
 * then the connections, and finally renders once by hand.
 */
#include "library/stacks/LibraryStacksPane.h"

#include "library/stacks/LibraryStacksEmptyState.h"
#include "library/stacks/LibraryStacksGrid.h"
#include "library/stacks/LibraryStacksPaneInteraction.h"
#include "library/stacks/members/StackDetailColumn.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/input/DropAnswer.h"

#include <QtCore/QMimeData>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

LibraryStacksPane::LibraryStacksPane(LibraryStacksServices &services, QUndoStack *undo,
                                     QWidget *parent)
    : QWidget(parent), m_state(std::make_unique<LibraryStacksPaneState>(services, undo))
{
    setObjectName(QStringLiteral("libraryStacksPane"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    m_stacksColumn = new QStackedWidget;
    m_stacksColumn->setObjectName(QStringLiteral("stacksColumn"));
    m_stacksColumn->setMinimumWidth(stacksColumnMinimumWidth);
    m_stacksColumn->setAcceptDrops(true);
    // The drops are handled in this pane's eventFilter(), on the stacked widget, so they work over
    // the empty state as well as over the cards.
    m_stacksColumn->installEventFilter(this);
    m_emptyState = new LibraryStacksEmptyState;
    m_grid = new LibraryStacksGrid(*m_state);
    m_stacksColumn->addWidget(m_emptyState);
    m_stacksColumn->addWidget(m_grid);
    // The stretch gives the cards all the width the detail column leaves: in a pane 1000 wide they
    // get 700 beside the details and 1000 once those are hidden.
    columns->addWidget(m_stacksColumn, 1);
    m_stackDetail = new StackDetailColumn(*m_state);
    m_detailColumn = m_stackDetail;
    m_detailColumn->setObjectName(QStringLiteral("stackDetailColumn"));
    m_detailColumn->setFixedWidth(detailColumnWidth);
    columns->addWidget(m_detailColumn);
    root->addLayout(columns, 1);

    m_saveErrorRow = new QWidget;
    m_saveErrorRow->setObjectName(QStringLiteral("stacksSaveErrorRow"));
    auto *errorColumn = new QVBoxLayout(m_saveErrorRow);
    errorColumn->setContentsMargins(0, 0, 0, 0);
    errorColumn->setSpacing(0);
    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    errorColumn->addWidget(divider);
    auto *errorLine = new QHBoxLayout;
    errorLine->setContentsMargins(22, 9, 22, 9);
    errorLine->addStretch();
    m_saveErrorButton = new QPushButton(tr("Changes could not be saved"));
    m_saveErrorButton->setObjectName(QStringLiteral("stacksSaveErrorButton"));
    m_saveErrorButton->setFlat(true);
    m_saveErrorButton->setFont(Fonts::system(10));
    m_saveErrorButton->setStyleSheet(QStringLiteral("QPushButton { color: red; border: none; }"));
    errorLine->addWidget(m_saveErrorButton);
    errorColumn->addLayout(errorLine);
    root->addWidget(m_saveErrorRow);
    connect(m_saveErrorButton, &QPushButton::clicked, this, [this] {
        // Copies the stored save error into the error message, whose change signal makes the
        // alerts show it.
        if (const std::optional<QString> error = m_state->saveError())
            m_state->setErrorMessage(*error);
    });

    connect(m_state.get(), &LibraryStacksPaneState::catalogueChanged, this,
            &LibraryStacksPane::renderCatalogue);
    connect(m_state.get(), &LibraryStacksPaneState::selectionChanged, this,
            &LibraryStacksPane::renderDetailColumn);
    connect(m_state.get(), &LibraryStacksPaneState::saveErrorChanged, this,
            &LibraryStacksPane::renderSaveError);
    connect(m_state.get(), &LibraryStacksPaneState::gridFocusRequested, this, [this] {
        // While the empty state is the current page the grid is hidden, so it is not given the
        // focus.
        if (m_stacksColumn->currentWidget() == m_grid)
            m_grid->setFocus(Qt::OtherFocusReason);
    });
    connect(m_grid, &LibraryStacksGrid::cardClicked, m_state.get(),
            &LibraryStacksPaneState::handleCardTap);
    // Reads the pane's state and grid straight away, so it must come after both are made.
    new LibraryStacksPaneInteraction(*this);
    connectStackMenus();
    // The detail column's buttons do what the card menu's items of the same names do.
    connect(m_stackDetail, &StackDetailColumn::openStackRequested, m_state.get(),
            &LibraryStacksPaneState::openStack);
    connect(m_stackDetail, &StackDetailColumn::addNotesRequested, m_state.get(),
            [this](const QUuid &stackID) {
                // The signal carries just an ID, while the state wants the entry; a stack that has
                // left the list is ignored.
                if (const std::optional<LibraryStacksPaneState::Entry> entry =
                        m_state->listedEntry(stackID))
                    m_state->addNotesToStack(*entry);
            });
    // The grid filled itself before these connections existed, so the first page, detail column
    // and error row are set here without waiting for a signal.
    renderCatalogue();
    renderSaveError();
}

// Members are destroyed before QWidget deletes its children, so m_state would otherwise go first.
// Only direct children are deleted, because each takes its own children along; a recursive list
// would delete those twice. Helpers that are plain QObjects still outlive the state and have to
// check for it.
LibraryStacksPane::~LibraryStacksPane()
{
    // The widgets read the state to their end: they go before it.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

void LibraryStacksPane::setInputs(const LibraryStacksPaneState::Inputs &inputs)
{
    m_state->setInputs(inputs);
    // The empty state's wording follows no signal, so it gets the search text here.
    m_emptyState->setSearch(inputs.search);
}

void LibraryStacksPane::renderCatalogue()
{
    // The cast gives both branches one pointer type, which the conditional needs.
    m_stacksColumn->setCurrentWidget(
        m_state->groups().isEmpty() ? static_cast<QWidget *>(m_emptyState) : m_grid);
    // A catalogue change can drop or bring back the selected stack without any change of
    // selection.
    renderDetailColumn();
}

void LibraryStacksPane::renderDetailColumn()
{
    const std::optional<QUuid> &selection = m_state->selection();
    // A selection can name a stack that is not listed, for which the column stays hidden.
    m_detailColumn->setVisible(selection && m_state->listedEntry(*selection));
}

void LibraryStacksPane::renderSaveError()
{
    m_saveErrorRow->setVisible(m_state->saveError().has_value());
}

bool LibraryStacksPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_stacksColumn)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto &drag = static_cast<QDragMoveEvent &>(*event);
        // While the drag moves, having text is enough to be answered as welcome. Whether the text
        // really names usable notes is settled by acceptNoteDrop() on release.
        answerDrop(drag, drag.mimeData()->hasText());
        return true;
    }
    case QEvent::Drop: {
        auto &drop = static_cast<QDropEvent &>(*event);
        // The whole text goes over as a single list element; the result decides how the drop is
        // answered.
        answerDrop(drop, m_state->acceptNoteDrop({drop.mimeData()->text()}));
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}
