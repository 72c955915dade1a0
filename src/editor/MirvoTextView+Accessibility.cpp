#include "editor/MirvoTextView.h"

#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>

namespace {

// The area the note's text is typed in. Qt's own interface of the text edit keeps speaking
// for the text; this one lists what sits on the text as its children.
class TextViewportAccessible final : public QAccessibleWidget
{
public:
    TextViewportAccessible(QWidget *viewport, const MirvoTextView &textView)
        : QAccessibleWidget(viewport, QAccessible::Client), m_textView(&textView)
    {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> list = children();
        if (index < 0 || index >= list.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(children().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> children() const
    {
        return m_textView ? m_textView->accessibilityChildren() : QList<QWidget *>();
    }

    QPointer<const MirvoTextView> m_textView;
};

QAccessibleInterface *makeTextViewportAccessible(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    const auto *textView = widget ? qobject_cast<const MirvoTextView *>(widget->parent()) : nullptr;
    if (!textView || textView->viewport() != widget)
        return nullptr;
    return new TextViewportAccessible(widget, *textView);
}

} // namespace

void MirvoTextView::installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeTextViewportAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

QList<QWidget *> MirvoTextView::accessibilityChildren() const
{
    QList<QWidget *> children;
    const QList<FloatingObjectView *> objects = m_floatingObjectHost->liveViews();
    // What else the text area holds, then the objects a user can see, each once.
    for (QObject *child : viewport()->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !widget->isWindow() && !widget->isHidden() &&
            !qobject_cast<FloatingObjectView *>(widget))
            children.append(widget);
    }
    for (FloatingObjectView *view : objects) {
        if (!view->isHidden() && view->objectAlpha() > 0 && !children.contains(view))
            children.append(view);
    }
    return children;
}
