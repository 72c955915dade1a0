#pragma once

#include <QtCore/QList>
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
