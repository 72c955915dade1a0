/*
 * Builds the library sidebar, a scrolling column of category rows and folders above a footer, and
 * keeps it in step with the stores, the bindings and one shared state. Changes call
 * stateDidChange(), which queues a single render() however many arrive before it runs. render()
 * updates order and counts, settles the layout, publishes the rows' frames through reportFrames()
 * and then carries out scroll requests. While a desktop drag is active the counts are frozen and
 * the card drag gets empty frames.
 */
#include "library/sidebar/LibrarySidebarView.h"

#include "library/cards/LibraryCardDragController.h"
#include "library/sidebar/SidebarCategories.h"
#include "library/sidebar/SidebarCategoryRow.h"
#include "library/sidebar/SidebarColors.h"
#include "library/sidebar/SidebarFooter.h"
#include "library/sidebar/SidebarGapClick.h"
#include "library/sidebar/SidebarRowLook.h"
#include "library/sidebar/drag/SidebarDragTracker.h"
#include "library/sidebar/drag/SidebarScrolling.h"
#include "library/sidebar/folders/SidebarFolderAlerts.h"
#include "library/sidebar/folders/SidebarFolderSection.h"
#include "library/sidebar/menu/SidebarFolderMenu.h"
#include "library/sidebar/menu/SidebarFolderPopovers.h"
#include "model/appearance/AppDarkMode.h"
#include "model/library/LibraryDataModel.h"
#include "model/note/NoteFolder.h"
#include "model/values/AssignIfChanged.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "widgets/OverlayScrollerStyle.h"
#include "windows/services/LibraryServices.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

// The scrolled content: category rows, then the folders. A click that no row takes (between
// rows, beside the header) reaches it, and one that moved less than 8 points is a tap.
class SidebarListContent final : public QWidget
{
public:
    static constexpr double tapSlop = 8;

    SidebarListContent(SidebarHost &host, QWidget *parent) : QWidget(parent), m_host(host) {}

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // Kept in global coordinates, so content scrolling under a resting pointer does not count
        // as movement. A press of another button drops a left press still being held.
        m_press = event->button() == Qt::LeftButton ? std::optional(event->globalPosition())
                                                    : std::nullopt;
        // Accepting the press keeps it from passing on to the parent widget.
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Taking the press out of the field means one press gives at most one tap.
        const auto press = std::exchange(m_press, std::nullopt);
        if (!press || event->button() != Qt::LeftButton)
            return;
        const QPointF moved = event->globalPosition() - *press;
        // A move of 5 across and 6 down is about 7.8 and still a tap; 6 and 6 is about 8.5 and is
        // not.
        if (std::hypot(moved.x(), moved.y()) >= tapSlop)
            return;
        // The gap click is given its height in window coordinates, not in those of the scrolled
        // content.
        const QPoint inWindow = mapTo(window(), event->position().toPoint());
        SidebarGapClick::handleSidebarTap(m_host, inWindow.y());
    }

private:
    SidebarHost &m_host;
    std::optional<QPointF> m_press;
};

