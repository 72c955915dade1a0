/*
 * Shows the matches in a list view and offers each row to assistive technology as an element of
 * its own. A double click and the accessible action both end in openRow, which selects the match
 * in the state and asks the state to open it. Elements are made on demand by rowElement,
 * registered with Qt and remembered by match id. They look up their row at every query, so they
 * stay right when a match moves, and are deleted when their match disappears or the list is
 * destroyed.
 */
#include "objects/code/search/CodeBlockSearchResultsList.h"

#include "model/codeblocks/CodeBlockSearchState.h"
#include "objects/code/search/CodeBlockSearchResults.h"
#include "objects/hosting/FloatingElementAccessible.h"
#include "widgets/accessibility/AccessibleFactory.h"

#include <QtWidgets/QAccessibleWidget>

namespace {

// One hit: read from the list each time, so it follows the row its match stands at.
class SearchRowAccessible final : public FloatingElementAccessible
{
public:
    // Holds the match id and not a row, because rows shift with new matches. The state is a plain
    // pointer, used only after the list is found to exist.
    SearchRowAccessible(CodeBlockSearchResultsList *list, const QString &matchID,
                        const CodeBlockSearchState &state)
        : FloatingElementAccessible(list), m_matchID(matchID), m_state(&state)
    {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            // For a match that is gone index() is invalid, and its data is an empty variant, so
            // the name comes out empty.
            return index().data(Qt::AccessibleTextRole).toString();
        case QAccessible::Description:
        case QAccessible::Help:
            return index().data(Qt::AccessibleDescriptionRole).toString();
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        const CodeBlockSearchResultsList *list = this->list();
        const QModelIndex row = index();
        if (!list || !row.isValid())
            return {};
        // visualRect answers in viewport coordinates, so the mapping to the screen has to go
        // through the viewport and not the list.
        const QRect area = list->visualRect(row);
        return QRect(list->viewport()->mapToGlobal(area.topLeft()), area.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const CodeBlockSearchResultsList *list = this->list();
        const QModelIndex row = index();
        s.selectable = true;
        s.focusable = true;
        // In this single-selection list the current row stands for the selected one.
        s.selected = list && row.isValid() && list->currentIndex() == row;
        return s;
    }

    QStringList actionNames() const override
    {
        return {CodeBlockSearchResultsList::openActionName()};
    }
    void doAction(const QString &actionName) override
    {
        // If the match is gone, index().row() is -1, which openRow ignores.
        if (CodeBlockSearchResultsList *list = this->list();
            list && actionName == CodeBlockSearchResultsList::openActionName())
            list->openRow(index().row());
    }

private:
    CodeBlockSearchResultsList *list() const
    {
        return static_cast<CodeBlockSearchResultsList *>(owner());
    }
    QModelIndex index() const
    {
        // Goes from match id to present row to model index, and gives an invalid index when either
        // the list or the match is gone. The other methods build on that.
        const CodeBlockSearchResultsList *list = this->list();
        const std::optional<qsizetype> row =
            list ? m_state->matches().indexOf(m_matchID) : std::nullopt;
        return row ? list->model()->index(int(*row), 0) : QModelIndex();
    }

    QString m_matchID;
    const CodeBlockSearchState *m_state;
};

// The list with its rows as its children.
class SearchListAccessible final : public QAccessibleWidget
{
public:
    explicit SearchListAccessible(CodeBlockSearchResultsList *list)
        : QAccessibleWidget(list, QAccessible::List)
    {}

    // Child numbers are the row numbers, so count, child and indexOfChild have to agree on the
    // same matches.
    int childCount() const override { return list()->model()->rowCount(); }
    QAccessibleInterface *child(int index) const override { return list()->rowElement(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return list()->rowOfElement(child);
    }

private:
    CodeBlockSearchResultsList *list() const
    {
        return static_cast<CodeBlockSearchResultsList *>(widget());
    }
};

} // namespace

CodeBlockSearchResultsList::CodeBlockSearchResultsList(CodeBlockSearchState &state, QWidget *parent)
    : QListView(parent), m_state(state)
{
    installAccessibleFactory<CodeBlockSearchResultsList, SearchListAccessible>();
    setModel(new CodeBlockSearchResultsModel(state, this));
    setItemDelegate(new CodeBlockSearchRowDelegate(this));
    // Lets the view measure one row for all of them, which holds while the delegate's height
    // ignores the index.
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { openRow(index.row()); });
    // Connected after the model's own connection, made in its constructor, so on a change the
    // model resets first and the elements are sorted out second.
    connect(&state, &CodeBlockSearchState::matchesChanged, this,
            &CodeBlockSearchResultsList::dropGoneElements);
}

CodeBlockSearchResultsList::~CodeBlockSearchResultsList()
{
    // Qt's accessibility registry owns the registered elements, so they are released by id and not
    // with delete.
    for (const QAccessible::Id id : std::as_const(m_elements))
        QAccessible::deleteAccessibleInterface(id);
}

QString CodeBlockSearchResultsList::openActionName()
{
    return tr("Open Code Block");
}

void CodeBlockSearchResultsList::openRow(int row)
{
    if (row < 0 || row >= m_state.matches().size())
        return;
    // The selection has to be set first: openSelection takes no row and works on what the state
    // has selected.
    m_state.setSelectedID(m_state.matches().id(row));
    m_state.openSelection();
}

QAccessibleInterface *CodeBlockSearchResultsList::rowElement(int row) const
{
    if (row < 0 || row >= m_state.matches().size())
        return nullptr;
    const QString matchID = m_state.matches().id(row);
    // An id not seen before yields 0 from the hash, for which Qt returns no interface, so a new
    // element is made below. Returning the kept one gives a client the same object each time it
    // asks for this hit.
    if (QAccessibleInterface *kept = QAccessible::accessibleInterface(m_elements.value(matchID)))
        return kept;
    // The element needs a list it can change, since its action calls openRow, while this lookup is
    // const for its callers.
    auto *element =
        new SearchRowAccessible(const_cast<CodeBlockSearchResultsList *>(this), matchID, m_state);
    m_elements.insert(matchID, QAccessible::registerAccessibleInterface(element));
    return element;
}

int CodeBlockSearchResultsList::rowOfElement(const QAccessibleInterface *element) const
{
    // The hash is keyed by match id, so finding an element means walking its values. The row then
    // comes from the current matches: an element made for row 5 whose match now stands at row 2
    // answers 2. An element that is not one of this list's gives -1.
    for (auto it = m_elements.cbegin(); it != m_elements.cend(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == element) {
            const std::optional<qsizetype> row = m_state.matches().indexOf(it.key());
            return row ? int(*row) : -1;
        }
    return -1;
}

void CodeBlockSearchResultsList::dropGoneElements()
{
    for (auto it = m_elements.begin(); it != m_elements.end();) {
        // Tests whether a row was found, not its number, so a match at row 0 is kept as well.
        if (m_state.matches().indexOf(it.key())) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it.value());
        // erase returns the next entry, so the iterator is advanced by hand only for the entries
        // that stay.
        it = m_elements.erase(it);
    }
}
