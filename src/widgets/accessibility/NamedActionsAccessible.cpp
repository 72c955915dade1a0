/*
 * Answers text, state and action queries from a fresh m_describe() call, with QAccessibleWidget
 * supplying the text and state the description leaves open. The names that actionNames() lists
 * come back to doAction(), which looks them up in a new description, so a name no longer in it
 * runs nothing.
 */
#include "widgets/accessibility/NamedActionsAccessible.h"

NamedActionsAccessible::NamedActionsAccessible(QWidget *widget, Describe describe)
    : QAccessibleWidget(widget, QAccessible::Button), m_describe(std::move(describe))
{}

QString NamedActionsAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return m_describe().label;
    if (t == QAccessible::Value || t == QAccessible::Description) {
        const Description description = m_describe();
        const std::optional<QString> &text =
            t == QAccessible::Value ? description.value : description.description;
        // A value that is set but empty is still returned; an unset one falls through to the
        // widget's own text.
        if (text)
            return *text;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State NamedActionsAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.selected = m_describe().isSelected;
    return state;
}

QStringList NamedActionsAccessible::actionNames() const
{
    const Description description = m_describe();
    QStringList names;
    if (!description.primaryActionName.isEmpty())
        names.append(description.primaryActionName);
    for (const LibraryRowAction &action : description.actions)
        names.append(action.name);
    return names;
}

QString NamedActionsAccessible::localizedActionName(const QString &name) const
{
    return name; // the names come translated
}

void NamedActionsAccessible::doAction(const QString &name)
{
    const Description description = m_describe();
    // Copied first: performing may rebuild or delete the widget and its actions.
    std::function<void()> perform;
    // The primary action wins over a listed action of the same name. The empty check keeps an
    // empty name from matching a description that has no primary action.
    if (!description.primaryActionName.isEmpty() && name == description.primaryActionName) {
        perform = description.primaryAction;
    } else {
        // Where two actions share a name, the first in the list runs.
        const auto found = std::ranges::find(description.actions, name, &LibraryRowAction::name);
        if (found != description.actions.end())
            perform = found->perform;
    }
    // Empty when no name matched or the matching action carries no function; calling an empty
    // std::function would throw.
    if (perform)
        perform();
}