// m_content starts without a parent and is handed to the scroll area by setWidget() in the body,
// which takes ownership. The rows layout and the folder section are built on it, so it has to be
// initialised before them.
LibrarySidebarView::LibrarySidebarView(LibraryServices &services, LibraryDataModel &data,
                                       LibraryCardDragController &cardDrag, UserDefaults *defaults,
                                       SidebarBinding<LibrarySection> section,
                                       SidebarBinding<std::optional<NoteFolder>> deletingFolder,
                                       QWidget *parent)
    : QWidget(parent), m_services(services), m_data(data), m_cardDrag(cardDrag),
      m_defaults(defaults), m_section(std::move(section)),
      m_deletingFolder(std::move(deletingFolder)), m_list(new QScrollArea(this)),
      m_content(new SidebarListContent(*this, nullptr)), m_rowsLayout(new QVBoxLayout(m_content)),
      m_topInset(new QWidget(this)), m_folderSection(new SidebarFolderSection(*this, m_content)),
      m_footer(new SidebarFooter(*this, this)), m_dragTracker(new SidebarDragTracker(*this, this)),
      m_alerts(new SidebarFolderAlerts(*this, this)),
      m_popovers(new SidebarFolderPopovers(*this, this))
{
    setObjectName(QStringLiteral("library-sidebar"));
    setMinimumWidth(minimumSidebarWidth);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topInset);
    column->addWidget(m_list, 1);
    column->addWidget(m_footer);

    m_list->setObjectName(QStringLiteral("library-sidebar-list"));
    // The scroll bar lies over the rows: they keep the sidebar's whole width.
    QStyle *overlay = overlayScrollerStyle();
    m_list->setStyle(overlay);
    // A style set on a widget does not reach its children, so the scroll bar needs it separately.
    m_list->verticalScrollBar()->setStyle(overlay);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setWidgetResizable(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_content->setAutoFillBackground(false);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0); // rows touch
    // Each category's row is made once, here. A later change of order only moves these rows within
    // the layout.
    for (const QString &id : SidebarCategories::categoryOrder(storedCategoryOrder())) {
        auto *row = new SidebarCategoryRow(*this, id, m_content);
        m_categoryRows.insert(id, row);
        m_rowsLayout->addWidget(row);
    }
    m_rowsLayout->addWidget(m_folderSection);
    // The stretch takes the spare height, so a short list stays at the top instead of spreading
    // out.
    m_rowsLayout->addStretch(1);
    m_list->setWidget(m_content);

    m_list->installEventFilter(this);
    m_content->installEventFilter(this);
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // The rows slid under the pointer: the row that had the hover wash loses it, and no
        // other row takes it until the pointer really moves.
        if (m_state.hoveredSection) {
            m_state.hoveredSection.reset();
            stateDidChange();
        }
        // Scrolling moves rows without a render, so their frames are published directly.
        reportFrames();
    });

    // The Delete command reaches the sidebar only from within the list, never while a name
    // field has focus: the field takes the key through its shortcut override.
    m_alerts->installDeleteShortcut(*m_list);
    connect(m_folderSection, &SidebarFolderSection::contextMenuRequested, this,
            [this](const QUuid &folderID, const QPoint &globalPosition) {
                SidebarFolderMenu::popUp(*this, folderID, globalPosition);
            });

    connect(&m_data, &LibraryDataModel::revisionChanged, this, [this] { stateDidChange(); });
    connect(&m_cardDrag, &LibraryCardDragController::hoveredFolderChanged, this,
            [this] { stateDidChange(); });
    // A card drag hit-tests the rows where they stand as it starts.
    connect(&m_cardDrag, &LibraryCardDragController::draggedNoteIdChanged, this, [this] {
        if (m_cardDrag.draggedNoteId())
            reportFrames();
    });
    connect(&m_cardDrag, &LibraryCardDragController::topChromeInsetChanged, this,
            [this] { stateDidChange(); });
    if (RecentlyDeletedStore *deleted = m_services.libraryDeletedStore())
        connect(deleted, &RecentlyDeletedStore::entriesChanged, this, [this] { stateDidChange(); });
    m_services.libraryObserveSidebarSources(
        this, [this](bool active) { handleDesktopDragActiveChange(active); },
        [this] { stateDidChange(); });
    // A sidebar made during a desktop drag starts frozen.
    if (m_services.libraryDesktopDragActive())
        handleDesktopDragActiveChange(true);
    // The first render runs at once instead of being queued, so the rows have their counts when
    // the constructor returns. It also replaces any render queued by the frozen start just above.
    renderNow();
}

LibrarySidebarView::~LibrarySidebarView()
{
    m_pendingRender.cancel();
}

// Found by object name, so the name given to the button and this literal have to agree; null when
// no such child exists.
QWidget *LibrarySidebarView::newFolderButton() const
{
    return m_folderSection->findChild<QWidget *>(QStringLiteral("library-new-folder"));
}

