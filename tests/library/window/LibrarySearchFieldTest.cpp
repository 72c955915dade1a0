/*
 * Drives a search field in a shown, active window and checks its look, the edits it reports, its
 * Escape and Return keys and the focus it takes on request. The fixture first gives the focus to a
 * second line edit, so each test starts with the field unfocused. Typed text comes out through
 * searchTextEdited, while render passes in the bound text and a focus counter. A focus request
 * waits in the manual scheduler until the test calls runDue.
 */
#include "TestSupport.h"
#include "library/toolbar/LibrarySearchField.h"
#include "library/toolbar/LibraryToolbarLayout.h"
#include "model/library/LibraryWindowIdentity.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QShortcut>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class LibrarySearchFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.setObjectName(QString::fromLatin1(LibraryWindowIdentity::objectName));
        auto *layout = new QVBoxLayout(&host);
        field = new LibrarySearchField(scheduler, &host);
        other = new QLineEdit(&host);
        layout->addWidget(field);
        layout->addWidget(other);
        host.show();
        host.activateWindow();
        // A widget in an inactive window does not report hasFocus, so activation is awaited before
        // the focus is moved.
        ASSERT_TRUE(processEventsUntil([&] { return host.isActiveWindow(); }));
        other->setFocus();
        ASSERT_TRUE(processEventsUntil([&] { return other->hasFocus(); }));
    }

    void focusField()
    {
        field->setFocus();
        ASSERT_TRUE(processEventsUntil([&] { return field->hasFocus(); }));
    }

    // The first argument of each recorded signal, in the order they were emitted.
    QStringList editsOf(const QSignalSpy &spy)
    {
        QStringList texts;
        for (const auto &arguments : spy)
            texts.append(arguments.at(0).toString());
        return texts;
    }

    // Declared ahead of host and so destroyed after it: the field, a child of host, was built with
    // this scheduler.
    ManualScheduler scheduler;
    QWidget host;
    // Both edits are children of host, which deletes them.
    LibrarySearchField *field = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace

TEST_F(LibrarySearchFieldTest, LooksLikeTheLibrarySearch)
{
    EXPECT_EQ(field->objectName(), u"library-search"_qs);
    EXPECT_EQ(field->placeholderText(), u"Search notes\u2026"_qs);
    EXPECT_DOUBLE_EQ(field->font().pointSizeF(), 13);
    EXPECT_TRUE(field->isClearButtonEnabled());

    field->applyToolbarLayout(LibraryToolbarLayout::forWidth(1320));
    EXPECT_EQ(field->width(), 320);
    field->applyToolbarLayout(LibraryToolbarLayout::forWidth(900));
    EXPECT_EQ(field->width(), 160);

    // The magnifier leads the box, and what is typed starts after it.
    ASSERT_FALSE(field->magnifier()->icon().isNull());
    const auto buttons = field->findChildren<QToolButton *>();
    // The clear button is a tool button too, so the magnifier's button is recognised by its
    // default action.
    const auto magnifier = std::ranges::find_if(buttons, [&](const QToolButton *button) {
        return button->defaultAction() == field->magnifier();
    });
    ASSERT_NE(magnifier, buttons.end());
    ASSERT_TRUE(processEventsUntil([&] { return (*magnifier)->isVisible(); }));
    // The 900 layout is still in force, so the centre must lie left of 160 / 4 = 40.
    EXPECT_LT((*magnifier)->geometry().center().x(), field->width() / 4);
    // In the empty field the caret marks where text will start. It must lie past the icon's right
    // edge, taken as the button's centre plus half the icon's width: 7 when the icon fills the 14
    // asked for.
    EXPECT_GT(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
              (*magnifier)->geometry().center().x() +
                  field->magnifier()->icon().actualSize({14, 14}).width() / 2);
}

TEST_F(LibrarySearchFieldTest, ReportsEveryKeystrokeButNotTheLibrarysOwnChanges)
{
    QSignalSpy edits(field, &LibrarySearchField::searchTextEdited);
    focusField();
    QTest::keyClicks(field, u"plan"_qs);
    // One signal for each key, carrying the whole text so far and not just the new letter.
    EXPECT_EQ(editsOf(edits), (QStringList{u"p"_qs, u"pl"_qs, u"pla"_qs, u"plan"_qs}));

    // The same bound text leaves the field alone, so the caret stays where the user put it.
    field->setCursorPosition(2);
    field->render(u"plan"_qs, 0);
    EXPECT_EQ(field->cursorPosition(), 2);

    edits.clear();
    // A differing bound text does replace what was typed, but without reporting it as an edit.
    field->render(QString(), 0);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(edits.count(), 0);
}

TEST_F(LibrarySearchFieldTest, EscapeClearsTheTextAndGivesUpTheFocusAheadOfWindowShortcuts)
{
    // A shortcut on the same key in the same window would take Escape unless the focused field
    // claims it first, so the zero count at the end proves the claim.
    QShortcut windowEscape(QKeySequence(Qt::Key_Escape), &host);
    QSignalSpy windowEscapes(&windowEscape, &QShortcut::activated);
    QSignalSpy edits(field, &LibrarySearchField::searchTextEdited);

    // The second round types nothing: Escape in an empty field still reports one empty edit and
    // drops the focus.
    for (const QString &typed : {u"trip"_qs, QString()}) {
        SCOPED_TRACE(typed.toStdString());
        focusField();
        QTest::keyClicks(field, typed);
        edits.clear();
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_EQ(editsOf(edits), QStringList{QString()});
        EXPECT_FALSE(field->hasFocus());
    }
    EXPECT_EQ(windowEscapes.count(), 0);
}

TEST_F(LibrarySearchFieldTest, ReturnKeepsTheTextAndTheLineEditsOwnHandling)
{
    QSignalSpy returns(field, &QLineEdit::returnPressed);
    QSignalSpy edits(field, &LibrarySearchField::searchTextEdited);
    focusField();
    QTest::keyClicks(field, u"trip"_qs);
    // Forget the four edits from typing, so that the count below covers Return alone.
    edits.clear();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), u"trip"_qs);
    EXPECT_EQ(returns.count(), 1);
    EXPECT_EQ(edits.count(), 0);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(LibrarySearchFieldTest, TakesTheFocusOneTurnAfterEachNewCounterValue)
{
    field->render(QString(), 0);
    scheduler.runDue();
    EXPECT_FALSE(field->hasFocus()) << "the first render compares with 0";

    field->render(QString(), 1);
    EXPECT_FALSE(field->hasFocus()) << "not inside the render";
    scheduler.runDue();
    EXPECT_TRUE(field->hasFocus());

    other->setFocus();
    field->render(QString(), 1);
    scheduler.runDue();
    EXPECT_FALSE(field->hasFocus()) << "an unchanged counter never steals the focus";

    focusField();
    // Here the field already has the focus, and a new request must not take it away.
    field->render(QString(), 2);
    scheduler.runDue();
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(LibrarySearchFieldTest, ARequestOutsideAShownWindowIsHonouredWithoutFocusing)
{
    host.hide();
    // The counter value 5 is used up while the window is hidden. Rendering 5 again once it is
    // shown is no new request, so the focus stays with the other edit.
    field->render(QString(), 5);
    scheduler.runDue();
    host.show();
    ASSERT_TRUE(processEventsUntil([&] { return host.isVisible(); }));
    other->setFocus();
    field->render(QString(), 5);
    scheduler.runDue();
    EXPECT_FALSE(field->hasFocus());
}
