/*
 * Shows the error alert for a full stack, finds the message box among the application's top-level
 * widgets by its object name, checks its wording and then dismisses it through its only button.
 */
#include "TestSupport.h"
#include "model/stacks/saved/SavedStackError.h"
#include "stacks/StackUpdateErrorAlert.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

TEST(StackUpdateErrorAlertTest, ShowsTheErrorsSentenceAndGoesWithOK)
{
    presentStackUpdateError(SavedStackError::capacity());
    // Turns null when the box is destroyed, so the last check proves that the box is deleted and
    // not merely hidden.
    QPointer<QMessageBox> box;
    ASSERT_TRUE(processEventsUntil([&] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == u"stackUpdateError" && widget->isVisible())
                box = qobject_cast<QMessageBox *>(widget);
        return !box.isNull();
    }));
    EXPECT_EQ(box->text(), QStringLiteral("Stack could not be updated"));
    EXPECT_EQ(box->informativeText(), QStringLiteral("A stack can contain up to 30 notes."));
    // Asserted, since the lines below use the first button.
    ASSERT_EQ(box->buttons().size(), 1);
    EXPECT_EQ(box->buttons().first()->text(), QStringLiteral("OK"));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal); // no note window to hang on

    box->buttons().first()->click();
    EXPECT_TRUE(processEventsUntil([&] { return box.isNull(); }));
}