void LibrarySidebarView::bindingsDidChange()
{
    stateDidChange();
}

void LibrarySidebarView::renderNow()
{
    render();
}

// An inset of 100 leaves 82 and gives 82 - 38 = 44. An inset of 58 leaves 40 and gives 2, the same
// as every smaller inset, so the gap grows without a jump.
double LibrarySidebarView::listTopInset(double topChromeInset)
{
    const double below = topChromeInset - 18;
    return below >= 40 ? std::max(0.0, below - 38) : 2;
}

// Takes one snapshot of the counts when a desktop drag begins and drops it when the drag ends. A
// repeated start keeps the first snapshot, and a repeated end does nothing, not even a render.
void LibrarySidebarView::handleDesktopDragActiveChange(bool active)
{
    if (active) {
        if (m_state.frozenSidebarCounts)
            return;
        m_state.frozenSidebarCounts =
            SidebarCategories::currentSidebarCounts(store(), scheduler().clock().now());
    } else {
        if (!m_state.frozenSidebarCounts)
            return;
        m_state.frozenSidebarCounts.reset();
    }
    stateDidChange();
}

SidebarCategoryRow *LibrarySidebarView::categoryRow(const QString &categoryID) const
{
    return m_categoryRows.value(categoryID, nullptr);
}

// Read from the layout rather than from m_categoryRows, because the layout holds the order on
// screen. The cast skips the folder section, and the stretch, whose widget is null.
QList<SidebarCategoryRow *> LibrarySidebarView::categoryRows() const
{
    QList<SidebarCategoryRow *> rows;
    for (int i = 0; i < m_rowsLayout->count(); ++i) {
        if (auto *row = qobject_cast<SidebarCategoryRow *>(m_rowsLayout->itemAt(i)->widget()))
            rows.append(row);
    }
    return rows;
}

NoteStore &LibrarySidebarView::store() const
{
    return m_services.libraryStore();
}

Scheduler &LibrarySidebarView::scheduler() const
{
    return m_services.libraryScheduler();
}

// Without defaults the order lives in this view alone and is gone with it.
QString LibrarySidebarView::storedCategoryOrder() const
{
    if (!m_defaults)
        return m_ownCategoryOrder;
    return m_defaults->value<QString>(SidebarCategories::orderDefaultsKey, QString());
}

void LibrarySidebarView::setStoredCategoryOrder(const QString &order)
{
    if (m_defaults)
        m_defaults->setValue<QString>(SidebarCategories::orderDefaultsKey, order);
    else
        m_ownCategoryOrder = order;
    stateDidChange();
}

LibrarySection LibrarySidebarView::section() const
{
    return m_section.get();
}

// Writes through the binding and queues the render itself, so the rows follow without waiting for
// bindingsDidChange().
void LibrarySidebarView::setSection(const LibrarySection &section)
{
    m_section.set(section);
    stateDidChange();
}

std::optional<NoteFolder> LibrarySidebarView::deletingFolder() const
{
    return m_deletingFolder.get();
}

void LibrarySidebarView::setDeletingFolder(const std::optional<NoteFolder> &folder)
{
    m_deletingFolder.set(folder);
    stateDidChange();
}

bool LibrarySidebarView::isDark() const
{
    return appIsInDarkMode();
}

bool LibrarySidebarView::reduceMotion() const
{
    return AccessibilitySettings::reduceMotion();
}

// A section with a folder id is looked up among the folder rows, any other among the categories;
// null when no category matches.
QWidget *LibrarySidebarView::rowWidget(const LibrarySection &section) const
{
    if (const auto id = section.folderId())
        return m_folderSection->folderRow(*id);
    if (const auto *category = SidebarCategories::categoryForSection(section))
        return categoryRow(category->id);
    return nullptr;
}

