/*
 * Shows the deleted notes as a scrolling grid of cards or list of rows and turns clicks, keys and
 * menus into selection changes or actions on entry ids. New inputs go through rebuildItems, which
 * reuses item views by id and then lays them out; a selection change goes through refreshItems,
 * which updates the same views in place. The selection object is shared state: handlers here write
 * to it, and its changed signal brings the result back to the items. Positions are computed by
 * hand from the viewport's width, so each viewport resize lays the items out again.
 */
#include "library/deleted/RecentlyDeletedLibraryPane.h"

#include "library/deleted/DeletedNoteCard.h"
#include "library/deleted/DeletedNoteRow.h"
#include "library/deleted/RecentlyDeletedGridColumns.h"
#include "library/deleted/RecentlyDeletedPaneBackground.h"
#include "library/deleted/RecentlyDeletedPaneSelection.h"
#include "library/list/LibraryKeys.h"
#include "library/list/LibraryListTextStyles.h"
#include "library/list/LibraryPointerEventState.h"
#include "model/appearance/SystemColors.h"
#include "model/library/LibraryListSelection.h"
#include "model/library/LibrarySelection.h"
#include "platform/time/Scheduler.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/menus/MenuSymbols.h"

#include <QtCore/QHash>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr int deletedPaneGridSideInset = 20;
constexpr int deletedPaneGridEndInset = 18;
constexpr int deletedPaneGridRowSpacing = 16;
constexpr int deletedPaneListSideInset = 18;
constexpr int deletedPaneListEndInset = 10;
constexpr int deletedPaneDividerLeadingInset = 54;
constexpr int deletedPaneDividerHeight = 1;
constexpr double deletedPaneMenuSymbolPoints = 16;

} // namespace

RecentlyDeletedLibraryPane::RecentlyDeletedLibraryPane(LibrarySelection &selection, Actions actions,
                                                       QWidget *parent)
    : RecentlyDeletedLibraryPane(selection, std::move(actions), Clock::system(), parent)
{}

RecentlyDeletedLibraryPane::RecentlyDeletedLibraryPane(LibrarySelection &selection, Actions actions,
                                                       const Clock &clock, QWidget *parent)
    : QWidget(parent), m_selection(selection), m_actions(std::move(actions)), m_clock(clock),
      m_scrollArea(new QScrollArea(this)),
      m_background(new RecentlyDeletedPaneBackground([this] { clearSelection(); }))
{
    // The pane holds the keyboard for Ctrl+A and draws no focus ring.
    setFocusPolicy(Qt::StrongFocus);
    // The keys held at a press, for the click it becomes.
    LibraryPointerEventState::shared().installMonitor();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollArea);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Sized here: the content is at least as tall as the visible pane, so the background
    // takes clicks below the last entry too.
    m_scrollArea->setWidgetResizable(false);
    // The scroll area takes ownership of the background, which was made without a parent, and with
    // it of the items created as the background's children.
    m_scrollArea->setWidget(m_background);
    // The viewport is watched and not the pane, because a scroll bar coming or going changes the
    // viewport's width while the pane keeps its size.
    m_scrollArea->viewport()->installEventFilter(this);

    // Handlers that change the selection rely on this and do not refresh the items themselves.
    connect(&m_selection, &LibrarySelection::changed, this,
            &RecentlyDeletedLibraryPane::refreshItems);
}

RecentlyDeletedLibraryPane::~RecentlyDeletedLibraryPane() = default;

void RecentlyDeletedLibraryPane::setInputs(Inputs inputs)
{
    m_inputs = std::move(inputs);
    rebuildItems();
}

bool RecentlyDeletedLibraryPane::showsCards() const
{
    return m_inputs.viewMode == LibraryViewMode::cards;
}

// The ids in display order, which range selection and Select All build on.
QList<QUuid> RecentlyDeletedLibraryPane::shownIDs() const
{
    QList<QUuid> ids;
    ids.reserve(m_inputs.entries.size());
    for (const DeletedNoteEntry &entry : m_inputs.entries)
        ids.append(entry.id);
    return ids;
}

