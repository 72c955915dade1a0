/*
 * Runs the modal setup form with scripted input and checks the record it returns. Each function
 * handed to FormPanelScript plays one showing of the form, so the script has to exist before
 * runSetupSheet is called, and its seen list tells how often the form came up and with which title
 * and message. Values read inside a showing are copied into locals and compared once the form has
 * closed. Number texts depend on the default locale, which the first two tests set beforehand.
 */
#include "ProgressCardFixture.h"
#include "objects/cards/progress/ProgressSetupFormatWatcher.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGraphicsOpacityEffect>

using namespace Qt::StringLiterals;

namespace {

// A widget without an opacity effect counts as fully opaque, so a dimmed row can be compared with
// a plain one.
double opacityOf(const QWidget *widget)
{
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(widget->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

// Finds the label through its buddy link, not its text. The result is null when no label is linked
// to the control, and opacityOf cannot take null.
QLabel *labelFor(MirvoFormPanel &panel, const QWidget *control)
{
    for (QLabel *label : panel.findChildren<QLabel *>())
        if (label->buddy() == control)
            return label;
    return nullptr;
}

} // namespace

TEST(ProgressSetupSheetTest, TheUntouchedFormGivesTheDefaultCard)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QString goalText;
    FormPanelScript script({[&](MirvoFormPanel &panel) {
        goalText = FormPanelScript::field(panel, u"Goal"_s)->text();
        EXPECT_EQ(panel.focusWidget(), FormPanelScript::field(panel, u"Name"_s));
        panel.confirmButton()->click();
    }});
    // Taken before the form runs, as a lower bound for the addedAt that the new card gets from the
    // real clock.
    const Date before = Date::now();
    const std::optional<FloatingProgress> made = FloatingProgressView::runSetupSheet();
    ASSERT_TRUE(made.has_value());
    ASSERT_EQ(script.seen.size(), 1);
    EXPECT_EQ(script.seen[0].title, u"New Progress"_s);
    EXPECT_EQ(script.seen[0].message, u"Set a goal to track."_s);
    EXPECT_EQ(goalText, u"100"_s);
    EXPECT_FALSE(made->id.isNull());
    EXPECT_EQ(made->title, std::nullopt);
    EXPECT_EQ(made->current, 0);
    EXPECT_EQ(made->target, 100);
    EXPECT_EQ(made->step, 1);
    EXPECT_EQ(made->style, ProgressValueStyle::number);
    EXPECT_EQ(made->unit, std::nullopt);
    EXPECT_EQ(made->width, 280);
    EXPECT_GE(made->addedAt, before);

    FormPanelScript cancelled({FormPanelScript::cancel()});
    EXPECT_EQ(FloatingProgressView::runSetupSheet(), std::nullopt);
    QLocale::setDefault(QLocale());
}

// The form is shown three times: a goal of 0 brings it back with focus on Goal, a step of 0 with
// focus on Step, and the third confirm succeeds. The name is typed only in the first showing and
// the goal of 300 only in the second, so both must survive the later rounds.
TEST(ProgressSetupSheetTest, ABadGoalOrStepKeepsTheFormOpenOnThatField)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QString focusedAfterGoal;
    QString focusedAfterStep;
    FormPanelScript script({
        [](MirvoFormPanel &panel) {
            FormPanelScript::field(panel, u"Name"_s)->setText(u"Lesen"_s);
            FormPanelScript::field(panel, u"Goal"_s)->setText(u"0"_s);
            panel.confirmButton()->click();
        },
        [&](MirvoFormPanel &panel) {
            // Read before anything is typed, so it names the field the form itself chose to focus.
            focusedAfterGoal = panel.focusWidget()->accessibleName();
            FormPanelScript::field(panel, u"Goal"_s)->setText(u"300"_s);
            FormPanelScript::field(panel, u"Step"_s)->setText(u"0"_s);
            panel.confirmButton()->click();
        },
        [&](MirvoFormPanel &panel) {
            focusedAfterStep = panel.focusWidget()->accessibleName();
            // German numbers use a decimal comma, so this text has to come out as 2.5.
            FormPanelScript::field(panel, u"Step"_s)->setText(u"2,5"_s);
            // The unit is typed in lower case and is expected back with a capital first letter.
            FormPanelScript::field(panel, u"Unit"_s)->setText(u"seiten"_s);
            panel.confirmButton()->click();
        },
    });
    const std::optional<FloatingProgress> made = FloatingProgressView::runSetupSheet();
    ASSERT_EQ(script.seen.size(), 3);
    EXPECT_EQ(script.seen[1].message, u"Enter a goal greater than zero."_s);
    EXPECT_EQ(script.seen[2].message, u"Enter a step greater than zero."_s);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->title, u"Lesen"_s);
    EXPECT_EQ(made->target, 300);
    EXPECT_EQ(made->step, 2.5);
    EXPECT_EQ(made->unit, u"Seiten"_s);
    EXPECT_EQ(focusedAfterGoal, u"Goal"_s);
    EXPECT_EQ(focusedAfterStep, u"Step"_s);
    QLocale::setDefault(QLocale());
}

TEST(ProgressSetupSheetTest, CurrencyEmptiesAndDimsTheUnitRow)
{
    // The starting values differ from the expected ones, so the checks at the end fail if the
    // script never ran.
    double unitOpacity = 0;
    double labelOpacity = 0;
    bool unitEnabled = true;
    double restored = 0;
    FormPanelScript script({[&](MirvoFormPanel &panel) {
        QLineEdit *unit = FormPanelScript::field(panel, u"Unit"_s);
        unit->setText(u"km"_s);
        auto *format = panel.findChild<QComboBox *>();
        // Index 1 is currency and index 0 the plain number. The row reacts within the call, so its
        // state can be read straight away.
        format->setCurrentIndex(1);
        unitOpacity = opacityOf(unit);
        labelOpacity = opacityOf(labelFor(panel, unit));
        unitEnabled = unit->isEnabled();
        EXPECT_EQ(unit->text(), QString());
        EXPECT_EQ(unit->placeholderText(), u"Not used with currency"_s);
        format->setCurrentIndex(0);
        restored = opacityOf(unit);
        EXPECT_EQ(unit->text(), QString()) << "the emptied unit is not brought back";
        // Filling the unit again before the second switch makes sure that a confirmed currency
        // card carries no unit, even if one was typed just before.
        unit->setText(u"km"_s);
        format->setCurrentIndex(1);
        panel.confirmButton()->click();
    }});
    const std::optional<FloatingProgress> made = FloatingProgressView::runSetupSheet();
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(unitOpacity, 0.45);
    EXPECT_EQ(labelOpacity, 0.45);
    EXPECT_FALSE(unitEnabled);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(made->style, ProgressValueStyle::currency);
    EXPECT_EQ(made->unit, std::nullopt);
}