// Publishes where the rows stand now: category frames into m_state, and the sidebar, list and
// folder frames for card drags. It has to run after whatever moves rows, such as a render, a
// scroll or a resize. The category part comes first because it is also kept up to date while the
// counts are frozen, when the rest returns early.
void LibrarySidebarView::reportFrames()
{
    // Copied before the loop overwrites the frames, so the comparison below can tell whether a row
    // moved.
    const QHash<QString, Rect> categoryFrames = m_state.categoryFrames;
    for (const auto *row : m_categoryRows)
        m_state.categoryFrames.insert(row->categoryID(), SidebarRowLook::sidebarRowFrame(*row));
    // A category drag whose rows moved under the resting pointer aims again.
    if (m_state.categoryFrames != categoryFrames)
        m_dragTracker->categoryFramesChanged();
    if (m_state.frozenSidebarCounts) {
        // Nothing is measured while the counts are frozen.
        m_cardDrag.setSidebarFrame(Rect());
        // Empty values replace the previous ones, so no earlier frame stays behind as a drop
        // target.
        m_cardDrag.setFolderFrames({});
        m_state.folderListFrame = Rect();
        return;
    }
    m_cardDrag.setSidebarFrame(SidebarRowLook::sidebarRowFrame(*this));
    m_state.folderListFrame = SidebarRowLook::sidebarRowFrame(*m_list);
    // Rows scrolled out of the list take no drops: each frame is cut to the visible list.
    const Rect visible = SidebarRowLook::sidebarRowFrame(*m_list->viewport());
    QList<LibraryFolderFrame> rows;
    const auto add = [&](const LibrarySection &section, const QWidget *row) {
        // Visibility is asked relative to the content, so a row hidden within it is skipped while
        // one in a window not yet shown still counts.
        if (!row || !row->isVisibleTo(m_content))
            return;
        // With the list showing 0 to 300, a row from 280 to 310 is reported as 280 to 300. A row
        // without an intersection is left out.
        if (const auto shown = SidebarRowLook::sidebarRowFrame(*row).intersection(visible))
            rows.append({section, *shown});
    };
    // The stacks row is the one category reported to the card drag; the other entries are folders.
    add(LibrarySection::Kind::stacks, categoryRow(QStringLiteral("stacks")));
    for (const auto &[folderID, row] : m_folderSection->folderRows())
        add(LibrarySection::folder(folderID), row);
    // Ordered by minY; the stable sort leaves rows with equal values in the order they were added.
    std::ranges::stable_sort(rows, {},
                             [](const LibraryFolderFrame &row) { return row.frame.minY(); });
    m_cardDrag.setFolderFrames(rows);
}

void LibrarySidebarView::stateDidChange()
{
    // A queued render reads the state when it runs, so it also covers changes made after it was
    // queued.
    if (m_pendingRender.isPending())
        return;
    m_pendingRender = scheduler().post(this, [this] { render(); });
}

void LibrarySidebarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool dark = isDark();
    painter.fillRect(rect(), SidebarColors::sidebarMaterial(dark));
    // The dark material is deepened with black at alpha 43, from 0.17 * 255 = 43.35.
    if (dark)
        painter.fillRect(rect(), QColor(0, 0, 0, qRound(0.17 * 255)));
}

void LibrarySidebarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    reportFrames();
}

void LibrarySidebarView::hideEvent(QHideEvent *event)
{
    // Hiding can interrupt a row drag before its release arrives, so the tracker cleans up first.
    m_dragTracker->cleanUp();
    QWidget::hideEvent(event);
}

bool LibrarySidebarView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::Leave && m_state.hoveredSection) {
        // The pointer left the list: no row keeps the hover wash.
        m_state.hoveredSection.reset();
        stateDidChange();
    }
    // Content that is resized or moved shifts its rows without necessarily causing a render.
    if (watched == m_content && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        reportFrames();
    return QWidget::eventFilter(watched, event);
}

