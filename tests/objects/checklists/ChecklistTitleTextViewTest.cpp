/*
 * Checks the title text view: its placeholder, its cut to one line, its length limit and the ways
 * out of editing. The fake panel's title() applies no style, so each test first styles the title,
 * and most then edit it with key events. The outcome is read from the view and from
 * committedTitle, which the panel sets on a commit.
 */
#include "ChecklistPanelFixture.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

void restyle(ChecklistTitleTextView &title, const QString &text)
{
    title.applyStyle(text, Fonts::system(16), FakeChecklistPanel::palette(), std::nullopt, 1);
}

} // namespace

TEST(ChecklistTitleTextViewTest, AnEmptyTitleShowsItsPlaceholderUntilEditingBegins)
{
    PanelInNote fixture;
    ChecklistTitleTextView &title = fixture.panel->title();
    restyle(title, QString());
    // currentText gives what is shown, the placeholder included, so beginning to edit has to clear
    // it or it would become part of the title.
    EXPECT_EQ(title.currentText(), u"Untitled checklist"_qs);
    EXPECT_EQ(foregroundAt(title, 0), FakeChecklistPanel::palette().placeholderText.toQColor());

    title.beginEditing();
    EXPECT_EQ(title.currentText(), QString());
    EXPECT_EQ(title.textCursor().position(), 0);
    QTest::keyClicks(&title, u"Trip"_qs);
    EXPECT_EQ(foregroundAt(title, 0), FakeChecklistPanel::palette().titleText.toQColor());

    QTest::keyClick(&title, Qt::Key_Escape);
    EXPECT_FALSE(title.isCurrentlyEditing());
    EXPECT_EQ(fixture.panel->committedTitle, u"Trip"_qs) << "Escape keeps the typed title";
}

TEST(ChecklistTitleTextViewTest, ReturnCommitsAndEditsTheFirstItemOneTurnLater)
{
    PanelInNote fixture;
    FakeChecklistPanel &panel = *fixture.panel;
    panel.setItems({u"first"_qs, u"second"_qs});
    ChecklistTitleTextView &title = panel.title();
    panel.record_.title = u"Plan"_qs;
    restyle(title, u"Plan"_qs);
    title.beginEditing();
    QTest::keyClicks(&title, u"s"_qs);
    QTest::keyClick(&title, Qt::Key_Return);

    EXPECT_EQ(panel.committedTitle, u"Plans"_qs);
    EXPECT_FALSE(title.isCurrentlyEditing());
    EXPECT_FALSE(panel.row(0).isCurrentlyEditing());
    // Editing of the first item is put off by one turn of the event loop, so the row starts here
    // and not during the key press.
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.row(0).isCurrentlyEditing());
    // The caret lands after the 5 letters of "first".
    EXPECT_EQ(panel.row(0).textCursor().position(), 5);
}

TEST(ChecklistTitleTextViewTest, TheTwoHundredAndFirstCharacterBeeps)
{
    PanelInNote fixture;
    ChecklistTitleTextView &title = fixture.panel->title();
    const QString full(200, u't');
    fixture.panel->record_.title = full;
    restyle(title, full);
    title.beginEditing();
    EXPECT_EQ(title.currentText(), full) << "a title cut for showing comes back whole";

    // The title already holds 200 characters, so this one is refused with a beep.
    QTest::keyClicks(&title, u"u"_qs);
    EXPECT_EQ(title.currentText(), full);
    EXPECT_EQ(fixture.panel->beeps, 1);
}

TEST(ChecklistTitleTextViewTest, ALongTitleShowsOnOneLineEndingInAnEllipsis)
{
    PanelInNote fixture;
    ChecklistTitleTextView &title = fixture.panel->title();
    // 150 characters stay under the 200 limit but are far wider than the 200 pixel view, so the
    // cut comes from the width.
    restyle(title, QString(u"word "_qs).repeated(30));
    EXPECT_TRUE(title.currentText().endsWith(QChar(0x2026)));
    EXPECT_EQ(title.document()->lineCount(), 1);
}
