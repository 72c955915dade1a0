/*
 * Checks the settings menu of a progress card and the prompts for its amount, goal and unit. A
 * menu is built from the record as it stands at that moment, so the tests build a new one after a
 * change before they look for its titles. Triggering an item or confirming a prompt writes to the
 * record, and the tests then look at the stored values, the undo steps and the card's pulse or
 * glow. Prompts are answered by a script that is set up before the prompt opens and gives its
 * answers in order.
 */
#include "MenuTestSupport.h"
#include "ProgressCardFixture.h"

using namespace Qt::StringLiterals;

namespace {

// Returns the titles in menu order, so a test can see both which preset is ticked and that no
// second one is.
QStringList checkedItems(QMenu &menu)
{
    QStringList titles;
    for (const QAction *action : menu.actions())
        if (action->isChecked())
            titles.append(action->text());
    return titles;
}

} // namespace

TEST(FloatingProgressViewMenuTest, TheMenuNamesTheRecordsGoalStepAndFormat)
{
    ProgressCardFixture f;
    FloatingProgress record = ProgressCardFixture::card(0, 100);
    record.unit = u"km"_s;
    FloatingProgressView &card = f.place(record);
    // The caller owns the menu it gets. Assigning a newly built one to this pointer later deletes
    // the old one along with its submenus.
    std::unique_ptr<QMenu> menu = card.makeSettingsMenu();
    QStringList titles;
    for (const QAction *action : menu->actions())
        titles.append(action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(titles, (QStringList{u"Set Amount…"_s, u"Reset"_s, u"-"_s, u"Goal · 100 km"_s,
                                   u"Step · 1 km"_s, u"Format · Number"_s, u"-"_s, u"Rename"_s,
                                   u"Color"_s, u"Haptics"_s, u"-"_s, u"Delete Progress"_s}));
    QMenu *goals = menuActionAt(*menu, {u"Goal · 100 km"_s})->menu();
    EXPECT_EQ(goals->actions().first()->text(), u"10 km"_s);
    EXPECT_EQ(checkedItems(*goals), QStringList{u"100 km"_s});
    EXPECT_TRUE(menuActionAt(*menu, {u"Haptics"_s})->isChecked());

    menuActionAt(*menu, {u"Goal · 100 km"_s, u"500 km"_s})->trigger();
    EXPECT_EQ(f.stored().target, 500);
    // The open undo step has to be closed before its name is read.
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Set Goal"_s);
    record = f.stored();
    // 100.5 is not among the presets, so the goal's title shows it but no item in the submenu is
    // ticked.
    record.target = 100.5;
    f.hosting.update(record, u"Set Goal"_s);
    menu = card.makeSettingsMenu();
    EXPECT_TRUE(checkedItems(*menuActionAt(*menu, {u"Goal · 100.5 km"_s})->menu()).isEmpty());
    // Choosing the preset puts the goal back to 100; the menu is then built again because its
    // titles still name 100.5.
    menuActionAt(*menu, {u"Goal · 100.5 km"_s, u"100 km"_s})->trigger();
    menu = card.makeSettingsMenu();

    // Currency takes the unit away for good; its presets read as money and it has no unit.
    menuActionAt(*menu, {u"Format · Number"_s, u"Currency"_s})->trigger();
    EXPECT_EQ(f.stored().style, ProgressValueStyle::currency);
    EXPECT_EQ(f.stored().unit, std::nullopt);
    menu = card.makeSettingsMenu();
    // The item is looked up by its full title, so this line also checks that the step of 1 reads
    // as money in the parent item.
    EXPECT_EQ(menuActionAt(*menu, {u"Step · $1"_s})->menu()->actions().first()->text(), u"$1"_s);
    EXPECT_FALSE(menuActionAt(*menu, {u"Format · Currency"_s, u"Add a Unit…"_s})->isEnabled());
    menuActionAt(*menu, {u"Format · Currency"_s, u"Number"_s})->trigger();
    EXPECT_EQ(f.stored().unit, std::nullopt) << "Number does not bring the unit back";

    menu = card.makeSettingsMenu();
    menuActionAt(*menu, {u"Haptics"_s})->trigger();
    EXPECT_FALSE(f.stored().hapticsEnabled);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Toggle Haptics"_s);

    // Reset to where the amount already is does nothing at all.
    const int steps = f.undo().stepCount();
    menuActionAt(*menu, {u"Reset"_s})->trigger();
    f.endUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps);
    EXPECT_EQ(card.valuePulse(), 1);
}