// Runs for a left click on an item's shape. The tap memory compares the click with the one before
// and tells a double click, which restores, from a single one, which updates the selection.
void RecentlyDeletedLibraryPane::handleTap(const QUuid &id)
{
    setFocus(Qt::MouseFocusReason);
    const LibraryClickModifiers modifiers =
        LibraryPointerEventState::shared().resolvedClickModifiers();
    const auto interval = std::chrono::milliseconds(QApplication::doubleClickInterval());
    const RecentlyDeletedTapMemory::Tap tap =
        m_tapMemory.tap(id, m_clock.monotonicNow(), modifiers, m_inputs.selectMode, interval);
    // The action is copied before the call, as restoring may lead to new inputs and a rebuild
    // while it runs. Returning here keeps the second click from also changing the selection.
    if (tap == RecentlyDeletedTapMemory::Tap::doubleClick) {
        // The first click selected this entry alone, so it is restored alone.
        if (const auto restore = m_actions.restore)
            restore(RecentlyDeletedPaneSelection::actionTargets(m_selection.selection(), shownIDs(),
                                                                id));
        return;
    }
    m_selection.setState(RecentlyDeletedPaneSelection::clicked(m_selection.state(), shownIDs(), id,
                                                               modifiers, m_inputs.selectMode));
}

void RecentlyDeletedLibraryPane::clearSelection()
{
    setFocus(Qt::MouseFocusReason);
    // Forgets the last click, so a click on an entry, one on the background and another on the
    // entry do not add up to a double click.
    m_tapMemory.clear();
    m_selection.clear();
}

bool RecentlyDeletedLibraryPane::acceptsSelectAll(const QKeyEvent &event) const
{
    // A text field keeps its own Select All.
    return !event.isAutoRepeat() && LibraryKeys::isSelectAll(event) &&
           !LibraryKeys::isTextEditor(QApplication::focusWidget()) && !m_inputs.entries.isEmpty();
}

void RecentlyDeletedLibraryPane::keyPressEvent(QKeyEvent *event)
{
    if (!acceptsSelectAll(*event))
        return event->ignore();
    // Every entry, the anchor on the last; the last click is still remembered.
    m_selection.setState(*LibraryListSelection::all(shownIDs()));
    event->accept();
}

