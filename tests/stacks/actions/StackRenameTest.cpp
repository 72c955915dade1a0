/*
 * Renames a stack through its menu row by scripting the prompt that the row opens, then checks the
 * stack, its saved entry and any alert. `rename()` does the whole round: it places the pointer,
 * chooses the row, checks and answers the prompt, and gives back the name the prompt offered. The
 * last test skips the prompt and hands an answer straight to the commit step.
 */
#include "FormPanelScript.h"
#include "StackMenuFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/actions/StackMenus.h"
#include "widgets/popovers/StackRenamePrompt.h"

#include <QtGui/QCursor>
#include <QtWidgets/QLineEdit>
#include <cstdlib>

// Renaming a live stack from its menu: the small prompt at the pointer, and what its answer
// changes.
class StackRenameTest : public StackMenuFixture
{
protected:
    // Chooses "Rename Stack…" with the pointer at `pointer`, types into the prompt and confirms
    // it (or cancels it); gives what the field held, selected, when the prompt came up.
    QString rename(const QString &typed, bool confirm = true, QPoint pointer = {400, 150})
    {
        // Has to come before the row is chosen, as the prompt takes its place from the pointer.
        QCursor::setPos(pointer);
        // Stays in place if no prompt or no field appears, so the caller's comparison fails with a
        // readable value.
        QString shown = QStringLiteral("(no prompt)");
        FormPanelScript script({[&](MirvoFormPanel &panel) {
            EXPECT_EQ(panel.objectName(), QLatin1String(StackRenamePrompt::objectName));
            EXPECT_TRUE(panel.windowFlags().testFlag(Qt::FramelessWindowHint));
            EXPECT_EQ(panel.windowTitle(), u"Rename Stack");
            // Hung from the pointer: its top there, centred on it.
            EXPECT_EQ(panel.y(), pointer.y());
            // One pixel of slack, because a whole-number centre cannot be exact for every width.
            EXPECT_LE(std::abs(panel.geometry().center().x() - pointer.x()), 1);
            QLineEdit *field = FormPanelScript::field(panel, QStringLiteral("Stack name"));
            if (!field) {
                ADD_FAILURE() << "no name field";
                // Closes the prompt even on failure, so that it does not stay open waiting for an
                // answer.
                panel.cancelButton()->click();
                return;
            }
            shown = field->text();
            EXPECT_EQ(field->selectedText(), shown) << "typing replaces the name";
            EXPECT_EQ(field->size(), QSize(240, 22));
            EXPECT_EQ(field->placeholderText(), u"Stack name");
            field->setText(typed);
            (confirm ? panel.confirmButton() : panel.cancelButton())->click();
        }});
        choose(QStringLiteral("Rename Stack…"));
        // Fails if the prompt never came up, in which case none of the checks inside the script
        // ran.
        EXPECT_TRUE(script.finished());
        return shown;
    }
};

TEST_F(StackRenameTest, TheTrimmedNameBecomesTheStacksNameAndCancelKeepsIt)
{
    launchStack(2);
    const QString before = controller().stackDisplayName(*stack);
    EXPECT_EQ(rename(QStringLiteral("  Trip \n")), before);
    EXPECT_EQ(stack->name, u"Trip");
    // The new name has to reach the saved entry under the stack's id as well as the live stack.
    EXPECT_EQ(controller().savedStacks.entryWithID(stack->id)->name, u"Trip");
    // The field now offers "Trip", so the prompt starts from the current name; cancelling then
    // drops "Away".
    EXPECT_EQ(rename(QStringLiteral("Away"), false, {300, 250}), u"Trip");
    EXPECT_EQ(stack->name, u"Trip");
}

TEST_F(StackRenameTest, ABlankNameChangesNothingAndATooLongOneIsRefusedWithItsAlert)
{
    launchStack(2);
    rename(QStringLiteral("Trip"));
    // Only white space, so nothing is left after trimming. This counts as no answer and, unlike a
    // name that is too long, raises no alert.
    rename(QStringLiteral("   \t "));
    EXPECT_EQ(stack->name, u"Trip");
    EXPECT_EQ(shownAlert(QStringLiteral("stackUpdateError")), nullptr);

    // One character above the limit of 60.
    rename(QString(61, u'a'));
    EXPECT_EQ(answerAlert(QStringLiteral("stackUpdateError"), QStringLiteral("OK")),
              u"Enter a stack name with 1–60 characters.");
    EXPECT_EQ(stack->name, u"Trip");
}

TEST_F(StackRenameTest, AnAnswerForAStackThatHasGoneChangesNothing)
{
    launchStack(2);
    // Copied first, as the id is all that is used once the stack is unregistered.
    const QUuid stackID = stack->id;
    controller().unregisterStack(stack);
    stack = nullptr;
    // Stands for a prompt answered after its stack went away: the id finds no stack, and the
    // commit ends without an alert.
    controller().stackMenus().commitRenameStack(stackID, QStringLiteral("Trip"), nullptr);
    EXPECT_EQ(shownAlert(QStringLiteral("stackUpdateError")), nullptr);
}