TEST(FloatingProgressViewMenuTest, PromptsRefuseWhatIsNotANumberInTheirRange)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(10, 100));
    const auto goalField = u"Set Goal"_s;
    // Answers are used up one for each time the prompt is shown. "abc" is refused, so the prompt
    // comes back with a sterner message and takes the second answer, 250.
    FormPanelScript goal({FormPanelScript::typeAndConfirm(goalField, u"abc"_s),
                          FormPanelScript::typeAndConfirm(goalField, u"250"_s)});
    card.promptForGoal();
    ASSERT_EQ(goal.seen.size(), 2);
    EXPECT_EQ(goal.seen[0].message, u"Enter the goal amount."_s);
    EXPECT_EQ(goal.seen[1].message, u"Enter a number greater than zero."_s);
    EXPECT_EQ(f.stored().target, 250);

    const auto amountField = u"Set Amount"_s;
    // Both numbers are refused: -5 is below zero and two thousand million is above the ceiling.
    // Each refusal shows the prompt again, which makes three showings with the cancel.
    FormPanelScript amount({FormPanelScript::typeAndConfirm(amountField, u"-5"_s),
                            FormPanelScript::typeAndConfirm(amountField, u"2,000,000,000"_s),
                            FormPanelScript::cancel()});
    card.promptForAmount();
    ASSERT_EQ(amount.seen.size(), 3);
    EXPECT_EQ(amount.seen[1].message, u"Enter a number."_s);
    EXPECT_EQ(amount.seen[2].message, u"Enter a number."_s) << "refused, not cut to the ceiling";
    EXPECT_EQ(f.stored().current, 10) << "cancelled";

    // The prompt reads numbers by the default locale, where the comma is now the decimal sign:
    // "1,5" is one and a half.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    FormPanelScript german({FormPanelScript::typeAndConfirm(amountField, u"1,5"_s)});
    card.promptForAmount();
    EXPECT_EQ(f.stored().current, 1.5);

    FormPanelScript unit({FormPanelScript::typeAndConfirm(u"Set Unit"_s, u" pages "_s)});
    card.promptForUnit();
    // The surrounding blanks are trimmed and the first letter is raised before the unit is stored.
    EXPECT_EQ(f.stored().unit, u"Pages"_s);
    FormPanelScript noUnit({FormPanelScript::typeAndConfirm(u"Set Unit"_s, u"   "_s)});
    // Nothing is left of the blanks after trimming, which clears the unit instead of storing an
    // empty one.
    card.promptForUnit();
    EXPECT_EQ(f.stored().unit, std::nullopt);
}

TEST(FloatingProgressViewMenuTest, AConfirmedAmountPulsesAndAnnouncesEvenUnchanged)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(10, 100));
    // Placing the card may still have a step open; it is closed here so that the count below
    // belongs to the prompt alone.
    f.endUndoStep();
    const int steps = f.undo().stepCount();
    // Confirming without typing returns the amount that the prompt was filled with, so 10 is
    // stored over 10. That adds no undo step, but the pulse still answers the user.
    FormPanelScript same({FormPanelScript::confirm()});
    card.promptForAmount();
    ASSERT_TRUE(same.finished());
    f.endUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps);
    EXPECT_EQ(card.valuePulse(), 1.07);

    // A click on the amount and one on the goal open their prompts.
    const auto [amountBox, goalBox] = card.amountAndGoalRects();
    FormPanelScript byClick({FormPanelScript::typeAndConfirm(u"Set Amount"_s, u"100"_s),
                             FormPanelScript::typeAndConfirm(u"Set Goal"_s, u"40"_s)});
    f.click(card, amountBox.center());
    EXPECT_EQ(f.stored().current, 100);
    EXPECT_EQ(card.celebrationGlow(), 1) << "the goal reached through the prompt";
    // The boxes are asked for again because the amount now reads 100 instead of 10, and a wider
    // amount pushes the goal to the right.
    f.click(card, card.amountAndGoalRects().second.center());
    EXPECT_EQ(f.stored().target, 40);
    EXPECT_EQ(f.stored().current, 100) << "a lower goal keeps the amount";
}
