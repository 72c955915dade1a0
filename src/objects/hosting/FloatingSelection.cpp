#include "objects/hosting/FloatingSelection.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/bridge/NoteUndo.h"
#include "objects/hosting/input/FloatingHitRouter.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/FloatingObjectsShared.h"

#include <QtGui/QMouseEvent>

void FloatingSelection::install(MirvoTextView &textView)
{
    auto *selection = new FloatingSelection(textView);
    FloatingObjectHost &host = textView.floatingObjectHost();
    host.continueMultiDrag = [selection](const QUuid &id) {
        selection->continueMultiDrag(id);
    };
    host.endMultiDrag = [selection](const QUuid &id) {
        return selection->endMultiDrag(id);
    };
    host.cancelMultiDrag = [selection](const QUuid &id) {
        return selection->cancelMultiDrag(id);
    };
    host.onSingleSelection = [&textView] {
        textView.clearFloatingSelectionInOtherNotes();
    };
    // Installed after the hit router, so it sees a press first.
    textView.viewport()->installEventFilter(selection);
}

FloatingSelection::FloatingSelection(MirvoTextView &textView)
    : QObject(&textView), m_textView(textView)
{}

bool FloatingSelection::joinsMultiSelection(FloatingKind kind)
{
    return kind != FloatingKind::checklist && kind != FloatingKind::table;
}

std::optional<FloatingKind> FloatingSelection::kindOf(const FloatingObjectHost &host,
                                                      const QUuid &id)
{
    for (const FloatingKindSlotBase *slot : host.installedSlots()) {
        if (slot->liveView(id))
            return slot->kind();
    }
    return std::nullopt;
}

FloatingObjectView *FloatingSelection::objectViewAt(const QPoint &viewportPoint) const
{
    const auto *router = m_textView.viewport()->findChild<FloatingHitRouter *>();
    for (QWidget *widget = router ? router->widgetAt(viewportPoint) : nullptr; widget;
         widget = widget->parentWidget()) {
        if (auto *view = qobject_cast<FloatingObjectView *>(widget))
            return view;
    }
    return nullptr;
}

bool FloatingSelection::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QObject::eventFilter(watched, event);
    const auto &press = static_cast<const QMouseEvent &>(*event);
    if (press.button() != Qt::LeftButton)
        return false;
    FloatingObjectView *view = objectViewAt(press.position().toPoint());
    if (!view)
        return false;
    const QUuid id = view->objectID();
    if (press.modifiers().testFlag(Qt::ControlModifier)) {
        const auto kind = kindOf(m_textView.floatingObjectHost(), id);
        if (!kind || !joinsMultiSelection(*kind))
            return false;
        m_textView.extendFloatingMultiSelection(id);
        return true;
    }
    beginMultiDrag(id);
    return false;
}

void FloatingSelection::beginMultiDrag(const QUuid &leader)
{
    const QSet<QUuid> members = m_textView.floatingMultiSelectedIDs();
    m_leader.reset();
    m_startOrigins.clear();
    if (members.size() < 2 || !members.contains(leader))
        return;
    const FloatingObjectHost &host = m_textView.floatingObjectHost();
    for (const QUuid &id : members) {
        if (const FloatingObjectView *view = host.liveView(id))
            m_startOrigins.insert(id, view->frame().origin);
    }
    if (m_startOrigins.contains(leader))
        m_leader = leader;
}

void FloatingSelection::continueMultiDrag(const QUuid &dragged)
{
    if (m_leader != dragged)
        return;
    const FloatingObjectHost &host = m_textView.floatingObjectHost();
    const FloatingObjectView *leader = host.liveView(dragged);
    if (!leader)
        return;
    const Point start = m_startOrigins.value(dragged);
    const Point offset{leader->frame().origin.x - start.x, leader->frame().origin.y - start.y};
    const auto band = FloatingObjectsShared::contentBand(m_textView);
    for (auto it = m_startOrigins.cbegin(); it != m_startOrigins.cend(); ++it) {
        FloatingObjectView *follower = it.key() == dragged ? nullptr : host.liveView(it.key());
        if (!follower)
            continue;
        const Rect frame = follower->frame();
        const QRectF body = follower->bodyRect().translated(-follower->frameInWidget().topLeft());
        const Point proposed{it.value().x + offset.x, it.value().y + offset.y};
        const Point origin = FloatingObjectsShared::clampedOrigin(proposed, Rect::from(body), band);
        follower->setFrame(Rect{origin, frame.size});
        follower->update();
    }
}

bool FloatingSelection::endMultiDrag(const QUuid &dragged)
{
    if (!m_leader || m_leader != dragged)
        return false;
    m_leader.reset();
    const QList<QUuid> followers = m_startOrigins.keys();
    m_startOrigins.clear();
    FloatingObjectHost &host = m_textView.floatingObjectHost();
    NoteUndo *history = m_textView.mirvoUndoManager();
    history->beginGroup();
    host.beginLayoutBatch();
    // Each kind names its step; the group keeps the name of the last change.
    const QString moveItems = QStringLiteral("Move Items");
    for (const QUuid &id : followers) {
        const auto kind = id == dragged ? std::nullopt : kindOf(host, id);
        if (!kind)
            continue;
        FloatingKindSlotBase &slot = host.slot(*kind);
        slot.placeRecord(id, slot.liveView(id)->frame().origin, moveItems);
    }
    host.endLayoutBatch();
    history->endGroup();
    return true;
}

QHash<QUuid, Point> FloatingSelection::cancelMultiDrag(const QUuid &dragged)
{
    if (!m_leader || m_leader != dragged)
        return {};
    m_leader.reset();
    return std::exchange(m_startOrigins, {});
}