// The order of steps matters: rows get their order and counts first, the layout is settled next,
// frames are measured after that, and scroll requests come last, when the rows have their new
// places.
void LibrarySidebarView::render()
{
    // This run covers what a queued one would do. Cancelling before the work, not after, keeps any
    // render that the steps below may queue.
    m_pendingRender.cancel();
    const SidebarCounts counts = shownCounts();
    renderCategoryRows(counts);
    QList<NoteFolder> folders = store().preferences().folders;
    // Sorts the local copy; the list in the store's preferences keeps its own order.
    NoteFolder::sortFoldersInPlace(folders);
    m_folderSection->render(folders, counts.folder);
    m_topInset->setFixedHeight(int(std::round(listTopInset(m_cardDrag.topChromeInset()))));
    // Qt would otherwise lay the rows out on a later event, and reportFrames() would read their
    // old places.
    m_rowsLayout->activate();
    update();
    reportFrames();
    // The folder rows settle in their own layout on a later turn: their frames then.
    if (!m_pendingFrameReport.isPending())
        m_pendingFrameReport = scheduler().post(this, [this] { reportFrames(); });
    m_alerts->sync();
    m_popovers->sync();
    followStateChanges();
    Q_EMIT rowsRendered();
}

void LibrarySidebarView::renderCategoryRows(const SidebarCounts &counts)
{
    const QStringList order = SidebarCategories::categoryOrder(storedCategoryOrder());
    QStringList shown;
    for (const SidebarCategoryRow *row : categoryRows())
        shown.append(row->categoryID());
    // Rows are touched only when the order differs. All of them are taken out first and then put
    // back from index 0, which keeps the folder section and the stretch behind them. Taking a
    // widget out of a layout neither deletes nor hides it.
    if (shown != order) {
        for (const QString &id : order)
            m_rowsLayout->removeWidget(m_categoryRows.value(id));
        for (qsizetype i = 0; i < order.size(); ++i)
            m_rowsLayout->insertWidget(int(i), m_categoryRows.value(order.at(i)));
    }
    const RecentlyDeletedStore *deleted = m_services.libraryDeletedStore();
    // The deleted store may be absent; its count is then 0.
    const qsizetype deletedCount = deleted ? deleted->entries().size() : 0;
    const qsizetype stackCount = m_services.librarySavedStackCount();
    for (SidebarCategoryRow *row : std::as_const(m_categoryRows)) {
        if (const auto *category = SidebarCategories::categoryById(row->categoryID()))
            row->setCount(
                SidebarCategories::categoryCount(*category, counts, stackCount, deletedCount));
        row->update();
    }
}

// Carries out scroll requests left in m_state, each one once, although render() comes through here
// every time.
void LibrarySidebarView::followStateChanges()
{
    // The last target seen is remembered, so one that stays set does not pull the list back at
    // every render. Clearing it updates the memory without scrolling, and setting the same target
    // afterwards scrolls again.
    if (assignIfChanged(m_seenCategoryScrollTarget, m_state.categoryScrollTarget)) {
        if (m_state.categoryScrollTarget)
            SidebarScrolling::centreCategory(*this, *m_state.categoryScrollTarget);
    }
    // The request is cleared before the scroll, so a later render does not repeat it.
    if (const auto folderID = std::exchange(m_state.pendingScrollFolderID, std::nullopt))
        SidebarScrolling::centreFolder(*this, *folderID);
    if (assignIfChanged(m_seenFolderScrollRequest, m_state.folderScrollRequest)) {
        if (m_state.folderScrollRequest)
            SidebarScrolling::followScrollRequest(*this, *m_state.folderScrollRequest);
    }
}

// The snapshot wins while a desktop drag is active; otherwise the counts are worked out afresh
// from the store and the scheduler's clock at each call.
SidebarCounts LibrarySidebarView::shownCounts() const
{
    if (m_state.frozenSidebarCounts)
        return *m_state.frozenSidebarCounts;
    return SidebarCategories::currentSidebarCounts(store(), scheduler().clock().now());
}
