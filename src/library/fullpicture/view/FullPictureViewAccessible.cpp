/*
 * Gives assistive tools an accessible pane for the full picture view with one extra action, which
 * calls the view's performDismissFan; the same function supplies the action's name for listing it
 * and for matching a request.
 */
#include "library/fullpicture/view/FullPictureViewAccessible.h"

#include "library/fullpicture/view/FullPictureView.h"
#include "widgets/accessibility/AccessibleFactory.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAccessibleWidget>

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
            // The cast holds because the constructor accepts nothing but a FullPictureView.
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
    installAccessibleFactory<FullPictureView, FullPictureViewAccessibleWidget>();
}

QString dismissActionName()
{
    // Looked up at each call, so the name follows the translation installed at that moment.
    return QCoreApplication::translate("FullPictureView", "Dismiss Fan");
}

} // namespace FullPictureViewAccessible
