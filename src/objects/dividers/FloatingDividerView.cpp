/*
 * Keeps the state of one divider on screen and answers for its hit area, cursor, colours, menu,
 * keys and accessibility. The menu, the delete keys and the accessibility actions end in the same
 * few methods, which pass the record's id to the owner. Those methods check the owner first,
 * because its QPointer turns null once the owner is gone. Changed records come back through
 * setRecord, so the view does not repaint for its own request but for the result.
 */
#include "objects/dividers/FloatingDividerView.h"

#include "editor/host/FloatingAccentColor.h"
#include "model/values/AssignIfChanged.h"
#include "objects/color/FloatingSlotColorBinding.h"
#include "objects/color/ObjectColorController.h"
#include "objects/dividers/DividerHosting.h"
#include "objects/hosting/input/FloatingDeletionKey.h"
#include "objects/hosting/input/FloatingDragAutoScroll.h"
#include "objects/hosting/views/WhileViewExists.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QMenu>

FloatingDividerView::FloatingDividerView(const FloatingDivider &record, DividerHosting *owner,
                                         QWidget *parent)
    : FloatingObjectView(record.id, parent), m_record(record), m_owner(owner)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

// A view destroyed in mid-drag must still give back the cursor it holds.
FloatingDividerView::~FloatingDividerView()
{
    popGestureCursor();
}

void FloatingDividerView::setRecord(const FloatingDivider &record)
{
    if (!assignIfChanged(m_record, record))
        return;
    update();
    // The cursor set by the last hit test may no longer fit, for example when auto resize has just
    // taken the handles away. The next hit test sets it again.
    unsetCursor();
    updateAccessibility();
}

void FloatingDividerView::setForegroundHex(const std::optional<QString> &hex)
{
    if (assignIfChanged(m_foregroundHex, hex))
        update();
}

// With a frame starting at 10.4 in a widget starting at 10, the widget's x of 5 is the frame's
// 4.6.
Point FloatingDividerView::framePoint(const QPointF &widgetPoint) const
{
    return Point::from(widgetPoint - frameInWidget().topLeft());
}

bool FloatingDividerView::isOnLine(const QPointF &widgetPoint) const
{
    return DividerGeometry::isOnLine(frame().size, framePoint(widgetPoint));
}

QWidget *FloatingDividerView::hitTest(const QPointF &point)
{
    if (!isOnLine(point))
        return nullptr;
    // The pointer shows the hit widget's cursor: a handle's differs from the line's.
    setCursor(cursorAt(point));
    return this;
}

// Answers only where handles are drawn. On other dividers the ends count as plain line, so a press
// there starts a move.
std::optional<DividerGeometry::ResizeEnd>
FloatingDividerView::resizeEndAt(const QPointF &point) const
{
    if (!isSelected() || isAutoResize())
        return std::nullopt;
    return DividerGeometry::resizeEndAt(frame().size, framePoint(point));
}

Qt::CursorShape FloatingDividerView::cursorAt(const QPointF &point) const
{
    // Handles lie on the line as well, so they are tested first; otherwise their ends would show
    // the open hand.
    if (resizeEndAt(point))
        return Qt::SizeHorCursor;
    return isOnLine(point) ? Qt::OpenHandCursor : Qt::ArrowCursor;
}

std::optional<QColor> FloatingDividerView::overrideColor() const
{
    return FloatingObjectColorSelection::of(m_record).ownColor();
}

Rgb FloatingDividerView::accentColor() const
{
    return Rgb::fromQColor(floatingObjectAccentColor(*this, overrideColor()));
}

FloatingObjectColorController *FloatingDividerView::colorController()
{
    // The binding gets the accent as a function and not as a value, so a later read follows the
    // record as it is then.
    return &colorControllerFor(QStringLiteral("Change Divider Color"), [this] {
        return floatingSlotColorBinding(*this, m_owner, [this] { return accentColor(); });
    });
}

QMenu *FloatingDividerView::makeContextMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    QAction *autoResize =
        menu->addAction(tr("Auto Resize"), this, &FloatingDividerView::toggleAutoResize);
    autoResize->setCheckable(true);
    // Setting the check mark does not fire the action, which is connected to its trigger. The mark
    // shows the state at the time of building, so each opening needs a new menu.
    autoResize->setChecked(isAutoResize());
    menu->addMenu(colorController()->colorMenu(menu));
    menu->addSeparator();
    menu->addAction(tr("Delete Divider"), this, &FloatingDividerView::deleteThisDivider);
    return menu;
}

// An auto-resizing record has no width of its own, so the width on screen goes along as the one to
// lock.
void FloatingDividerView::toggleAutoResize()
{
    if (m_owner)
        m_owner->toggleFloatingDividerAutoResize(m_record.id, frame().width());
}

void FloatingDividerView::deleteThisDivider()
{
    if (m_owner)
        m_owner->deleteFloatingDivider(m_record.id);
}

void FloatingDividerView::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_owner)
        m_owner->selectFloatingDivider(m_record.id);
    QMenu *menu = makeContextMenu(this);
    // popup returns at once while the menu is still open, so the menu has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void FloatingDividerView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Delete && event->key() != Qt::Key_Backspace) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A multi-selection gets the key first; this divider is deleted only when it does not take it.
    if (m_owner && !FloatingKeyboard::passDeletionToMultiSelection(m_owner->textView(), *event))
        deleteThisDivider();
}

void FloatingDividerView::aboutToBeRemoved()
{
    closeColorSession();
    popGestureCursor();
    // Only a move starts the shared auto-scroll, so a resize leaves it alone. The test needs the
    // drag flag and must come before the flag is cleared.
    if (isDragging() && !m_activeResizeEnd)
        FloatingDragAutoScroll::shared().stop();
    setDragging(false);
    FloatingObjectView::aboutToBeRemoved();
}

QString FloatingDividerView::accessibleLabel() const
{
    return tr("Divider");
}

QString FloatingDividerView::accessibleHelp() const
{
    return tr("A floating divider in the note");
}

QString FloatingDividerView::accessibleValue() const
{
    QStringList parts;
    if (isSelected())
        parts.append(tr("Selected"));
    parts.append(isAutoResize() ? tr("Auto resize on") : tr("Auto resize off"));
    return parts.join(QStringLiteral(", "));
}

QList<FloatingObjectView::AccessibleAction> FloatingDividerView::accessibleActions() const
{
    const auto select = [](FloatingDividerView &view) {
        if (view.m_owner)
            view.m_owner->selectFloatingDivider(view.m_record.id);
    };
    // The actions may be kept longer than the view, so each is wrapped to run only while it
    // exists. The auto resize title names the change the action will make, judged when the list is
    // built.
    return {
        {tr("Select Divider"), whileViewExists(*this, select)},
        {isAutoResize() ? tr("Turn Off Auto Resize") : tr("Turn On Auto Resize"),
         whileViewExists(*this, &FloatingDividerView::toggleAutoResize)},
        {tr("Delete Divider"), whileViewExists(*this, &FloatingDividerView::deleteThisDivider)}};
}
