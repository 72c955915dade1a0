/*
 * Follows the footnote balloon from present to close, with the fake source and manual clock from
 * the fixture. Typing reaches the source after a short pause or at closing, whichever comes first,
 * and closing can come from dismiss, Escape, an outside press, the note window hiding, or
 * quitting. A close also starts a brief grace period in which the next present is swallowed, so
 * tests advance the clock before reopening.
 */
#include "FootnoteBalloonFixture.h"
#include "model/note/record/NoteRecord.h"
#include "objects/footnotes/FootnoteBodyEditor.h"
#include "objects/hosting/FloatingObjectsProcessState.h"

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

class FootnotePopoverPresenterTest : public ::testing::Test, protected FootnoteBalloonFixture
{
protected:
    // The editor exists only while a balloon is showing, so present must have succeeded first.
    void type(const QString &text) { QTest::keyClicks(&presenter.content()->editor(), text); }
};

TEST_F(FootnotePopoverPresenterTest, ALongFootnoteOpenedAndClosedUnchangedStaysWhole)
{
    const QString long1200(1200, QLatin1Char('x'));
    const QUuid id = footnote(long1200);
    presenter.present(id, source);
    ASSERT_TRUE(presenter.isShowing(id));
    EXPECT_EQ(presenter.content()->editor().toPlainText().size(), 1200);
    presenter.dismiss();
    // Long enough for a pending commit to fire, so an empty list shows that none was scheduled.
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(source.commits.isEmpty());
    EXPECT_EQ(source.texts.value(id), long1200);
}

TEST_F(FootnotePopoverPresenterTest, TypingCommitsAfterAPauseAndOnCloseAsOneOpening)
{
    const QUuid id = footnote(QString());
    presenter.present(id, source);
    type(QStringLiteral("Par"));
    // Two steps of 0.1 seconds bracket the pause: nothing is committed after the first, and the
    // text is there after the second.
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(source.commits.isEmpty());
    scheduler.advanceSeconds(0.1);
    ASSERT_EQ(source.commits.size(), 1);
    EXPECT_EQ(source.commits[0].text, QStringLiteral("Par"));

    // Closed within the pause: nothing typed is lost.
    type(QStringLiteral("is"));
    presenter.dismiss();
    ASSERT_EQ(source.commits.size(), 2);
    EXPECT_EQ(source.commits[1].text, QStringLiteral("Paris"));
    EXPECT_EQ(source.commits[0].opening, source.commits[1].opening);
    // Closing has already committed "Paris", so a timer left over from typing must not commit it a
    // second time.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(source.commits.size(), 2);

    scheduler.advanceSeconds(1);
    presenter.present(id, source);
    type(QStringLiteral("!"));
    presenter.dismiss();
    ASSERT_EQ(source.commits.size(), 3);
    // Each showing gets its own number, which keeps edits from separate openings apart.
    EXPECT_NE(source.commits[2].opening, source.commits[0].opening);
}

TEST_F(FootnotePopoverPresenterTest, OpensNothingWithoutWindowFootnoteOrAnchor)
{
    const QUuid id = footnote(QStringLiteral("a"));
    // This id was never put in the source, so footnoteText has no value for it.
    presenter.present(QUuid::createUuid(), source);
    EXPECT_FALSE(presenter.panel());
    source.anchor.reset();
    presenter.present(id, source);
    EXPECT_FALSE(presenter.panel());
    // The anchor is put back so that the absent window is the only reason left to refuse.
    source.anchor = Rect(150, 500, 16, 16);
    source.window = nullptr;
    presenter.present(id, source);
    EXPECT_FALSE(presenter.panel());
}

TEST_F(FootnotePopoverPresenterTest, AReopenRightAfterAnyCloseIsTheClosingClicksEcho)
{
    const QUuid id = footnote(QStringLiteral("a"));
    presenter.present(id, source);
    presenter.dismiss();
    ASSERT_TRUE(FloatingObjectsProcessState::isWithinPanelDismissalGrace(scheduler.clock()));
    // 0.2 seconds after a close is still within the grace period, while the 0.35 seconds used
    // further down is past it.
    scheduler.advanceSeconds(0.2);
    presenter.present(id, source);
    EXPECT_FALSE(presenter.isShowing(id));
    // The suppression is used up.
    presenter.present(id, source);
    EXPECT_TRUE(presenter.isShowing(id));

    presenter.dismiss();
    scheduler.advanceSeconds(0.35);
    presenter.present(id, source);
    EXPECT_TRUE(presenter.isShowing(id));

    // Another footnote replaces the open one.
    const QUuid other = footnote(QStringLiteral("b"));
    // Replacing an open balloon is not held back by the grace period, and the clock need not move.
    presenter.present(other, source);
    EXPECT_TRUE(presenter.isShowing(other));
    // The first footnote is no longer showing, so asking to close it must leave the other one
    // open.
    presenter.dismissIfShowing(id);
    EXPECT_TRUE(presenter.isShowing(other));
}

