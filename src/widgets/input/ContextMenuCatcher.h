#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <functional>

class QMenu;
class QWidget;

struct ContextMenuItem
{
    QString title; // plain text: "&" shows as itself
    std::function<void()> action;
    bool isDivider = false;

    static ContextMenuItem divider() { return {{}, {}, true}; }
};

// A context menu on a widget built from a plain list of entries, popped up at the pointer on a
// right click (never run in a loop of its own). Every other event reaches the widget unchanged.
// With no entries a right click shows nothing and goes no further. For the note popover's
// controls and any widget that wants a menu without a class of its own.
class ContextMenuCatcher final : public QObject
{
    Q_OBJECT

public:
    // Owned by the widget.
    static ContextMenuCatcher &install(QWidget &widget, QList<ContextMenuItem> items = {});

    void setItems(QList<ContextMenuItem> items) { m_items = std::move(items); }
    const QList<ContextMenuItem> &items() const { return m_items; }
    // The menu on screen, if any.
    QMenu *shownMenu() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ContextMenuCatcher(QWidget &widget);
    void popUp(QPoint globalPosition);

    QWidget &m_widget;
    QList<ContextMenuItem> m_items;
    QMenu *m_menu = nullptr;
};
