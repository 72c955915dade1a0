/*
 * Presents a ghost to assistive technology by reading its state at each query instead of storing a
 * copy. Whether onClick is set decides between button and hint in the role, texts and actions
 * alike, and a press goes through the same handler as a mouse click.
 */
#include "editor/smartcalc/SmartCalcGhostAccessible.h"

#include "editor/smartcalc/SmartCalcGhostView.h"
#include "widgets/accessibility/AccessibleFactory.h"

#include <QtWidgets/QAccessibleWidget>

namespace {

class GhostAccessible : public QAccessibleWidget
{
public:
    explicit GhostAccessible(SmartCalcGhostView *ghost)
        : QAccessibleWidget(ghost, ghost->onClick ? QAccessible::Button : QAccessible::StaticText)
    {
    }

    SmartCalcGhostView *ghost() const { return static_cast<SmartCalcGhostView *>(widget()); }

    // Asked afresh because onClick can be set or cleared after construction, when the role given
    // to the base class would be out of date.
    QAccessible::Role role() const override
    {
        return ghost()->onClick ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        // The leading arrow or equals sign is removed first: "= 12" gives a button the value "12"
        // and a hint the name "Hint: 12".
        const QString result = SmartCalcGhostView::accessibleResultText(ghost()->text());
        const bool button = bool(ghost()->onClick);
        switch (t) {
        case QAccessible::Name:
            return button ? SmartCalcGhostView::tr("Accept Smart Calc suggestion")
                          : SmartCalcGhostView::tr("Hint: %1").arg(result);
        case QAccessible::Value:
            return button ? result : QString();
        case QAccessible::Help:
            return button ? SmartCalcGhostView::tr("Inserts the suggested result into the note.")
                          : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QStringList actionNames() const override
    {
        return ghost()->onClick ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &name) override
    {
        SmartCalcGhostView *view = ghost();
        // Another action name, or a ghost without a suggestion or handler, does nothing.
        if (name == pressAction() && view->suggestion && view->onClick) {
            const auto handler = view->onClick;
            handler(*view->suggestion);
        }
    }
};

} // namespace

namespace SmartCalcGhostAccessible {

void install()
{
    installAccessibleFactory<SmartCalcGhostView, GhostAccessible>();
}

} // namespace SmartCalcGhostAccessible
