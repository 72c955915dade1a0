#include "library/fullpicture/view/FullPictureViewAccessible.h"

#include "library/fullpicture/view/FullPictureView.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAccessibleWidget>
#include <mutex>

namespace {

class FullPictureViewAccessibleWidget final : public QAccessibleWidget
{
public:
    explicit FullPictureViewAccessibleWidget(FullPictureView *view)
        : QAccessibleWidget(view, QAccessible::Pane)
    {}

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << FullPictureViewAccessible::dismissActionName();
    }

    void doAction(const QString &name) override
    {
        if (name == FullPictureViewAccessible::dismissActionName()) {
            static_cast<FullPictureView *>(widget())->performDismissFan();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

} // namespace

namespace FullPictureViewAccessible {

void install()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(make); });
}

QAccessibleInterface *make(const QString &, QObject *object)
{
    auto *view = qobject_cast<FullPictureView *>(object);
    return view ? new FullPictureViewAccessibleWidget(view) : nullptr;
}

QString dismissActionName()
{
    return QCoreApplication::translate("FullPictureView", "Dismiss Fan");
}

} // namespace FullPictureViewAccessible