bool RecentlyDeletedLibraryPane::event(QEvent *event)
{
    // Ctrl+A wins over the window's shortcuts while the pane holds the keyboard.
    if (event->type() == QEvent::ShortcutOverride &&
        acceptsSelectAll(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool RecentlyDeletedLibraryPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scrollArea->viewport() && event->type() == QEvent::Resize)
        layoutItems();
    // The event is passed on and not swallowed, so the viewport still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void RecentlyDeletedLibraryPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The pane outlives leaving the section: a click before that makes no double click with
    // one after coming back.
    m_tapMemory.clear();
    // Spontaneous shows come from the window system, such as a restored window, and should leave
    // the focus where it was.
    if (!event->spontaneous())
        claimInitialFocus();
}

void RecentlyDeletedLibraryPane::claimInitialFocus()
{
    // Posted so the focus is looked at after the current show has finished; a text field that has
    // the keyboard by then keeps it.
    Scheduler::main().post(this, [this] {
        if (LibraryKeys::isTextEditor(QApplication::focusWidget()))
            return;
        setFocus(Qt::OtherFocusReason);
    });
}

void RecentlyDeletedLibraryPane::fillContextMenu(QMenu &menu, const QUuid &id) const
{
    // Taken as the menu opens: what it acts on is what the user saw selected.
    const QList<QUuid> targets =
        RecentlyDeletedPaneSelection::actionTargets(m_selection.selection(), shownIDs(), id);
    // The ids and the action are captured by value, so the menu entries keep working on them if
    // the selection or the items change while the menu is open.
    const auto run = [targets](std::function<void(const QList<QUuid> &)> action) {
        return [targets, action = std::move(action)] {
            if (action)
                action(targets);
        };
    };
    QAction *restore = menu.addAction(
        MenuSymbols::icon(u"arrow.uturn.backward", deletedPaneMenuSymbolPoints), tr("Restore"));
    // The menu is the connection's context, so the connection ends with it.
    QObject::connect(restore, &QAction::triggered, &menu, run(m_actions.restore));
    menu.addSeparator();
    QAction *remove =
        menu.addAction(SymbolRegistry::icon(u"trash", SystemColors::systemRed.toQColor(),
                                            int(deletedPaneMenuSymbolPoints)),
                       tr("Delete Permanently"));
    QObject::connect(remove, &QAction::triggered, &menu, run(m_actions.requestPermanentDelete));
}

DeletedNoteItemInputs RecentlyDeletedLibraryPane::itemInputs(const DeletedNoteEntry &entry)
{
    // Copied because the callbacks outlive the entry reference, which may point into an item's own
    // inputs that are about to be replaced.
    const QUuid id = entry.id;
    // The buttons act on their own entry even when several are selected, unlike the context menu,
    // which goes through actionTargets.
    const auto alone = [id](const std::function<void(const QList<QUuid> &)> &action) {
        return [id, action] {
            if (action)
                action({id});
        };
    };
    DeletedNoteItemInputs inputs;
    inputs.entry = entry;
    inputs.isSelected = m_selection.contains(id);
    inputs.onTap = [this, id] {
        handleTap(id);
    };
    inputs.onRestore = alone(m_actions.restore);
    inputs.onDeletePermanently = alone(m_actions.requestPermanentDelete);
    inputs.fillContextMenu = [this, id](QMenu &menu) {
        fillContextMenu(menu, id);
    };
    return inputs;
}

// Matches the existing item views to the new entries by id, so an entry that stays keeps its
// widget and whatever state that holds, such as a press in progress. Views are made for new
// entries and retired for those gone.
void RecentlyDeletedLibraryPane::rebuildItems()
{
    const bool cards = showsCards();
    QHash<QUuid, DeletedNoteItemView *> kept;
    for (DeletedNoteItemView *item : std::as_const(m_items)) {
        const bool isCard = qobject_cast<DeletedNoteCard *>(item) != nullptr;
        // A view of the other kind cannot be reused after a mode switch, and of two views with the
        // same id only the first is kept; the rest are retired.
        if (isCard == cards && !kept.contains(item->inputs().entry.id)) {
            kept.insert(item->inputs().entry.id, item);
        } else {
            // Later: the click that led here may still be running in it.
            item->hide();
            item->deleteLater();
        }
    }
    m_items.clear();
    m_items.reserve(m_inputs.entries.size());
    for (const DeletedNoteEntry &entry : std::as_const(m_inputs.entries)) {
        // Taking the view out of the hash means a repeated id in the entries gets a second view of
        // its own, and whatever remains afterwards has no entry.
        DeletedNoteItemView *item = kept.take(entry.id);
        if (!item) {
            item = cards ? static_cast<DeletedNoteItemView *>(new DeletedNoteCard(m_background))
                         : new DeletedNoteRow(m_background);
        }
        item->setInputs(itemInputs(entry));
        // A child added to a parent already on screen stays hidden until shown.
        item->show();
        m_items.append(item);
    }
    // What is left belongs to entries no longer listed. Hidden now and deleted later, since one of
    // them may be the item whose callback started this.
    for (DeletedNoteItemView *item : std::as_const(kept)) {
        item->hide();
        item->deleteLater();
    }
    // The order or number of items may have changed without any resize, so the layout is run
    // directly.
    layoutItems();
}

// Runs on each selection change. The items keep their entries, and neither card nor row height
// depends on the selection, so no new layout is needed.
void RecentlyDeletedLibraryPane::refreshItems()
{
    for (DeletedNoteItemView *item : std::as_const(m_items))
        item->setInputs(itemInputs(item->inputs().entry));
}

void RecentlyDeletedLibraryPane::layoutItems()
{
    const QWidget *viewport = m_scrollArea->viewport();
    const int width = viewport->width();
    const int contentHeight = showsCards() ? layoutCards(width) : layoutRows(width);
    // Filling at least the viewport keeps the empty area below the items clickable. If the new
    // height shows or hides the scroll bar, the viewport's resize brings the layout back here with
    // the new width.
    m_background->resize(width, std::max(contentHeight, viewport->height()));
}

int RecentlyDeletedLibraryPane::layoutCards(int width)
{
    // Removes the lines a list layout may have left on the shared background.
    m_background->setDividers({}, {});
    const auto columns =
        RecentlyDeletedGridColumns::forWidth(width - 2.0 * deletedPaneGridSideInset);
    // Rounded down so neighbouring cards cannot overlap: a viewport 740 wide leaves 700 inside the
    // insets, so 3 columns of 222.67 and cards 222 wide.
    const int cardWidth = std::max(1, int(std::floor(columns.width)));
    int y = deletedPaneGridEndInset;
    // Steps one grid row at a time; 7 cards in 3 columns make rows of 3, 3 and 1, the last one
    // starting at the left column.
    for (qsizetype first = 0; first < m_items.size(); first += columns.count) {
        const qsizetype end = std::min<qsizetype>(first + columns.count, m_items.size());
        int rowHeight = 0;
        // The tallest card sets the row height, which has to be known before any card of the row
        // can be centred.
        for (qsizetype index = first; index < end; ++index)
            rowHeight = std::max(rowHeight, m_items[index]->heightForWidth(cardWidth));
        for (qsizetype index = first; index < end; ++index) {
            DeletedNoteItemView *card = m_items[index];
            const int height = card->heightForWidth(cardWidth);
            // Uses the unrounded column width, so rounding errors do not add up across a row: the
            // second of three columns starts at 20 + 238.67 = 258.67, placed at 259.
            const double x = deletedPaneGridSideInset + columns.x(int(index - first));
            // Centred in its cell.
            card->setGeometry(int(std::round(x)), y + (rowHeight - height) / 2, cardWidth, height);
        }
        // The gap goes between rows only; the last row is followed by the end inset alone.
        y += rowHeight + (end < m_items.size() ? deletedPaneGridRowSpacing : 0);
    }
    return y + deletedPaneGridEndInset;
}

int RecentlyDeletedLibraryPane::layoutRows(int width)
{
    const int rowWidth = std::max(1, width - 2 * deletedPaneListSideInset);
    QList<QRect> dividers;
    int y = deletedPaneListEndInset;
    for (qsizetype index = 0; index < m_items.size(); ++index) {
        m_items[index]->setGeometry(deletedPaneListSideInset, y, rowWidth,
                                    DeletedNoteRow::rowHeight);
        y += DeletedNoteRow::rowHeight;
        // Dividers lie between rows, none after the last. The first row spans 10 to 64, its
        // divider takes 64 to 65 and the next row starts at 65; three rows come to 10 + 3 * 54 + 2
        // + 10 = 184.
        if (index + 1 < m_items.size()) {
            const int left = deletedPaneListSideInset + deletedPaneDividerLeadingInset;
            // The line starts 54 into the row and is shortened by the same 54, so it ends level
            // with the row's right edge; 0 guards rows narrower than that.
            dividers.append(QRect(left, y, std::max(0, rowWidth - deletedPaneDividerLeadingInset),
                                  deletedPaneDividerHeight));
            y += deletedPaneDividerHeight;
        }
    }
    // Handed over even when empty, so lines from a longer list do not stay behind.
    m_background->setDividers(std::move(dividers),
                              LibraryListTextStyles::quaternary.resolved(m_inputs.isDark));
    return y + deletedPaneListEndInset;
}
