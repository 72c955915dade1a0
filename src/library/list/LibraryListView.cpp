/*
 * Builds the list and keeps its state and rows in step. The constructor puts the header above the
 * scroll area in one container and wires up scrolling, sorting and selection. Setters that change
 * what rows show store the value and end in updateRows(true), directly or through layOutContent.
 * Clicks run the other way: a row's callback works out a new state over displayedIDs() and sets it
 * on the shared LibrarySelection, whose changed signal refreshes the rows. Keyboard focus stays
 * with the list, which claims its keys from shortcuts in event().
 */
#include "library/list/LibraryListView.h"

#include "library/list/LibraryKeys.h"
#include "library/list/LibraryListContainer.h"
#include "library/list/LibraryListHeader.h"
#include "library/list/LibraryListRow.h"
#include "library/list/LibraryPointerEventState.h"
#include "model/appearance/OverviewChromeColors.h"
#include "model/library/LibraryListSelection.h"
#include "model/library/LibrarySelection.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"
#include "widgets/painting/RoundedRectShadow.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

namespace {

// Kept free on both sides of the container: a view 600 wide leaves it 560.
constexpr int listViewSidePadding = 20;
constexpr AppearanceGrey listViewContainerStroke{{0, 0.08}, {1, 0.10}};
constexpr double listViewShadowOpacityLight = 0.07;
constexpr double listViewShadowOpacityDark = 0.35;
constexpr RoundedRectShadow::Shape listViewShadowShape{10, LibraryListContainer::cornerRadius,
                                                       QPointF(0, 3)};

} // namespace

// The container is made before the header and scroll area that take it as parent, an order set by
// the member declarations in the header file. The scroll tween only moves the scroll bar; the
// bar's valueChanged then updates viewport and rows, so animated and manual scrolling take the
// same path.
LibraryListView::LibraryListView(LibrarySelection &selection, Actions actions, QWidget *parent)
    : QWidget(parent), m_selection(selection), m_actions(std::move(actions)),
      m_container(new LibraryListContainer(this)), m_header(new LibraryListHeader(m_container)),
      m_scrollArea(new QScrollArea(m_container)), m_content(new QWidget),
      m_scrollTween(new ScheduledTween(
          Scheduler::main(),
          [this](double value) { m_scrollArea->verticalScrollBar()->setValue(qRound(value)); },
          this))
{
    // The list itself holds the keyboard for its rows and draws no focus ring.
    setFocusPolicy(Qt::StrongFocus);

    auto *layout = new QVBoxLayout(m_container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header->setFixedHeight(LibraryListHeader::headerHeight);
    layout->addWidget(m_header);
    layout->addWidget(m_scrollArea, 1);

    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The content has no layout to report a height, so layOutContent sizes it; a resizable widget
    // would be sized by the scroll area instead.
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    m_content->setAutoFillBackground(false);
    m_scrollArea->setWidget(m_content);
    // Size changes and shows of the viewport reach layOutContent through this filter.
    m_scrollArea->viewport()->installEventFilter(this);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // Recorded on each scroll step because scrollIntoView measures against this rectangle.
        recordViewport();
        updateRows(false);
    });

    connect(m_header, &LibraryListHeader::sortOrderChanged, this,
            &LibraryListView::sortOrderChanged);
    // The selection is shared, so changes made elsewhere reach the rows this way too.
    connect(&m_selection, &LibrarySelection::changed, this, [this] { updateRows(true); });
    // Comes last, since it colours the container and header and updates the rows.
    setDark(false);
}

LibraryListView::~LibraryListView() = default;

void LibraryListView::setItems(const QList<LibraryItem> &items)
{
    m_items = items;
    m_indexByID.clear();
    m_indexByID.reserve(m_items.size());
    // The index must be complete before layOutContent, which looks up each existing row in it to
    // decide whether the row stays. If an identifier occurs twice, the later place wins.
    for (qsizetype index = 0; index < m_items.size(); ++index)
        m_indexByID.insert(m_items[index].id, index);
    // A target whose note is gone gets no leave event from its row, so it is forgotten here.
    if (m_dropTargetID && !m_indexByID.contains(*m_dropTargetID))
        m_dropTargetID.reset();
    layOutContent();
}

void LibraryListView::setSortKey(LibrarySortKey sortKey)
{
    m_sortKey = sortKey;
    m_header->setSortKey(sortKey);
    updateRows(true);
}

void LibraryListView::setSortOrder(const LibraryItemSortOrder &sortOrder)
{
    // Concerns the header alone: rows follow the order of the list given to setItems, and nothing
    // is sorted here.
    m_header->setSortOrder(sortOrder);
}

void LibraryListView::setSelectMode(bool selectMode)
{
    m_selectMode = selectMode;
    updateRows(true);
}

