/*
 * Lays keyword shelves out in a scrolling grid and builds them only as far down as the view needs.
 * New inputs replace the list of shelves and discard the built views, after their paging has been
 * saved in m_limits; place() then makes views from the top again. Resizing, scrolling and a
 * shelf's paged() signal lead back to place(), which sets positions by hand and gives the grid its
 * height. m_built is always a leading part of m_shelves in the same order, so its size is also the
 * index of the next shelf to build.
 */
#include "capture/keywords/KeywordShelvesPane.h"

#include "capture/keywords/KeywordColors.h"
#include "capture/keywords/KeywordPopoverControls.h"
#include "capture/keywords/KeywordShelfView.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

constexpr int sidePadding = 28;
constexpr int topPadding = 32;
constexpr int bottomPadding = 36;
constexpr int emptyStateTop = 90;

} // namespace

// m_empty is made as a child of m_grid, which works only while m_grid is declared before it in the
// class.
KeywordShelvesPane::KeywordShelvesPane(KeywordShelfActions actions, QWidget *parent)
    : QScrollArea(parent), m_actions(std::move(actions)), m_grid(new QWidget),
      m_empty(new QWidget(m_grid))
{
    setObjectName(QStringLiteral("keywordShelvesPane"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The grid follows the viewport's width, while the minimum height set by place() makes it
    // taller than the viewport and so scrollable.
    setWidgetResizable(true);
    setWidget(m_grid);
    auto *column = new QVBoxLayout(m_empty);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_emptyTitle = keywordLabel(QString(), Fonts::system(17, QFont::DemiBold),
                                &KeywordColors::primary, m_empty);
    m_emptySubtitle = keywordLabel(QString(), Fonts::system(13), &KeywordColors::secondary, m_empty);
    for (QLabel *label : {m_emptyTitle, m_emptySubtitle}) {
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    m_empty->hide();
}

void KeywordShelvesPane::setInputs(const KeywordIndex &index, const QString &search,
                                   const std::optional<QString> &selectedKeywordID)
{
    m_shelves = KeywordShelves::shelves(index, search, selectedKeywordID);
    rebuild(search);
}

std::optional<QString> KeywordShelvesPane::emptyTitle() const
{
    // isHidden() tells whether the widget itself was hidden, so the answer is right even while the
    // pane is not on screen. isVisible() would also depend on its parents.
    return m_empty->isHidden() ? std::nullopt : std::optional(m_emptyTitle->text());
}

std::optional<QString> KeywordShelvesPane::emptySubtitle() const
{
    return m_empty->isHidden() ? std::nullopt : std::optional(m_emptySubtitle->text());
}

void KeywordShelvesPane::rebuild(const QString &search)
{
    // Only built shelves report their limit. One not built since the last rebuild still has its
    // earlier limit in m_limits, which is left as it is.
    for (KeywordShelfView *shelf : std::as_const(m_built)) {
        m_limits.insert(shelf->shelf().keyword.id, shelf->visibleLimit());
        shelf->hide();
        // A rebuild may start inside a click on one of these shelves, when the host answers a
        // selection with new inputs, so the view must survive until that click is over.
        shelf->deleteLater();
    }
    m_built.clear();
    // Paging is kept only for keywords still shown.
    QHash<QString, qsizetype> kept;
    for (const KeywordShelves::Shelf &shelf : std::as_const(m_shelves)) {
        if (const auto limit = m_limits.constFind(shelf.keyword.id); limit != m_limits.cend())
            kept.insert(shelf.keyword.id, *limit);
    }
    m_limits = kept;
    const bool searched = !search.isEmpty();
    m_emptyTitle->setText(searched ? tr("No keywords match") : tr("No keywords in this section"));
    m_emptySubtitle->setText(searched ? tr("Clear the search to see every keyword.")
                                      : tr("Choose All Notes to explore your keywords."));
    m_empty->setVisible(m_shelves.isEmpty());
    place();
}

int KeywordShelvesPane::columnCount(int width) const
{
    const int available = width - 2 * sidePadding;
    // Each column counts with one gap, and the extra gap added to the width makes up for the last
    // column, which has none. A width of 692 leaves 636 inside the padding, and (636 + 36) / 336
    // gives 2 columns of 300; at 691 there is one. A very narrow pane still gets one.
    return std::max(1, (available + columnSpacing) / (minimumColumnWidth + columnSpacing));
}

// Needs at least one shelf not yet built, since it reads m_shelves at the size of m_built.
void KeywordShelvesPane::addShelf()
{
    const KeywordShelves::Shelf &shelf = m_shelves[m_built.size()];
    auto *view = new KeywordShelfView(
        shelf, m_actions, m_limits.value(shelf.keyword.id, KeywordShelves::initialLimit), m_grid);
    m_built.append(view);
    // Connected after construction, so the paged() of the first fill does not reach place().
    connect(view, &KeywordShelfView::paged, this, &KeywordShelvesPane::place);
    view->show();
}

void KeywordShelvesPane::place()
{
    // Setting geometry and heights below can cause resizing or scrolling that calls back here.
    // Such a nested call returns at once, so every way out of the outer call must clear the flag.
    if (std::exchange(m_placing, true))
        return;
    const int width = viewport()->width();
    if (!m_empty->isHidden()) {
        m_empty->setGeometry(0, emptyStateTop, width, m_empty->sizeHint().height());
        m_grid->setMinimumHeight(emptyStateTop + m_empty->height());
        m_placing = false;
        return;
    }
    const int columns = columnCount(width);
    const int columnWidth =
        std::max(1, (width - 2 * sidePadding - columnSpacing * (columns - 1)) / columns);
    // One viewport height is the visible part and two more are built ahead. At scroll 0 with a
    // height of 800 the bound is 2400, so rows 500 high start at 32, 572, 1112, 1652 and 2192, and
    // the one due at 2732 waits.
    const int wanted = verticalScrollBar()->value() + 3 * std::max(1, viewport()->height());
    int y = topPadding;
    for (qsizetype first = 0; first < m_shelves.size(); first += columns) {
        if (first >= m_built.size()) {
            if (y > wanted)
                break;
            while (m_built.size() < std::min<qsizetype>(first + columns, m_shelves.size()))
                addShelf();
        }
        int rowHeight = 0;
        for (qsizetype i = first; i < std::min<qsizetype>(first + columns, m_built.size()); ++i)
            rowHeight = std::max(rowHeight, m_built[i]->heightForWidth(columnWidth));
        for (qsizetype i = first; i < std::min<qsizetype>(first + columns, m_built.size()); ++i)
            m_built[i]->setGeometry(sidePadding + int(i - first) * (columnWidth + columnSpacing),
                                    y, columnWidth, rowHeight);
        y += rowHeight + rowSpacing;
    }
    // The loop adds a gap after the last row too, which is taken off here. One row of 500 ends at
    // y 572, giving 572 - 40 + 36 = 568.
    m_grid->setMinimumHeight(y - rowSpacing + bottomPadding);
    m_placing = false;
}

void KeywordShelvesPane::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    place();
}

void KeywordShelvesPane::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    // Scrolling moves the placed shelves by itself, so a new pass is needed only while some are
    // still unbuilt.
    if (m_built.size() < m_shelves.size())
        place();
}
