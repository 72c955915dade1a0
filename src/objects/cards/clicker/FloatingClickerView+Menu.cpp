/*
 * Builds the settings menu afresh from the record and the app-wide switches, so titles and check
 * marks show the state at that moment. Choices about this card end in commitChange under an undo
 * name, either directly or after a number prompt, while sound and haptics go to ClickerFeedback
 * and so hold for other clickers too. Callbacks read the record again when they run instead of
 * relying on values from the time the menu was built.
 */
#include "objects/cards/clicker/FloatingClickerView.h"

#include "objects/cards/CardNumberPrompt.h"
#include "objects/cards/clicker/ClickerFeedback.h"
#include "objects/color/ObjectColorController.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

namespace {

constexpr qint64 stepPresets[] = {1, 2, 5, 10, 25, 50, 100};

QAction *checkedItem(QMenu &menu, const QString &title, bool checked)
{
    QAction *item = menu.addAction(title);
    item->setCheckable(true);
    item->setChecked(checked);
    return item;
}

} // namespace

std::unique_ptr<QMenu> FloatingClickerView::buildSettingsMenu()
{
    auto menu = std::make_unique<QMenu>();
    addStepMenu(*menu);
    addGoalMenu(*menu);
    // Changes only what Reset returns to; the count itself stays as it is. The range is symmetric,
    // so a negative start is allowed.
    afterMenu(menu->addAction(tr("Starting Value · %1…").arg(record().startingValue)), [this] {
        promptAndSet(tr("Starting Value"), tr("What Reset returns the count to."),
                     record().startingValue, -FloatingClicker::countLimit,
                     FloatingClicker::countLimit, QStringLiteral("Change Starting Value"),
                     [](FloatingClicker &clicker, qint64 value) { clicker.startingValue = value; });
    });
    afterMenu(menu->addAction(tr("Reset Counter")), [this] { resetCounter(); });
    menu->addSeparator();
    addTapMenu(*menu);
    // The switch is read again when the row is chosen, so this flips the value of that moment and
    // not the one shown when the menu was built.
    afterMenu(checkedItem(*menu, tr("Haptics"), ClickerFeedback::hapticsEnabled()),
              [] { ClickerFeedback::setHapticsEnabled(!ClickerFeedback::hapticsEnabled()); });
    afterMenu(checkedItem(*menu, tr("Sound"), ClickerFeedback::soundEnabled()),
              [] { ClickerFeedback::setSoundEnabled(!ClickerFeedback::soundEnabled()); });
    menu->addSeparator();
    afterMenu(menu->addAction(tr("Rename")), [this] { beginTitleEditing(); });
    menu->addMenu(colorController().colorMenu(menu.get()));
    menu->addSeparator();
    afterMenu(menu->addAction(tr("Delete Clicker")), [this] { removeCard(); });
    return menu;
}

void FloatingClickerView::addStepMenu(QMenu &menu)
{
    QMenu *steps =
        menu.addMenu(tr("Count By") + QStringLiteral(" · ") + QString::number(record().step));
    for (const qint64 preset : stepPresets) {
        afterMenu(checkedItem(*steps, QString::number(preset), preset == record().step),
                  [this, preset] {
                      commitChange(QStringLiteral("Change Step"), [preset](FloatingClicker &c) {
                          // The step is kept from 1 to maximumStep. It stays positive because the
                          // direction comes from the sign the callers put before it.
                          c.step = std::clamp<qint64>(preset, 1, FloatingClicker::maximumStep);
                      });
                  });
    }
    // A step outside the presets, such as 7, gets a checked row of its own, as no preset row would
    // carry the mark. The row has no action behind it.
    if (std::ranges::find(stepPresets, record().step) == std::end(stepPresets))
        checkedItem(*steps, QString::number(record().step), true);
    steps->addSeparator();
    afterMenu(steps->addAction(tr("Custom…")), [this] {
        promptAndSet(tr("Custom Step"), tr("How much each press changes the count."), record().step,
                     1, FloatingClicker::maximumStep, QStringLiteral("Change Step"),
                     [](FloatingClicker &clicker, qint64 value) { clicker.step = value; });
    });
}

void FloatingClickerView::addGoalMenu(QMenu &menu)
{
    const std::optional<qint64> goal = record().goal;
    QMenu *goals = menu.addMenu(goal ? tr("Goal · %1").arg(*goal) : tr("Goal · None"));
    afterMenu(checkedItem(*goals, tr("None"), !goal), [this] {
        commitChange(QStringLiteral("Change Goal"), [](FloatingClicker &c) { c.goal.reset(); });
    });
    // The present goal is a row only to carry the check mark; no action is attached to it.
    if (goal)
        checkedItem(*goals, QString::number(*goal), true);
    goals->addSeparator();
    afterMenu(goals->addAction(goal ? tr("Change Goal…") : tr("Set Goal…")), [this] {
        // The prompt starts from the present goal, or from 100 when there is none. Its range
        // begins at 1, so a goal is taken away with None and not by entering 0.
        promptAndSet(tr("Goal"), tr("Set a goal for this counter."), record().goal.value_or(100), 1,
                     FloatingClicker::countLimit, QStringLiteral("Change Goal"),
                     [](FloatingClicker &clicker, qint64 value) { clicker.goal = value; });
    });
}

void FloatingClickerView::addTapMenu(QMenu &menu)
{
    QMenu *tap = menu.addMenu(record().tapIncreases ? tr("Tap · Increase") : tr("Tap · Decrease"));
    for (const bool increases : {true, false}) {
        // Each row sets its own value instead of toggling, so the result doesn't depend on what
        // the record held when the menu was built.
        afterMenu(checkedItem(*tap, increases ? tr("Increase") : tr("Decrease"),
                              record().tapIncreases == increases),
                  [this, increases] {
                      commitChange(QStringLiteral("Change Tap Behavior"),
                                   [increases](FloatingClicker &c) { c.tapIncreases = increases; });
                  });
    }
}

// Asks for a whole number from low to high and applies it as one change named actionName. The
// current value only fills the prompt beforehand, and set decides which field takes the answer.
// Without an answer the record stays untouched.
void FloatingClickerView::promptAndSet(const QString &title, const QString &message, qint64 current,
                                       qint64 low, qint64 high, const QString &actionName,
                                       const std::function<void(FloatingClicker &, qint64)> &set)
{
    // Becomes null if the card is deleted while the prompt is open, in which case no member may be
    // touched afterwards.
    const QPointer<FloatingClickerView> self(this);
    const std::optional<qint64> value =
        promptForWholeNumber(window(), title, message, current, low, high);
    // The prompt ran its own event loop: the card, and its record, may have changed meanwhile.
    if (!self || !value)
        return;
    // The answer is put into the record that commitChange passes in after the prompt has closed,
    // not into a copy taken before it opened.
    commitChange(actionName, [&](FloatingClicker &changed) { set(changed, *value); });
}

std::optional<qint64> FloatingClickerView::promptForWholeNumber(QWidget *parent,
                                                                const QString &title,
                                                                const QString &message,
                                                                qint64 current, qint64 minimum,
                                                                qint64 maximum)
{
    // The same bounds drive the check of an entry and the message about the allowed range, so the
    // two can't disagree.
    return CardNumberPrompt::ask(
        parent, title, message, QString::number(current),
        [minimum, maximum](const QString &entry) {
            return CardNumberPrompt::wholeNumberIn(entry, minimum, maximum);
        },
        CardNumberPrompt::wholeNumberRangeMessage(minimum, maximum));
}