// Has no early return for an unchanged value, because event() calls it with the current one to
// pick up a new palette.
void LibraryListView::setDark(bool isDark)
{
    m_isDark = isDark;
    m_container->setColors(containerFill(), listViewContainerStroke.resolved(isDark));
    m_header->setContainerFill(containerFill());
    m_header->setDark(isDark);
    // The list paints the shadow itself, at an opacity that depends on m_isDark.
    update();
    updateRows(true);
}

QColor LibraryListView::containerFill() const
{
    return m_isDark ? QColor::fromRgbF(1, 1, 1, 0.06) : palette().color(QPalette::Base);
}

QList<QUuid> LibraryListView::displayedIDs() const
{
    QList<QUuid> ids;
    ids.reserve(m_items.size());
    for (const LibraryItem &item : m_items)
        ids.append(item.id);
    return ids;
}

void LibraryListView::handleClick(const QUuid &id)
{
    // Rows take no focus, so a click has to bring the keyboard to the list for arrows and Escape
    // to work.
    setFocus(Qt::MouseFocusReason);
    // The modifiers are those held at the press, if it is recent enough, so letting go of Shift
    // before the button still extends. With a double-click interval of 400 ms, a press counts for
    // 650 ms; after that the keys held now are used.
    const LibraryClickModifiers modifiers =
        LibraryPointerEventState::shared().resolvedClickModifiers();
    m_selection.setState(LibraryListSelection::clicked(m_selection.state(), displayedIDs(), id,
                                                       modifiers, m_selectMode));
}

void LibraryListView::openRow(const QUuid &id)
{
    if (m_actions.openItems)
        m_actions.openItems(
            LibraryListSelection::opened(m_selection.selection(), displayedIDs(), id));
}

// Adds moves to the owner's actions for a note, each stated as "place before". Among A, B, C, D,
// moving B up places it before A. Moving it down places it before D, two places on, since before C
// is where it already is. C has nothing two places on, so it goes to the end. The neighbours are
// fixed when the actions are made, so they hold only until the order changes; setItems has them
// made again.
LibraryRowActions LibraryListView::rowActions(const LibraryItem &item, qsizetype index) const
{
    LibraryRowActions actions =
        m_actions.noteActions ? m_actions.noteActions(item) : LibraryRowActions();
    if (!m_actions.reorder)
        return actions;
    // Copied so that the actions carry the function themselves and don't reach back into the list.
    const auto reorder = m_actions.reorder;
    const QUuid id = item.id;
    if (index > 0) {
        const QUuid before = m_items[index - 1].id;
        actions.append({QUuid::createUuid(), tr("Move Up"), [reorder, id, before] {
                            reorder({id}, before);
                        }});
    }
    if (index < m_items.size() - 1) {
        const std::optional<QUuid> before =
            index + 2 < m_items.size() ? std::optional(m_items[index + 2].id) : std::nullopt;
        actions.append({QUuid::createUuid(), tr("Move Down"), [reorder, id, before] {
                            reorder({id}, before);
                        }});
    }
    return actions;
}

void LibraryListView::focusListIfIdle()
{
    // Posted so that the check runs after the current event, when the focus of the window is
    // settled. A text editor that has the focus keeps it.
    Scheduler::main().post(this, [this] {
        const QWidget *window = QApplication::activeWindow();
        if (window && LibraryKeys::isTextEditor(window->focusWidget()))
            return;
        setFocus(Qt::OtherFocusReason);
    });
}

void LibraryListView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a window being restored, and leaves
    // the focus alone.
    if (!event->spontaneous())
        focusListIfIdle();
}

void LibraryListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The container runs to the bottom edge; its shadow falls beside and above it.
    m_container->setGeometry(rect().adjusted(listViewSidePadding, 0, -listViewSidePadding, 0));
}

void LibraryListView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Square bottom corners: the rounded ones of the shadow's card lie below the view.
    const QRectF card =
        QRectF(m_container->geometry()).adjusted(0, 0, 0, LibraryListContainer::cornerRadius);
    painter.setClipRect(rect());
    RoundedRectShadow::paint(painter, card, listViewShadowShape, Qt::black,
                             m_isDark ? listViewShadowOpacityDark : listViewShadowOpacityLight);
}

bool LibraryListView::event(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange)
        setDark(m_isDark); // the light fill is the palette's
    // The list's own keys win over the window's shortcuts while it holds the keyboard.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Accepting the override makes the key arrive as an ordinary press in keyPressEvent. The
        // conditions follow handleKeyPress, so a key the list can't use stays with the window's
        // shortcuts: Escape is claimed only in select mode or with something selected, and repeats
        // are left out as they are there. A change to one needs the same change in the other.
        if (!key->isAutoRepeat() &&
            ((isSelectAll(*key) && !m_items.isEmpty()) ||
             ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && !m_items.isEmpty()) ||
             (key->key() == Qt::Key_Escape &&
              (m_selectMode || !m_selection.selection().isEmpty())))) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}
