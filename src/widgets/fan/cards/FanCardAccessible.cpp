/*
 * Answers assistive technology's questions about one fan card by asking the card at each call,
 * keeping no copy of its text or geometry. The card is held weakly, so after its end the queries
 * return empty or null results instead of reading it. Geometry goes through firstView, which rect
 * and window share, and childAt builds on rect.
 */
#include "widgets/fan/cards/FanCardAccessible.h"

#include "widgets/fan/cards/FanCardFace.h"
#include "widgets/fan/cards/FanCardSlot.h"

#include <QtGui/QWindow>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>

// Taking the id registers a parent that has none yet, which hands that interface to Qt's cache; 0
// stands for no parent.
FanCardAccessible::FanCardAccessible(FanCardSlot &card, QAccessibleInterface *parent)
    : m_card(&card), m_parent(parent ? QAccessible::uniqueId(parent) : 0)
{}

QObject *FanCardAccessible::object() const
{
    return m_card;
}

QGraphicsView *FanCardAccessible::firstView() const
{
    const QGraphicsScene *scene = m_card ? m_card->scene() : nullptr;
    return scene && !scene->views().isEmpty() ? scene->views().constFirst() : nullptr;
}

QWindow *FanCardAccessible::window() const
{
    const QGraphicsView *view = firstView();
    return view ? view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *FanCardAccessible::parent() const
{
    return m_parent ? QAccessible::accessibleInterface(m_parent) : nullptr;
}

// Qt caches the interface per object, so repeated calls give the same pointer, which the
// comparison in indexOfChild relies on. The cache owns it; callers must not delete it.
QAccessibleInterface *FanCardAccessible::child(int index) const
{
    return m_card && index == 0 ? QAccessible::queryAccessibleInterface(&m_card->face()) : nullptr;
}

QAccessibleInterface *FanCardAccessible::childAt(int x, int y) const
{
    // The face covers the card.
    return rect().contains(x, y) ? child(0) : nullptr;
}

int FanCardAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child == this->child(0) ? 0 : -1;
}

QString FanCardAccessible::text(QAccessible::Text t) const
{
    if (!m_card)
        return {};
    switch (t) {
    case QAccessible::Name:
        return m_card->accessibilityLabel();
    case QAccessible::Value:
        return FanCardSlot::accessibilityValueText(m_card->inputs().note,
                                                   m_card->inputs().distance);
    case QAccessible::Description:
        return m_card->accessibilityHint();
    default:
        return {};
    }
}

QRect FanCardAccessible::rect() const
{
    const QGraphicsView *view = firstView();
    if (!view)
        return {};
    // A view may be rotated or scaled, so the mapped card is a polygon and its bounding box is
    // taken. The result is in viewport coordinates, hence the viewport's mapToGlobal: a box at
    // (10, 20) in a viewport at (500, 300) lands at (510, 320).
    const QRect inView = view->mapFromScene(m_card->sceneBoundingRect()).boundingRect();
    return QRect(view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

QAccessible::State FanCardAccessible::state() const
{
    QAccessible::State state;
    // Qt still calls a fully faded item visible, so the opacity, which includes that of its
    // parents, is checked as well.
    state.invisible = !m_card || !m_card->isVisible() || m_card->effectiveOpacity() <= 0;
    return state;
}

void *FanCardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast is needed because the action interface is the second base: its address differs from
    // this, and a void pointer cannot correct that later.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList FanCardAccessible::actionNames() const
{
    if (!m_card)
        return {};
    QStringList names{pressAction()};
    for (const FanCardSlot::NamedAction &action : m_card->accessibilityActions())
        names.append(action.name);
    return names;
}

QString FanCardAccessible::localizedActionName(const QString &name) const
{
    // The card's own names are already the user's words.
    return name == pressAction() ? QAccessibleActionInterface::localizedActionName(name) : name;
}

void FanCardAccessible::doAction(const QString &name)
{
    if (!m_card)
        return;
    const QList<FanCardSlot::NamedAction> actions = m_card->accessibilityActions();
    // The press opens the note, as the first named action does.
    if (name == pressAction()) {
        // constFirst needs a non-empty list, so a living card has to offer at least one action.
        actions.constFirst().perform();
        return;
    }
    // The first action with a matching name runs and the rest are skipped, so duplicates after it
    // are out of reach; an unknown name does nothing.
    for (const FanCardSlot::NamedAction &action : actions) {
        if (action.name == name) {
            action.perform();
            return;
        }
    }
}
