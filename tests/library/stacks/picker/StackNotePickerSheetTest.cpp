/*
 * Follows one picker sheet from opening to deletion, with key presses and clicks sent to its
 * widgets. Dismissal has two stages: the sheet is hidden first and deleted on a later turn of the
 * event loop, so the tests wait until the fixture's pointer turns null. The commits list shows
 * whether a result was handed over, and how often.
 */
#include "StackNotePickerFixture.h"

#include <QtWidgets/QApplication>

// The sheet itself: it opens with nothing focused, Escape and Cancel dismiss it without a
// result, and the confirm hands the result over once before the sheet goes.
class StackNotePickerSheetTest : public StackNotePickerFixture
{};

TEST_F(StackNotePickerSheetTest, OpensUnfocusedSoTypingGoesNowhereWhileEscapeCancels)
{
    launchWithTitles({u"Alpha"_qs, u"Beta"_qs});
    openPicker(StackNotePickerRequest::fresh());
    EXPECT_TRUE(picker->isModal());
    EXPECT_EQ(picker->windowModality(), Qt::WindowModal);
    EXPECT_EQ(picker->width(), 500);
    // Focus is settled only once the window is active; checked earlier, the field would look
    // unfocused for the wrong reason.
    ASSERT_TRUE(processEventsUntil([&] { return QApplication::activeWindow() == picker.data(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(searchField().hasFocus());

    // Keys go to whichever widget has the focus, or to the sheet when none has, as real typing
    // would.
    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : picker.data(),
                     u"alp"_qs);
    EXPECT_TRUE(searchField().text().isEmpty());
    EXPECT_EQ(listedTitles().size(), 2);

    // A click into the field focuses it as usual.
    QTest::mouseClick(&searchField(), Qt::LeftButton);
    EXPECT_TRUE(searchField().hasFocus());
    QTest::keyClicks(&searchField(), u"alp"_qs);
    EXPECT_EQ(listedTitles(), QStringList{u"Alpha"_qs});

    // Escape pressed inside the search field still closes the sheet, even with text typed there.
    QTest::keyClick(&searchField(), Qt::Key_Escape);
    EXPECT_TRUE(processEventsUntil([&] { return picker.isNull(); }));
    EXPECT_TRUE(commits.isEmpty());
}

TEST_F(StackNotePickerSheetTest, ReturnInTheSearchFieldConfirmsOnceAndTheSheetGoes)
{
    const QList<QUuid> ids = launchWithTitles({u"Alpha"_qs, u"Beta"_qs});
    // Requested as Beta, Alpha, so the result below can be told apart from title order.
    openPicker(StackNotePickerRequest::fresh(std::nullopt, {ids[1], ids[0]}));
    QTest::mouseClick(&searchField(), Qt::LeftButton);
    QTest::keyClick(&searchField(), Qt::Key_Return);
    EXPECT_EQ(commits, (QList<QList<QUuid>>{{ids[1], ids[0]}}));
    ASSERT_FALSE(picker.isNull()) << "goes on a later turn";
    EXPECT_FALSE(picker->isVisible());
    // Confirms again in the gap between hiding and deletion; the result must not be handed over
    // twice.
    picker->confirm();
    EXPECT_EQ(commits.size(), 1);
    EXPECT_TRUE(processEventsUntil([&] { return picker.isNull(); }));
}

TEST_F(StackNotePickerSheetTest, CancelGivesNoResultAndANewRequestStartsAfresh)
{
    const QList<QUuid> ids = launchWithTitles({u"Alpha"_qs, u"Beta"_qs});
    openPicker(StackNotePickerRequest::fresh());
    // Leaves ticks and a search text behind, which the next sheet must not take over.
    clickRows(ids);
    searchField().setText(u"al"_qs);
    picker->findChild<QPushButton *>(QStringLiteral("stackNotePickerCancel"))->click();
    EXPECT_TRUE(processEventsUntil([&] { return picker.isNull(); }));
    EXPECT_TRUE(commits.isEmpty());

    // Builds a new sheet over a new window, so its state comes from the new request alone.
    openPicker(StackNotePickerRequest::fresh());
    EXPECT_TRUE(searchField().text().isEmpty());
    EXPECT_EQ(countText(), u"0 selected");
    EXPECT_EQ(listedTitles().size(), 2);
}

TEST_F(StackNotePickerSheetTest, ANoteGoneFromTheStoreIsNotPickedUnlessRequested)
{
    const QList<QUuid> ids = launchWithTitles({u"Alpha"_qs, u"Beta"_qs, u"Gamma"_qs});
    openPicker(StackNotePickerRequest::fresh(std::nullopt, {ids[0]}));
    clickRows({ids[1], ids[2]});
    // Both notes go while the sheet is open: Alpha was requested, Gamma was only clicked.
    store->deleteNote(ids[0], false);
    store->deleteNote(ids[2], false);
    picker->confirm();
    ASSERT_EQ(commits.size(), 1);
    // Alpha keeps its place because the request named it, Gamma is dropped, and Beta is still in
    // the store.
    EXPECT_EQ(commits.first(), (QList<QUuid>{ids[0], ids[1]}));
}
