/*
 * Shows the search state and turns keys, clicks and typing into calls on it. Changes flow one way
 * round: input goes to the state, the state signals, and showState() or showSelection() bring the
 * widgets into line. The list's current row is the exception that flows both ways, and a
 * comparison in showSelection() stops the echo. The panel keeps no query or matches of its own,
 * and on closing it only emits a signal, leaving its deletion to its owner.
 */
#include "objects/code/search/CodeBlockSearchPanel.h"

#include "model/codeblocks/CodeBlockSearchState.h"
#include "objects/code/search/CodeBlockSearchField.h"
#include "objects/code/search/CodeBlockSearchResultsList.h"
#include "widgets/pickers/PickerParts.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

CodeBlockSearchPanel::CodeBlockSearchPanel(CodeBlockSearchState &state, QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , m_state(state)
    , m_field(new CodeBlockSearchField(this))
    , m_clear(new PickerSymbolButton(QStringLiteral("xmark"), tr("Clear Search"), this))
    , m_results(new QStackedWidget(this))
    , m_message(new QLabel(this))
    , m_list(new CodeBlockSearchResultsList(state, this))
{
    // The controller holds the panel in a unique_ptr, so Qt must not delete it on closing as well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(tr("Find in Code"));
    setMinimumSize(minimumSize);
    resize(defaultSize);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(12, 10, 12, 10);
    header->setSpacing(8);
    auto *glyph = new PickerSymbol(QStringLiteral("magnifyingglass"), 12,
                                   QPalette::WindowText, 0.55, this);
    header->addWidget(glyph);
    m_field->setPlaceholderText(tr("Search code…"));
    m_field->setFrame(false);
    QFont fieldFont = m_field->font();
    fieldFont.setPointSizeF(13);
    m_field->setFont(fieldFont);
    m_field->setAccessibleName(tr("Search Code Blocks"));
    m_field->setAccessibleDescription(tr("Searches every code block in this note"));
    // The filter sees keys before the field does, which lets the arrows move through the results
    // while the user types.
    m_field->installEventFilter(this);
    header->addWidget(m_field, 1);
    m_clear->setToolTip(tr("Clear Search"));
    header->addWidget(m_clear);

    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setStyleSheet(QStringLiteral("color: rgba(128, 128, 128, 0.2);"));

    QFont messageFont = m_message->font();
    messageFont.setPointSizeF(12);
    m_message->setFont(messageFont);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setContentsMargins(24, 0, 24, 0);
    m_message->setForegroundRole(QPalette::PlaceholderText);
    m_list->installEventFilter(this);
    m_results->addWidget(m_message);
    m_results->addWidget(m_list);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(divider);
    layout->addWidget(m_results, 1);

    // textEdited comes only from the user's edits, not from setText(), so showState() can write
    // the field without feeding the query back.
    connect(m_field, &QLineEdit::textEdited, &state, &CodeBlockSearchState::setQuery);
    connect(m_clear, &QAbstractButton::clicked, &state, [&state] { state.setQuery({}); });
    connect(&state, &CodeBlockSearchState::queryChanged, this, &CodeBlockSearchPanel::showState);
    connect(&state, &CodeBlockSearchState::matchesChanged, this, &CodeBlockSearchPanel::showState);
    connect(&state, &CodeBlockSearchState::selectedIDChanged, this,
            &CodeBlockSearchPanel::showSelection);
    // Carries a row chosen in the list, such as by a click, into the state. The bounds check
    // covers a row that the current matches no longer reach.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && current.row() < m_state.matches().size())
                    m_state.setSelectedID(m_state.matches().id(current.row()));
            });
    // The signals report only later changes, so a state that already holds a query is shown here
    // once.
    showState();
    m_field->setFocus();
}

QString CodeBlockSearchPanel::message() const
{
    return m_results->currentWidget() == m_message ? m_message->text() : QString();
}

void CodeBlockSearchPanel::showState()
{
    // setText() moves the cursor to the end and drops the undo history, so it is skipped when the
    // field already holds the query; otherwise typing in the middle of a word would be disrupted.
    if (m_field->text() != m_state.query())
        m_field->setText(m_state.query());
    m_clear->setVisible(!m_state.query().isEmpty());
    const qsizetype count = m_state.matches().size();
    // Blank is tested before the count, so an empty field shows the hint rather than "No matches."
    // and gives screen readers no value.
    if (m_state.isQueryBlank()) {
        m_message->setText(tr("Start typing to search across every code block in this note."));
        m_field->setAccessibleValue({});
    } else if (count == 0) {
        m_message->setText(tr("No matches."));
        m_field->setAccessibleValue(tr("No matches"));
    } else {
        m_field->setAccessibleValue(tr("%1 matches").arg(count));
    }
    m_results->setCurrentWidget(count > 0 ? static_cast<QWidget *>(m_list) : m_message);
    showSelection();
}

void CodeBlockSearchPanel::showSelection()
{
    const std::optional<qsizetype> index = m_state.selectedIndex();
    const QModelIndex row = index ? m_list->model()->index(int(*index), 0) : QModelIndex();
    // Ends the round trip: when the list itself changed the row, the state's signal arrives here
    // with the row already current. Two invalid indexes are equal too, so having no selection on
    // either side also stops here.
    if (row == m_list->currentIndex())
        return;
    if (row.isValid()) {
        m_list->setCurrentIndex(row);
        m_list->scrollTo(row);
    } else {
        m_list->clearSelection();
    }
}

bool CodeBlockSearchPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Both widgets share these keys, so the state moves the selection wherever the focus is.
    // Returning true keeps the list from also handling an arrow and moving a second time.
    if (event->type() == QEvent::KeyPress && (watched == m_field || watched == m_list)) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            m_state.openSelection();
            return true;
        case Qt::Key_Escape:
            // Closing runs closeEvent() before returning; the owner defers its deletion, so the
            // panel still exists when this handler returns.
            close();
            return true;
        case Qt::Key_Down:
            m_state.moveSelection(1);
            return true;
        case Qt::Key_Up:
            m_state.moveSelection(-1);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CodeBlockSearchPanel::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Emitted after the base class has handled the event. Escape, the window's close button and
    // closeFor() all pass through here, so the owner needs just this one signal.
    Q_EMIT closed();
}
