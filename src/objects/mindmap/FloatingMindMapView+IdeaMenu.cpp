/*
 * Opens the context menus of the mind map: an idea's own menu when the pointer is on one, the
 * settings menu anywhere else. The event handler resolves the point to a zone and selects the
 * idea, the menu is built afresh from the current map, and runMenu tracks it. Items carry the
 * idea's id as data instead of a pointer into the map, and the handlers look the idea up again
 * when triggered. The view may be destroyed while an edit ends, selection is requested or a menu
 * is open, so a QPointer is checked after these steps.
 */
#include "objects/mindmap/FloatingMindMapView.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QMenu>

namespace {

// A function-local static, so one runner serves all views; it is empty until setMenuRunner fills
// it, and runMenu then falls back to QMenu::exec.
FloatingMindMapView::MenuRunner &lentMenuRunner()
{
    static FloatingMindMapView::MenuRunner runner;
    return runner;
}

QString tintName(MindMapNodeTint tint)
{
    switch (tint) {
    case MindMapNodeTint::rose:
        return FloatingMindMapView::tr("Rose");
    case MindMapNodeTint::amber:
        return FloatingMindMapView::tr("Amber");
    case MindMapNodeTint::mint:
        return FloatingMindMapView::tr("Mint");
    case MindMapNodeTint::sky:
        return FloatingMindMapView::tr("Sky");
    case MindMapNodeTint::lavender:
        return FloatingMindMapView::tr("Lavender");
    }
    return {};
}

// The order here is the order in the Color submenu, and a tint missing from this list gets no menu
// item.
constexpr MindMapNodeTint allTints[] = {MindMapNodeTint::rose, MindMapNodeTint::amber,
                                        MindMapNodeTint::mint, MindMapNodeTint::sky,
                                        MindMapNodeTint::lavender};

// A 12-point dot of the tint, in full colour rather than as a template.
QIcon tintSwatch(MindMapNodeTint tint, bool dark, double pixelRatio)
{
    // Allocated in device pixels: at a ratio of 2 this is 24 by 24, while the painter still works
    // in 12-point coordinates.
    QPixmap swatch(QSize(12, 12) * pixelRatio);
    swatch.setDevicePixelRatio(pixelRatio);
    // A new pixmap has undefined contents, so the area around the dot must be cleared.
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(MindMapNodeTints::color(tint, dark).toQColor());
    painter.drawEllipse(QRectF(1, 1, 10, 10));
    return QIcon(swatch);
}

} // namespace

void FloatingMindMapView::setMenuRunner(MenuRunner runner)
{
    lentMenuRunner() = std::move(runner);
}

void FloatingMindMapView::contextMenuEvent(QContextMenuEvent *event)
{
    // Accepted before the early returns, so a click that opens no menu still does not travel on to
    // the parent widget.
    event->accept();
    if (m_dragSessionActive || m_nodeDragID || isResizing() || m_menuOpen)
        return;
    const QPointF p = viewPoint(event->pos());
    const QPointer<FloatingMindMapView> self(this);
    // Ended before the hit test, because node sizes follow the text being typed and zoneAt should
    // see the settled layout.
    endOpenNodeEdit();
    if (!self)
        return;
    const std::optional<Zone> zone = zoneAt(p);
    if (const std::optional<QUuid> idea = zone ? zone->idea() : std::nullopt) {
        selectNode(*idea, true);
        requestSelection();
        if (self)
            showIdeaMenu(*idea, p);
        return;
    }
    requestSelection();
    if (self)
        showSettingsMenu(false);
}

// The point is relative to the frame, so the frame's offset in the widget is added before mapping
// to the screen.
void FloatingMindMapView::runMenu(QMenu &menu, const QPointF &viewPoint)
{
    const QPoint global = mapToGlobal(frameInWidget().topLeft() + viewPoint).toPoint();
    const QPointer<FloatingMindMapView> self(this);
    // The gear shows pressed before the menu tracks.
    m_menuOpen = true;
    // Painted at once; update() would only queue the paint.
    repaint();
    // A runner has to block until the menu closes, as exec does: the caller destroys the menu and
    // the open flag is cleared right after.
    if (const MenuRunner &runner = lentMenuRunner())
        runner(menu, global);
    else
        menu.exec(global);
    // If the view died during tracking, even clearing the flag would write to freed memory.
    if (!self)
        return;
    m_menuOpen = false;
    update();
}

