#pragma once

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtGui/QAccessibleInterface>

class QWidget;

// An element that an object's view shows assistive technology beneath itself (a table's cell, a
// mind map's idea): no object and no children of its own, its text read-only, its actions
// without key bindings, its parent the view. It is valid while the view lives.
class FloatingElementAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit FloatingElementAccessible(QWidget *owner);

    bool isValid() const override { return m_owner != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    void *interface_cast(QAccessible::InterfaceType type) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
    QWidget *owner() const { return m_owner; }

private:
    QPointer<QWidget> m_owner;
};
