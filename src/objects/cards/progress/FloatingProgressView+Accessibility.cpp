/*
 * Gives assistive tools the card's name, its value in words and the actions they can run on it,
 * and has changes of the value announced after a short delay. The actions call the same steps,
 * prompts, menu and deletion that clicks and keys use, so a change made this way takes the same
 * path.
 */
#include "objects/cards/progress/FloatingProgressView.h"

#include "model/values/text/TextCharacters.h"
#include "objects/hosting/FloatingObjectAccessible.h"
#include "objects/hosting/views/WhileViewExists.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QAccessible>

QString FloatingProgressView::accessibleLabel() const
{
    // A title of nothing but spaces counts as none and is read as "Progress", while the card
    // itself draws "Untitled".
    const QString title =
        TextCharacters::trimmedWhitespaceAndNewlines(m_progress.title.value_or(QString()));
    return title.isEmpty() ? tr("Progress") : title;
}

QString FloatingProgressView::accessibleValue() const
{
    return tr("%1 of %2, %3")
        .arg(formatAmount(m_progress.current), formatAmount(m_progress.target), percentText());
}

QList<FloatingObjectView::AccessibleAction> FloatingProgressView::accessibleActions() const
{
    const auto action = [this](const QString &name,
                               std::function<void(FloatingProgressView &)> act) {
        return AccessibleAction{name, whileViewExists(*this, std::move(act))};
    };
    const double by = m_progress.step;
    // The step is read from the record when the action runs, not when the list is built.
    const auto increase = [](FloatingProgressView &view) { view.step(view.progress().step); };
    const auto decrease = [](FloatingProgressView &view) { view.step(-view.progress().step); };
    return {
        action(tr("Increase by %1").arg(formatAmount(by)), increase),
        action(tr("Decrease by %1").arg(formatAmount(by)), decrease),
        action(tr("Edit Amount"), [](FloatingProgressView &view) { view.promptForAmount(); }),
        action(tr("Set Goal"), [](FloatingProgressView &view) { view.promptForGoal(); }),
        action(tr("Reset"), [](FloatingProgressView &view) { view.resetToStartingValue(); }),
        action(tr("Rename"), [](FloatingProgressView &view) { view.beginTitleEditing(); }),
        action(tr("Progress Settings"),
               [](FloatingProgressView &view) {
                   // The empty point is not used: with true as the second argument the menu opens
                   // under the gear.
                   view.showSettingsMenu(QPointF(), true);
               }),
        action(tr("Delete Progress"), [](FloatingProgressView &view) { view.requestDeletion(); }),
        // The standard pair that assistive tools offer as a slider's keys.
        action(QAccessibleActionInterface::increaseAction(), increase),
        action(QAccessibleActionInterface::decreaseAction(), decrease),
    };
}

void FloatingProgressView::announceValueChange()
{
    // Dropping the announcement still waiting means a run of quick steps is spoken once,
    // announceDelay seconds after the last.
    m_announceWork.cancel();
    const QPointer<FloatingProgressView> self(this);
    m_announceWork = scheduler().schedule(Clock::seconds(announceDelay), this, [self] {
        if (self)
            announceFloatingObjectValue(*self);
    });
}
