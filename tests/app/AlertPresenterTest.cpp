/*
 * Tests how alerts are queued, shown and answered, with a hand-driven scheduler in place of real
 * time. Presenting an alert only queues it; the scheduler has to run before a box appears, so the
 * tests alternate between present or click and runDue. Each answer is recorded as text in a shared
 * list, which lets a test compare the order and the chosen buttons at once.
 */
#include "app/AlertPresenter.h"
#include "platform/time/ManualScheduler.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

class AlertPresenterTest : public ::testing::Test
{
protected:
    // An empty key leaves the alert without one, and an empty button list gives a single "OK".
    AlertRequest request(const QString &message, const QString &key = {}, QStringList buttons = {})
    {
        AlertRequest alert;
        alert.message = message;
        alert.key = key;
        alert.buttons = std::move(buttons);
        alert.finished = [this, message](int index) {
            // Button 1 of the alert "second" is recorded as "second:1".
            answers << QStringLiteral("%1:%2").arg(message).arg(index);
        };
        return alert;
    }

    QString shownMessage() const
    {
        // Empty when no alert is up, so comparing it with an expected message fails instead of
        // dereferencing null.
        return presenter.currentAlert() ? presenter.currentAlert()->text() : QString();
    }

    // QMessageBox lists its buttons in layout order, so they are found by title.
    void clickButton(const QString &title = QStringLiteral("OK"))
    {
        // A fatal assertion in a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(presenter.currentAlert());
        const auto buttons = presenter.currentAlert()->buttons();
        for (QAbstractButton *button : buttons) {
            if (button->text() == title) {
                button->click();
                // Leaves the loop at once, as the click may close the box that owns the listed
                // buttons.
                return;
            }
        }
        FAIL() << "no button " << title.toStdString();
    }

    // Declared before the presenter, which is constructed with it, so it is also destroyed after
    // it.
    ManualScheduler scheduler;
    AlertPresenter presenter{scheduler};
    QStringList answers;
};

} // namespace

TEST_F(AlertPresenterTest, ShowsAlertsOneAtATimeInOrderWithTheirTextsAndAnswers)
{
    AlertRequest critical = request(QStringLiteral("first"));
    critical.style = AlertRequest::Style::Critical;
    critical.informativeText = QStringLiteral("details");
    AlertRequest question =
        request(QStringLiteral("second"), {}, {QStringLiteral("Delete"), QStringLiteral("Cancel")});

    presenter.present(critical);
    presenter.present(question);
    EXPECT_EQ(presenter.currentAlert(), nullptr); // never inside the caller
    scheduler.runDue();

    ASSERT_EQ(shownMessage(), "first");
    EXPECT_EQ(presenter.currentAlert()->informativeText(), "details");
    EXPECT_EQ(presenter.currentAlert()->icon(), QMessageBox::Critical);
    EXPECT_EQ(presenter.currentAlert()->buttons().size(), 1);
    EXPECT_EQ(presenter.currentAlert()->buttons().first()->text(), "OK");
    EXPECT_TRUE(presenter.currentAlert()->isVisible());
    // Two were presented: one is showing and does not count as waiting.
    EXPECT_EQ(presenter.waitingCount(), 1);

    clickButton();
    // The answer is already there before the scheduler runs again; only the next alert needs
    // runDue.
    EXPECT_EQ(answers, QStringList{"first:0"});
    scheduler.runDue();
    ASSERT_EQ(shownMessage(), "second");
    // The first title in the request becomes the default button.
    EXPECT_EQ(presenter.currentAlert()->defaultButton()->text(), "Delete");

    clickButton(QStringLiteral("Cancel"));
    scheduler.runDue();
    EXPECT_EQ(answers, (QStringList{"first:0", "second:1"}));
    EXPECT_EQ(presenter.currentAlert(), nullptr);
}

TEST_F(AlertPresenterTest, SameKeyShowsOnceWhileWaitingOrShowingAndAgainAfterwards)
{
    // Three requests with one key make a single alert, while the different key below gets its own
    // place in the queue.
    for (int i = 0; i < 3; ++i)
        presenter.present(request(QStringLiteral("refused"), QStringLiteral("source-too-large:a")));
    presenter.present(request(QStringLiteral("other"), QStringLiteral("source-too-large:b")));
    scheduler.runDue();
    EXPECT_EQ(shownMessage(), "refused");
    presenter.present(request(QStringLiteral("refused"), QStringLiteral("source-too-large:a")));
    // The repeated key matches the alert now showing and is dropped, so only "other" waits.
    EXPECT_EQ(presenter.waitingCount(), 1);

    clickButton();
    scheduler.runDue();
    EXPECT_EQ(shownMessage(), "other");
    clickButton();
    // The alert with this key has been answered, so the key is free and the request is accepted
    // again.
    presenter.present(request(QStringLiteral("refused"), QStringLiteral("source-too-large:a")));
    scheduler.runDue();
    EXPECT_EQ(shownMessage(), "refused");
    clickButton();
    // Five requests carried the first key, yet it was answered only twice: once for the first four
    // and once for the last.
    EXPECT_EQ(answers, (QStringList{"refused:0", "other:0", "refused:0"}));
}

TEST_F(AlertPresenterTest, WaitsWhileAnotherDialogIsModal)
{
    QDialog other;
    other.setWindowModality(Qt::ApplicationModal);
    other.show();
    // Makes sure the blocking dialog really counts as modal; otherwise the wait below would prove
    // nothing.
    ASSERT_TRUE(QApplication::activeModalWidget());

    presenter.present(request(QStringLiteral("later")));
    scheduler.runDue();
    // Goes past the first attempt and one retry interval, both with the other dialog still open.
    scheduler.advanceSeconds(AlertPresenter::modalRetrySeconds);
    EXPECT_EQ(presenter.currentAlert(), nullptr);

    other.close();
    // Closing the dialog is followed by one more retry interval, by the end of which the waiting
    // alert must be up.
    scheduler.advanceSeconds(AlertPresenter::modalRetrySeconds);
    EXPECT_EQ(shownMessage(), "later");
    clickButton();
}
