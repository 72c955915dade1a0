/*
 * Builds the accessibility tree below a text view's viewport. A factory registered with Qt
 * recognises the viewport and makes one interface for it, whose child numbers run over two lists
 * joined end to end: the floating objects' widgets, then the inline items. The widgets bring their
 * own interfaces; the items' elements are made on first request, kept by id and dropped once their
 * item has left the text. The lists are read afresh for each question, so an index holds only
 * until the text or the widgets change.
 */
#include "editor/textview/TextViewAccessibility.h"

#include "editor/floating/FloatingObjectViews.h"
#include "editor/inline/InlineItemAccessible.h"
#include "editor/textview/MirvoTextView.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>

namespace {

// The area the note's text is typed in. Qt's own interface of the text edit keeps speaking
// for the text; this one lists what sits on the text as its children: the widgets, then the
// inline items in text order. It owns the items' elements, one per item while it is in the text.
class TextViewportAccessible final : public QAccessibleWidget
{
public:
    TextViewportAccessible(QWidget *viewport, MirvoTextView &textView)
        : QAccessibleWidget(viewport, QAccessible::Client), m_textView(&textView)
    {}
    ~TextViewportAccessible() override
    {
        // Registered elements stay in Qt's accessibility cache until deleted by id, so they would
        // outlive this interface without the loop.
        for (const QAccessible::Id id : std::as_const(m_itemElements))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(widgets().size() + inlineItems().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> list = widgets();
        if (index >= 0 && index < list.size())
            return QAccessible::queryAccessibleInterface(list.at(index));
        const QList<InlineItemAccessible::Key> items = inlineItems();
        // Item numbers start after the widgets: with 2 widgets and 3 items, index 3 is item 1,
        // while index 5 becomes item 3 and yields null. A negative index is caught by its own test
        // below.
        const qsizetype item = index - list.size();
        if (index < 0 || item >= items.size())
            return nullptr;
        return itemElement(items.at(item));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // Items have no widget to look up, so they are found by key and shifted past the widgets.
        // An item that has left the text gives -1.
        if (const auto *item = dynamic_cast<const InlineItemAccessible *>(child)) {
            const qsizetype index = inlineItems().indexOf(item->key());
            return index < 0 ? -1 : int(widgets().size() + index);
        }
        return int(widgets().indexOf(qobject_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> widgets() const
    {
        return m_textView ? m_textView->floatingObjectViews().accessibilityChildren()
                          : QList<QWidget *>();
    }

    // The items in the text; the elements of items that left it are deleted.
    QList<InlineItemAccessible::Key> inlineItems() const
    {
        const QList<InlineItemAccessible::Key> items =
            m_textView ? InlineItemAccessible::itemsInText(*m_textView)
                       : QList<InlineItemAccessible::Key>();
        for (auto it = m_itemElements.begin(); it != m_itemElements.end();) {
            if (items.contains(it.key())) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(it.value());
            it = m_itemElements.erase(it);
        }
        return items;
    }

    QAccessibleInterface *itemElement(const InlineItemAccessible::Key &key) const
    {
        // Asking twice for the same item must return the same element, since assistive technology
        // may hold on to it between calls.
        if (const auto known = m_itemElements.constFind(key); known != m_itemElements.cend())
            return QAccessible::accessibleInterface(known.value());
        if (!m_textView)
            return nullptr;
        QAccessibleInterface *element = InlineItemAccessible::make(*m_textView, key);
        m_itemElements.insert(key, QAccessible::registerAccessibleInterface(element));
        return element;
    }

    QPointer<MirvoTextView> m_textView;
    mutable QHash<InlineItemAccessible::Key, QAccessible::Id> m_itemElements;
};

QAccessibleInterface *makeTextViewportAccessible(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // Only the viewport itself passes; another child widget of the text view gets null, which
    // leaves it to Qt's other factories.
    auto *textView = widget ? qobject_cast<MirvoTextView *>(widget->parent()) : nullptr;
    if (!textView || textView->viewport() != widget)
        return nullptr;
    return new TextViewportAccessible(widget, *textView);
}

} // namespace

void TextViewAccessibility::installAccessibleFactory()
{
    // The initialiser of the static runs on the first call only, so calling this again is
    // harmless.
    static const bool installed = [] {
        QAccessible::installFactory(makeTextViewportAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}
