#include "StackMenuFixture.h"
#include "widgets/popovers/StackRenamePrompt.h"

#include <QtWidgets/QLineEdit>

// Renaming a live stack from its menu: the prompt at the pointer, and what its answer changes.
class StackRenameTest : public StackMenuFixture
{
protected:
    // Chooses "Rename Stack…", types into the prompt and presses the button; gives what the
    // field held when the prompt came up.
    QString rename(const QString &typed, const QString &button = QStringLiteral("Rename"))
    {
        choose(QStringLiteral("Rename Stack…"));
        QPointer<QMessageBox> box;
        if (!processEventsUntil([&] {
                return (box = shownAlert(QLatin1String(StackRenamePrompt::objectName))) != nullptr;
            }))
            return QStringLiteral("(no prompt)");
        auto *field = box->findChild<QLineEdit *>();
        EXPECT_NE(field, nullptr);
        const QString shown = field->text();
        EXPECT_EQ(field->size(), QSize(240, 22));
        EXPECT_EQ(field->placeholderText(), u"Stack name");
        EXPECT_EQ(box->text(), u"Rename Stack");
        field->setText(typed);
        for (QAbstractButton *candidate : box->buttons()) {
            if (candidate->text() == button)
                candidate->click();
        }
        EXPECT_TRUE(processEventsUntil([&] { return box.isNull() || !box->isVisible(); }));
        return shown;
    }
};

TEST_F(StackRenameTest, TheTrimmedNameBecomesTheStacksNameAndCancelKeepsIt)
{
    launchStack(2);
    const QString before = controller().stackDisplayName(*stack);
    EXPECT_EQ(rename(QStringLiteral("  Trip \n")), before);
    EXPECT_EQ(stack->name, u"Trip");
    EXPECT_EQ(controller().savedStacks.entryWithID(stack->id)->name, u"Trip");
    EXPECT_EQ(rename(QStringLiteral("Away"), QStringLiteral("Cancel")), u"Trip");
    EXPECT_EQ(stack->name, u"Trip");
}

TEST_F(StackRenameTest, ABlankNameChangesNothingAndATooLongOneIsRefusedWithItsAlert)
{
    launchStack(2);
    rename(QStringLiteral("Trip"));
    rename(QStringLiteral("   \t "));
    EXPECT_EQ(stack->name, u"Trip");
    EXPECT_EQ(shownAlert(QStringLiteral("stackUpdateError")), nullptr);

    rename(QString(61, u'a'));
    EXPECT_EQ(answerAlert(QStringLiteral("stackUpdateError"), QStringLiteral("OK")),
              u"Enter a stack name with 1–60 characters.");
    EXPECT_EQ(stack->name, u"Trip");
}

TEST_F(StackRenameTest, AnAnswerForAStackThatHasGoneChangesNothing)
{
    launchStack(2);
    const QUuid stackID = stack->id;
    controller().unregisterStack(stack);
    stack = nullptr;
    controller().commitRenameStack(AnchoredAlert::firstButtonResponse, stackID,
                                   QStringLiteral("Trip"), nullptr);
    EXPECT_EQ(shownAlert(QStringLiteral("stackUpdateError")), nullptr);
}
