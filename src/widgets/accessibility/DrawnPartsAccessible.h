#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>

// A widget whose accessible children are parts it draws rather than child widgets. Each part's
// interface is made on first request, registered, and kept until the widget's own goes.
class DrawnPartsAccessible : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;
    ~DrawnPartsAccessible() override;

    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

protected:
    // The interface of the part at `index` (below childCount()), with this one as its parent.
    virtual QAccessibleInterface *makePart(int index) const = 0;

private:
    mutable QList<QAccessible::Id> m_parts;
};

// One part a DrawnPartsAccessible lists: no object or children of its own, its text read-only,
// its parent the widget's interface. It keeps only the widget and its place, so every query
// reads the part afresh.
template<class Widget> class DrawnPartAccessible : public QAccessibleInterface
{
public:
    DrawnPartAccessible(Widget *widget, QAccessibleInterface *parent, int index)
        : m_widget(widget), m_parent(parent), m_index(index)
    {}

    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_parent->window(); }
    QAccessibleInterface *parent() const override { return m_parent; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    // None once the widget is gone.
    Widget *widget() const { return m_widget; }
    int index() const { return m_index; }

private:
    QPointer<Widget> m_widget;
    QAccessibleInterface *m_parent;
    int m_index;
};

// The interface of a `Widget` whose drawn parts are `Part`s, each made from the widget, this
// interface and its place.
template<class Widget, class Part> class DrawnPartsOf : public DrawnPartsAccessible
{
public:
    DrawnPartsOf(Widget *widget, QAccessible::Role role, const QString &name = QString())
        : DrawnPartsAccessible(widget, role, name)
    {}

protected:
    Widget *drawnWidget() const { return static_cast<Widget *>(widget()); }
    QAccessibleInterface *makePart(int index) const override
    {
        return new Part(drawnWidget(), const_cast<DrawnPartsOf *>(this), index);
    }
};