void FloatingMindMapView::showSettingsMenu(bool atGear)
{
    const std::unique_ptr<QMenu> menu = makeSettingsMenu();
    const QRectF gear = gearRect();
    runMenu(*menu, atGear ? QPointF(gear.left() - 4, gear.bottom() + 6)
                          : viewPoint(mapFromGlobal(QCursor::pos()).toPointF()));
}

void FloatingMindMapView::showIdeaMenu(const QUuid &id, const QPointF &viewPoint)
{
    if (const std::unique_ptr<QMenu> menu = makeIdeaMenu(id))
        runMenu(*menu, viewPoint);
}

// Returns null when the idea no longer exists. The menu has no parent, so the returned pointer is
// its sole owner.
std::unique_ptr<QMenu> FloatingMindMapView::makeIdeaMenu(const QUuid &id)
{
    const MindMapNode *node = m_map.node(id);
    if (!node)
        return nullptr;
    auto menu = std::make_unique<QMenu>();
    // At the node limit the add commands stay visible but are disabled.
    const bool hasRoom = m_map.nodes.size() < FloatingMindMap::maximumNodeCount;
    const auto command = [&](const QString &title, void (FloatingMindMapView::*run)(const QUuid &),
                             bool enabled) {
        QAction *item = menu->addAction(title);
        item->setData(QVariant::fromValue(id));
        item->setEnabled(enabled);
        // The item and method are captured by value because they outlive this helper; naming the
        // view as context drops the connection if the view goes.
        connect(item, &QAction::triggered, this, [this, item, run] { performOnMenuIdea(item, run); });
    };
    const bool isRoot = !node->parentID;
    command(tr("Add Child"), &FloatingMindMapView::addChild, hasRoom);
    if (!isRoot)
        command(tr("Add Sibling"), &FloatingMindMapView::addSibling, hasRoom);
    command(tr("Edit Text"), &FloatingMindMapView::editIdea, true);
    if (m_map.hasChildren(id))
        command(node->isCollapsed ? tr("Expand Branch") : tr("Collapse Branch"),
                &FloatingMindMapView::toggleCollapse, true);
    menu->addSeparator();
    addTintItems(*menu, id, node->tint);
    if (!isRoot) {
        menu->addSeparator();
        command(m_map.descendantIDs(id).isEmpty() ? tr("Delete Idea") : tr("Delete Branch…"),
                &FloatingMindMapView::confirmDeleteIdea, true);
    }
    return menu;
}

void FloatingMindMapView::addTintItems(QMenu &menu, const QUuid &id,
                                       const std::optional<MindMapNodeTint> &current)
{
    QMenu *colors = menu.addMenu(tr("Color"));
    const auto item = [&](const QString &title, const std::optional<MindMapNodeTint> &tint) {
        QAction *choice = colors->addAction(title);
        choice->setCheckable(true);
        // Two empty optionals compare equal, so None is checked when the idea has no tint.
        choice->setChecked(current == tint);
        choice->setData(QVariant::fromValue(TintChoice{id, tint}));
        connect(choice, &QAction::triggered, this, [this, choice] { applyMenuTint(choice); });
        return choice;
    };
    item(tr("None"), std::nullopt);
    colors->addSeparator();
    for (const MindMapNodeTint tint : allTints)
        item(tintName(tint), tint)
            ->setIcon(tintSwatch(tint, isDarkAppearance(), devicePixelRatioF()));
}

void FloatingMindMapView::performOnMenuIdea(const QAction *sender,
                                            void (FloatingMindMapView::*run)(const QUuid &))
{
    // Without the exact type check, value() would turn foreign data into a default id.
    if (!sender || sender->data().metaType() != QMetaType::fromType<QUuid>())
        return;
    const QUuid id = sender->data().value<QUuid>();
    // The record as it is now: the idea may have gone while the menu was open.
    if (m_map.node(id))
        (this->*run)(id);
}

void FloatingMindMapView::applyMenuTint(const QAction *sender)
{
    if (!sender || sender->data().metaType() != QMetaType::fromType<TintChoice>())
        return;
    const TintChoice choice = sender->data().value<TintChoice>();
    if (m_map.node(choice.id))
        setIdeaTint(choice.tint, choice.id);
}

void FloatingMindMapView::editIdea(const QUuid &id)
{
    selectNode(id, true);
    beginNodeEditing(id);
}
