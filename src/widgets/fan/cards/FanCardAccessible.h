#pragma once

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtGui/QAccessibleInterface>

class FanCardSlot;
class QGraphicsView;

// One fan card as assistive technology finds it: a button with the card's label, value and
// hint, whose press opens the note and whose named actions are the card's; the face is its one
// child, so the face's own elements stay reachable inside it. The fan's host view makes one per
// card beneath its own interface. Its object is the card, so once registered it goes with the
// card; until then it is valid while the card lives.
class FanCardAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    FanCardAccessible(FanCardSlot &card, QAccessibleInterface *parent);

    bool isValid() const override { return !m_card.isNull(); }
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    int childCount() const override { return m_card ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    // In screen coordinates, through the first view of the card's scene; empty without one.
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // The press first, then the card's named actions in their order.
    QStringList actionNames() const override;
    QString localizedActionName(const QString &name) const override;
    void doAction(const QString &name) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QGraphicsView *firstView() const;

    QPointer<FanCardSlot> m_card;
    // Held by its id, so that a parent gone first is not read.
    QAccessible::Id m_parent = 0;
};