TEST_F(FootnotePopoverPresenterTest, ClosesOnPressesOutsideItButNotInside)
{
    const QUuid id = footnote(QStringLiteral("a"));
    presenter.present(id, source);
    // The balloon uses the press monitor only while open, so the count returns to 0 after the
    // close.
    EXPECT_EQ(monitor.users, 1);
    QTest::mouseClick(&presenter.content()->editor(), Qt::LeftButton);
    EXPECT_TRUE(presenter.isShowing(id));
    QTest::mouseClick(window.get(), Qt::LeftButton);
    EXPECT_FALSE(presenter.isShowing(id));
    EXPECT_EQ(monitor.users, 0);

    scheduler.advanceSeconds(1);
    presenter.present(id, source);
    // Reports a press outside the program, which never reaches the window as a mouse event.
    monitor.pressElsewhere();
    EXPECT_FALSE(presenter.isShowing(id));
}

TEST_F(FootnotePopoverPresenterTest, EscapeCloses)
{
    const QUuid id = footnote(QStringLiteral("a"));
    presenter.present(id, source);
    QTest::keyClick(&presenter.content()->editor(), Qt::Key_Escape);
    EXPECT_FALSE(presenter.isShowing(id));
}

TEST_F(FootnotePopoverPresenterTest, ClosingTheNoteOrQuittingCommitsTheDraftFirst)
{
    const QUuid id = footnote(QString());
    presenter.present(id, source);
    type(QStringLiteral("typed"));
    // Hiding commits at once. The clock is not advanced, so the text cannot have come from the
    // typing pause.
    window->hide();
    EXPECT_FALSE(presenter.isShowing(id));
    EXPECT_EQ(source.texts.value(id), QStringLiteral("typed"));

    window->show();
    scheduler.advanceSeconds(1);
    presenter.present(id, source);
    type(QStringLiteral(" more"));
    // The commit and the close have both happened by the time this returns, as no timer could be
    // relied on while quitting.
    EXPECT_TRUE(presenter.flushForQuit().has_value());
    EXPECT_EQ(source.texts.value(id), QStringLiteral("typed more"));
    EXPECT_FALSE(presenter.panel());
}

TEST_F(FootnotePopoverPresenterTest, RemovalAsksFirst)
{
    const QUuid id = footnote(QStringLiteral("a"));
    bool answer = false;
    int asked = 0;
    // Replaces the question with a callback. It captures answer by reference, so changing the
    // variable later changes the reply.
    presenter.setRemovalConfirmation([&](QWidget *) {
        ++asked;
        // The balloon is closed before the question.
        EXPECT_FALSE(presenter.panel());
        return answer;
    });
    presenter.present(id, source);
    const auto remove = [&] {
        // The button is found by its label. If the label changed, nothing would be clicked and the
        // asked count would stay at 0.
        for (QPushButton *button : presenter.content()->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("Remove"))
                button->click();
    };
    remove();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(source.deleted.isEmpty());

    // Asking closed the balloon even though the answer was no, so the grace period has to pass
    // before it can reopen.
    scheduler.advanceSeconds(1);
    presenter.present(id, source);
    answer = true;
    remove();
    EXPECT_EQ(source.deleted, QList<QUuid>{id});
}

TEST_F(FootnotePopoverPresenterTest, FollowsTheNoteWindowOnTheNextTurnAndClosesWhenTheAnchorWent)
{
    const QUuid id = footnote(QStringLiteral("a"));
    presenter.present(id, source);
    const QRect before = presenter.panel()->geometry();
    window->move(window->x() + 40, window->y());
    // The move only schedules the new placement, which runDue then carries out.
    EXPECT_EQ(presenter.panel()->geometry(), before);
    scheduler.runDue();
    EXPECT_NE(presenter.panel()->geometry().x(), before.x());

    // The anchor is looked up again when the balloon is placed, and with none left it closes.
    source.anchor.reset();
    window->move(window->x() + 10, window->y());
    scheduler.runDue();
    EXPECT_FALSE(presenter.isShowing(id));
}

TEST_F(FootnotePopoverPresenterTest, ANoteShownFaintlyStillGetsAVisibleBalloon)
{
    const QUuid id = footnote(QStringLiteral("a"));
    NoteRecord note;
    note.opacity = 0;
    // An opacity of 0 would make the balloon invisible, so the strength is held at a floor of
    // about 0.1.
    source.shownColors.strength = FootnoteBalloonStrength::of(&note, false);
    presenter.present(id, source);
    EXPECT_NEAR(presenter.panel()->windowOpacity(), 0.1, 0.01);
}

} // namespace
