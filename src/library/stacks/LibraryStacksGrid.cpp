/*
 * Builds a header row per group and a card per listed stack, and places them by hand inside the
 * scroll area's content widget. A catalogue change runs rebuild(), which reuses cards by stack ID
 * and ends in layoutContent(); a resize or a show runs the layout alone. Selection and drop target
 * changes just repaint the cards. Groups, their order and the keyboard target are read from the
 * pane's state, while clicks, menu requests and new cards go out as signals.
 */
#include "library/stacks/LibraryStacksGrid.h"

#include "library/stacks/LibraryStackCard.h"
#include "library/stacks/LibraryStackCardPlaceLog.h"
#include "library/stacks/LibraryStacksPaneState.h"
#include "library/stacks/LibraryStacksTextFocus.h"
#include "model/library/stacks/StackCardGrid.h"
#include "platform/desktop/fonts/Fonts.h"
#include "windows/services/LibraryStacksServices.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>

namespace {

using StackCardGrid::padding;
using StackCardGrid::spacing;

// Gives nullopt for a key that is not an arrow, which keyPressEvent() hands on to the scroll area.
std::optional<StackCardGrid::Move> stacksGridMove(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return StackCardGrid::Move::up;
    case Qt::Key_Down:
        return StackCardGrid::Move::down;
    case Qt::Key_Left:
        return StackCardGrid::Move::left;
    case Qt::Key_Right:
        return StackCardGrid::Move::right;
    default:
        return std::nullopt;
    }
}

