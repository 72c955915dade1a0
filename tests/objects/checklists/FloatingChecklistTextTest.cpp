/*
 * Checks the panel's texts that are not items: its title, its caption and what it tells assistive
 * tools. Titles and captions are edited in their own widgets and reach the record through a
 * commit, which normalises the text before comparing and storing it. The frame follows the
 * caption, since a caption that exists or is being typed takes a strip below the body. Accessible
 * labels, values and actions are derived from the record and the panel's surroundings.
 */
#include "FloatingChecklistFixture.h"
#include "objects/checklists/ChecklistTitleTextView.h"

#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace {

using ChecklistPanelTextTest = ChecklistPanelFixture;

} // namespace

TEST_F(ChecklistPanelTextTest, TitlesAreStoredOnOneLineAndAnEqualTitleIsNoStep)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs});
    checklist.title = u"old"_qs;
    FloatingChecklistView &panel = load(checklist);
    panel.commitTitle(u"a\nb"_qs);
    EXPECT_EQ(panel.record().title, u"a b"_qs);
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Edit Title"_qs);
    panel.commitTitle(u"a b"_qs);
    // Line breaks become spaces before the comparison, so "a\rb" turns into "a b", equals the
    // stored title and adds no step. Comparing the raw text would register an undo that changes
    // nothing visible.
    panel.commitTitle(u"a\rb"_qs);
    endHostingUndoStep();
    EXPECT_EQ(undo().stepCount(), 1);
    // An empty title is not the same as no title: the record keeps an empty string, and the layout
    // keeps a title row that can be typed into.
    panel.commitTitle(QString());
    EXPECT_EQ(panel.record().title, QString()) << "an emptied title keeps its row";
    EXPECT_TRUE(panel.layout().titleRect);

    // The title row's text view edits it; Return commits and goes on in the first item.
    panel.beginTitleEditing(std::nullopt);
    ChecklistTitleTextView *title = panel.titleTextView();
    ASSERT_TRUE(title && title->isCurrentlyEditing());
    title->setPlainText(u"Groceries"_qs);
    QTest::keyClick(title, Qt::Key_Return);
    EXPECT_EQ(panel.record().title, u"Groceries"_qs);
    // The title is stored as soon as Return is handled, but the test lets the event loop run
    // before it expects the first item to be in editing.
    QCoreApplication::processEvents();
    EXPECT_TRUE(panel.isEditingItemText(panel.record().items[0].id));
}

TEST_F(ChecklistPanelTextTest, ACaptionIsTrimmedAndABlankOneIsRemoved)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs});
    checklist.caption = u"old"_qs;
    FloatingChecklistView &panel = load(checklist);
    // The layout's height leaves out the caption strip, so the frame is 20 taller while a caption
    // exists.
    const double content = panel.layout().height;
    EXPECT_EQ(panel.frame().height(), content + 20);

    panel.beginCaptionEditing();
    ASSERT_TRUE(panel.isEditingCaption());
    EXPECT_EQ(panel.captionEditor()->text(), u"old"_qs);
    EXPECT_TRUE(panel.captionEditor()->isVisible());
    // Nothing but whitespace is left empty by the trimming, and an empty caption is stored as no
    // caption at all, so the strip goes too.
    panel.captionEditor()->setText(u"  \n "_qs);
    panel.endCaptionEditing(true);
    EXPECT_EQ(panel.record().caption, std::nullopt);
    EXPECT_EQ(panel.frame().height(), content) << "the strip went with it";
    endHostingUndoStep();
    EXPECT_EQ(undo().undoActionName(), u"Edit Caption"_qs);

    panel.beginCaptionEditing();
    EXPECT_EQ(panel.frame().height(), content + 20) << "an empty caption being typed has its strip";
    panel.captionEditor()->setText(u"new"_qs);
    QTest::keyClick(panel.captionEditor(), Qt::Key_Escape);
    EXPECT_FALSE(panel.isEditingCaption());
    EXPECT_EQ(panel.record().caption, std::nullopt) << "Escape keeps the old caption";
    EXPECT_EQ(panel.frame().height(), content);

    panel.beginCaptionEditing();
    // Trimming touches only the ends: the outer spaces go, while the tab between the words stays.
    panel.captionEditor()->setText(u" one\ttwo "_qs);
    QTest::keyClick(panel.captionEditor(), Qt::Key_Return);
    EXPECT_EQ(panel.record().caption, u"one\ttwo"_qs);
}

TEST_F(ChecklistPanelTextTest, AssistiveToolsHearTheSummaryAndFindTheActions)
{
    FloatingChecklist checklist = checklistOf({u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs});
    checklist.items[0].isChecked = true;
    checklist.items[3].isChecked = true;
    checklist.showsBackground = false;
    checklist.footnoteID = QUuid::createUuid();
    checklist.caption = u"c"_qs;
    // A title of spaces counts as blank, so the label falls back to the word "Checklist" after its
    // prefix.
    checklist.title = u"  "_qs;
    FloatingChecklistView &panel = load(checklist);
    hosting.select(checklist.id);
    EXPECT_EQ(panel.accessibleLabel(), u"Checklist: Checklist"_qs) << "a blank title";
    EXPECT_EQ(panel.accessibleValue(),
              u"2 of 5 items complete, Selected, Background hidden, Has footnote, c"_qs);

    QStringList names;
    for (const auto &action : panel.accessibleActions())
        names.append(action.name);
    // The names are compared in order, and some depend on the record: with its background hidden,
    // the panel offers "Show Background".
    EXPECT_EQ(names, (QStringList{u"Settings"_qs, u"Select Checklist"_qs, u"Remove Title"_qs,
                                  u"Edit Caption"_qs, u"Show Background"_qs, u"Remind Me"_qs,
                                  u"Add Item"_qs, u"Delete Checklist"_qs}));
    EXPECT_TRUE(panel.performAccessibleAction(u"Add Item"_qs));
    EXPECT_EQ(panel.record().items.size(), 6);
    EXPECT_FALSE(panel.performAccessibleAction(u"Dance"_qs));

    // This panel has no host. Actions that need a window report false, while those that just
    // change the record still work.
    FloatingChecklistView loose(checklistOf({u"x"_qs}), nullptr);
    EXPECT_FALSE(loose.performAccessibleAction(u"Settings"_qs)) << "no window, no menu";
    EXPECT_TRUE(loose.performAccessibleAction(u"Add Item"_qs));
    EXPECT_EQ(loose.record().items.size(), 2) << "without a note the panel still changes";
}

TEST_F(ChecklistPanelTextTest, StartingACaptionLeavesAnIdleTitleAsItIs)
{
    // Both titles are shown differently from how they are stored: the empty one as a placeholder,
    // the 120 letters cut short. Starting a caption must not commit that shown text, or the
    // placeholder would become a real title and the long one would lose its end.
    for (const QString &title : {QString(), QString(120, u'w')}) {
        FloatingChecklist checklist = checklistOf({u"a"_qs});
        checklist.title = title;
        FloatingChecklistView &panel = load(checklist);
        ASSERT_NE(panel.titleTextView(), nullptr);
        EXPECT_NE(panel.titleTextView()->currentText(), title) << "a placeholder, or cut short";
        panel.beginCaptionEditing();
        EXPECT_EQ(panel.record().title, title) << "what the idle title shows is not stored";
        // Ends the edit without storing it, so the next round loads its checklist with no caption
        // still open.
        panel.endCaptionEditing(false);
    }
}
