#pragma once

#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtGui/QAccessible>
#include <QtGui/QAccessibleInterface>

class FloatingMindMapView;

// What assistive technology finds of one visible idea of a mind map: a button labelled with
// its text ("Start here, main idea, 4 hidden"), selected while it is the map's selected idea,
// placed where its box is on screen, pressed to edit it and with the idea's own actions. Each
// answer is read from the map view when asked; the view keeps one per idea while it stays
// visible.
class MindMapIdeaAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MindMapIdeaAccessible(FloatingMindMapView *view, const QUuid &id);

    QUuid ideaID() const { return m_id; }

    bool isValid() const override { return m_view != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // Press first, then the idea's actions.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<FloatingMindMapView> m_view;
    QUuid m_id;
};