// "Stacks" or "Saved Stacks" and the group's count, in the secondary colour.
QWidget *stacksGridHeaderRow(const LibraryStackGroup &group)
{
    auto *row = new QWidget;
    row->setObjectName(group.isSaved ? QStringLiteral("savedStacksHeader")
                                     : QStringLiteral("libraryStacksHeader"));
    row->setAccessibleName(group.isSaved ? LibraryStacksGrid::tr("Saved Stacks")
                                         : LibraryStacksGrid::tr("Stacks"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(7);
    auto *title = new QLabel(row->accessibleName());
    title->setFont(Fonts::system(11, QFont::DemiBold));
    auto *count = new QLabel(QLocale().toString(group.entries.size()));
    count->setFont(Fonts::monospaced(10));
    for (QLabel *label : {title, count}) {
        label->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(label);
    }
    layout->addStretch();
    return row;
}

} // namespace

LibraryStacksGrid::LibraryStacksGrid(LibraryStacksPaneState &state, QWidget *parent)
    : QScrollArea(parent), m_state(state)
{
    setObjectName(QStringLiteral("stacksGrid"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // layoutContent() sizes the content itself; a resizable widget would have its size set by the
    // scroll area instead.
    setWidgetResizable(false);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("stacksGridContent"));
    m_content->installEventFilter(this);
    setWidget(m_content);
    // The content can be shorter than the viewport, and a press below it lands on the viewport, so
    // both are watched.
    viewport()->installEventFilter(this);

    connect(&m_state, &LibraryStacksPaneState::catalogueChanged, this, &LibraryStacksGrid::rebuild);
    const auto repaintCards = [this] {
        for (LibraryStackCard *card : std::as_const(m_cards))
            card->update();
    };
    connect(&m_state, &LibraryStacksPaneState::selectionChanged, this, repaintCards);
    connect(&m_state, &LibraryStacksPaneState::dropTargetsChanged, this, repaintCards);
    connect(&m_state, &LibraryStacksPaneState::cardRevealRequested, this,
            &LibraryStacksGrid::revealCard);
    // Emits cardCreated before anyone can have connected to it. Listeners therefore have to go
    // through cards() once as well.
    rebuild();
}

QList<LibraryStackCard *> LibraryStacksGrid::cards() const
{
    // Follows the state's displayed IDs because the hash has no order of its own, and skips an ID
    // that has no card.
    QList<LibraryStackCard *> shown;
    for (const QUuid &id : m_state.displayedIDs()) {
        if (LibraryStackCard *card = m_cards.value(id))
            shown.append(card);
    }
    return shown;
}

double LibraryStacksGrid::cardAreaWidth() const
{
    return viewport()->width();
}

void LibraryStacksGrid::rebuild()
{
    qDeleteAll(m_headers);
    m_headers.clear();
    QHash<QUuid, LibraryStackCard *> kept;
    for (const LibraryStackGroup &group : m_state.groups()) {
        QWidget *header = stacksGridHeaderRow(group);
        header->setParent(m_content);
        header->show();
        m_headers.append(header);
        for (const StackPersistenceFile::Entry &entry : group.entries) {
            // Taking reused cards out leaves just the unlisted ones in m_cards. With cards A and B
            // and a catalogue of B and C, B is taken, C is made, and A remains to be deleted
            // below.
            LibraryStackCard *card = m_cards.take(entry.id);
            const bool made = !card;
            if (made) {
                card = new LibraryStackCard(m_state, m_content);
                connect(card, &LibraryStackCard::clicked, this, &LibraryStacksGrid::cardClicked);
                connect(card, &LibraryStackCard::contextMenuRequested, this,
                        &LibraryStacksGrid::cardContextMenuRequested);
            }
            // Comes before cardCreated, so a listener gets a card that already has its entry.
            card->setEntry(entry);
            kept.insert(entry.id, card);
            if (made) {
                // The new card is not in m_cards until the loop is over: a listener must use the
                // pointer it is given, as card() would still return null for this stack.
                Q_EMIT cardCreated(card);
                card->show();
            }
        }
    }
    // Cards of stacks no longer listed go later: one may be delivering the event that led here.
    for (LibraryStackCard *gone : std::as_const(m_cards))
        gone->deleteLater();
    m_cards = std::move(kept);
    layoutContent();
}

// Relies on rebuild() having made a header for each group and a card for each entry, as both are
// used here without a check. `y` runs down the content as the top of the next item.
void LibraryStacksGrid::layoutContent()
{
    const int width = viewport()->width();
    const int columns = StackCardGrid::columnCount(width);
    int y = padding;
    for (qsizetype index = 0; index < m_state.groups().size(); ++index) {
        const LibraryStackGroup &group = m_state.groups()[index];
        // With padding 22, spacing 24 and a header 20 high, the first header sits at 22 and its
        // cards at 66. A row 100 high ends at 166, so a second row starts at 190, or, if the group
        // ends there, the next header does.
        if (index > 0)
            y += spacing;
        QWidget *header = m_headers[index];
        const int headerHeight = header->sizeHint().height();
        // The width is held at 0 or more for a viewport narrower than its two paddings.
        header->setGeometry(padding, y, std::max(width - 2 * padding, 0), headerHeight);
        y += headerHeight + spacing;
        // Five entries in two columns start rows at 0, 2 and 4; mid() returns the single entry
        // left for the last row. The step needs a column count of at least 1 to move on.
        for (qsizetype start = 0; start < group.entries.size(); start += columns) {
            if (start > 0)
                y += spacing;
            const QList<StackPersistenceFile::Entry> row = group.entries.mid(start, columns);
            // The tallest card sets the height for its whole row, so neighbours line up at the
            // bottom too.
            int rowHeight = 0;
            for (const StackPersistenceFile::Entry &entry : row)
                rowHeight = std::max(rowHeight, m_cards.value(entry.id)->sizeHint().height());
            for (qsizetype column = 0; column < row.size(); ++column) {
                LibraryStackCard *card = m_cards.value(row[column].id);
                card->setGeometry(padding + int(column) * (StackCardGrid::cardWidth + spacing), y,
                                  StackCardGrid::cardWidth, rowHeight);
            }
            y += rowHeight;
        }
    }
    // Resizing the content is what gives the scroll area its range; the extra padding keeps a
    // margin under the last row.
    m_content->resize(width, y + padding);
    LibraryStackCardPlaceLog::logLater(m_state.services().stacksPaneScheduler(), *this, m_placeLog);
}

void LibraryStacksGrid::revealCard(const QUuid &stackID)
{
    // Zero margins scroll no further than the card itself needs. A stack without a card is
    // ignored.
    if (QWidget *card = m_cards.value(stackID))
        ensureWidgetVisible(card, 0, 0);
}

bool LibraryStacksGrid::eventFilter(QObject *watched, QEvent *event)
{
    // A press that no card took lies on the empty space between and around the cards.
    if ((watched == m_content || watched == viewport()) &&
        event->type() == QEvent::MouseButtonPress) {
        m_state.clearStackSelection();
        return true;
    }
    return QScrollArea::eventFilter(watched, event);
}

void LibraryStacksGrid::keyPressEvent(QKeyEvent *event)
{
    const std::optional<StackCardGrid::Move> move = stacksGridMove(event->key());
    // While a text field has the keyboard, arrows keep their ordinary handling and do not move the
    // target.
    if (!move || stacksPaneTextHasFocus()) {
        QScrollArea::keyPressEvent(event);
        return;
    }
    // Passes on the same width the layout counts its columns from, so up and down match the rows
    // on screen.
    m_state.moveKeyboardTarget(*move, cardAreaWidth());
    event->accept();
}

void LibraryStacksGrid::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // Also runs when the vertical scroll bar comes or goes, since that changes the viewport's
    // width.
    layoutContent();
}

void LibraryStacksGrid::showEvent(QShowEvent *event)
{
    QScrollArea::showEvent(event);
    // Comes before the reveal, which scrolls to the card's geometry and would otherwise use an
    // outdated one.
    layoutContent();
    if (m_state.keyboardTarget())
        revealCard(*m_state.keyboardTarget());
}
