/*
 * Tests the formatting toolbar of text blocks and the Copy All button. Button presses go through
 * the coordinator, which changes the text view and publishes the formatting at the caret; the
 * pills, labels and menu checks then follow what it published. The fixture's select() and
 * formatSelection() refresh that published formatting themselves, so a test can move the caret and
 * read a button at once. Copying works from the state instead, with a scheduler that decides when
 * the label returns to normal.
 */
#include "CodeToolbarFixture.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "objects/code/toolbar/CodeToolbarButtons.h"
#include "objects/code/toolbar/CopyAllButton.h"
#include "objects/code/toolbar/TextFormatMenus.h"
#include "objects/code/toolbar/TextFormattingToolbar.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextBlock>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

TEST(TextFormattingToolbarTest, ControlsNameTheirLinuxShortcuts)
{
    using T = CodeToolbarButtons::Toggle;
    CodeToolbarFixture f(true);
    const QList<std::pair<T, QString>> toggles{
        {T::Bold, u"Bold (Ctrl+B)"_qs},
        {T::Italic, u"Italic (Ctrl+I)"_qs},
        {T::Underline, u"Underline (Ctrl+U)"_qs},
        {T::Strikethrough, u"Strikethrough (Ctrl+Shift+X)"_qs},
        {T::BulletList, u"Bulleted List"_qs},
        {T::NumberedList, u"Numbered List"_qs},
    };
    // The tooltip and the accessible name are the same string, shortcut included; the two list
    // toggles have no shortcut to name.
    for (const auto &[toggle, label] : toggles) {
        std::unique_ptr<CodeToolbarButton> button(
            CodeToolbarButtons::toggleButton(toggle, f.coordinator, nullptr));
        EXPECT_EQ(button->toolTip(), label);
        EXPECT_EQ(button->accessibleName(), label);
    }
    TextFormattingToolbar toolbar(f.state, f.coordinator, Scheduler::main(), new QLineEdit);
    EXPECT_EQ(toolbar.textSizeButton()->toolTip(), u"Text size (Ctrl++ / Ctrl+- / Ctrl+0)"_qs);
    EXPECT_EQ(toolbar.copyAllButton()->toolTip(), u"Copy all text"_qs);
    EXPECT_EQ(toolbar.themeButton()->toolTip(), u"Text Theme"_qs);
}

TEST(TextFormattingToolbarTest, TogglesActThroughTheCoordinatorAndFollowTheCaret)
{
    CodeToolbarFixture f(true, u"hello world"_qs);
    std::unique_ptr<CodeToolbarButton> bold(
        CodeToolbarButtons::toggleButton(CodeToolbarButtons::Toggle::Bold, f.coordinator, nullptr));
    f.select(0, 5);
    bold->click();
    EXPECT_TRUE(bold->isActive()) << "the coordinator published bold";
    EXPECT_TRUE(bold->isChecked()) << "assistive tools read it as selected";
    // Looks at the document itself, because the button could light up without the text having
    // changed. DemiBold is the lower bound, so any heavier weight passes too.
    EXPECT_GE(f.view.document()->firstBlock().begin().fragment().charFormat().fontWeight(),
              QFont::DemiBold);
    // Position 7 is inside "world", outside the bold range 0 to 5, and position 1 is back inside
    // it. Moving the caret alone has to switch the pill.
    f.select(7, 7);
    EXPECT_FALSE(bold->isActive());
    const QSize size = bold->sizeHint();
    f.select(1, 1);
    EXPECT_EQ(bold->sizeHint(), size) << "on and off keep one size";

    std::unique_ptr<CodeToolbarButton> numbered(CodeToolbarButtons::toggleButton(
        CodeToolbarButtons::Toggle::NumberedList, f.coordinator, nullptr));
    numbered->click();
    // The marker is real text in the document: toPlainText() would not include the numbers Qt
    // draws for its own lists.
    EXPECT_TRUE(f.view.toPlainText().startsWith(u"1."_qs)) << f.view.toPlainText().toStdString();
    EXPECT_TRUE(numbered->isActive());
}

TEST(TextFormattingToolbarTest, TextSizeShowsAndChecksTheRoundedSize)
{
    CodeToolbarFixture f(true, u"text"_qs);
    std::unique_ptr<CodeToolbarMenuButton> pill(
        CodeToolbarButtons::textSizeMenuButton(f.coordinator, nullptr));
    struct Case
    {
        double points;
        QString shown;
    };
    // Sizes are rounded to whole points for display and for choosing the checked row: 13.5 shows
    // 14 and 12.4 shows 12. Comparing with a list of one also proves that no second row is
    // checked.
    for (const Case &c : {Case{13.5, u"14"_qs}, Case{12.4, u"12"_qs}, Case{20, u"20"_qs}}) {
        f.select(0, 4);
        QTextCharFormat size;
        size.setFontPointSize(c.points);
        f.formatSelection(size);
        EXPECT_EQ(pill->text(), c.shown) << c.points;
        EXPECT_EQ(pill->accessibleValueText(), c.shown + u" points"_qs);
        const auto menu = pill->makeMenu();
        EXPECT_EQ(checkedTitles(*menu).filter(u"*"_qs), QStringList{c.shown + u'*'}) << c.points;
    }
    const auto menu = pill->makeMenu();
    EXPECT_EQ(menu->actions().size(), 9);
    menuRow(*menu, u"24"_qs)->trigger();
    EXPECT_EQ(pill->text(), u"24"_qs);
    // Selecting again makes the coordinator read the size back from the text, so this does not
    // just repeat the value published by the menu.
    f.select(0, 4);
    EXPECT_DOUBLE_EQ(f.coordinator.activeFontSize(), 24) << "the selection took the size";
}

TEST(TextFormattingToolbarTest, AlignmentLabelAndMenuFollowTheParagraph)
{
    EXPECT_EQ(TextFormatMenus::alignmentSymbol(Qt::AlignLeft), CodeToolbarSymbol::AlignLeft);
    EXPECT_EQ(TextFormatMenus::alignmentSymbol(Qt::Alignment()), CodeToolbarSymbol::AlignLeft)
        << "natural alignment reads as left";
    // AlignAbsolute is only a modifier on the direction, so it must not keep the value from being
    // recognised as left.
    EXPECT_EQ(TextFormatMenus::alignmentSymbol(Qt::AlignLeft | Qt::AlignAbsolute),
              CodeToolbarSymbol::AlignLeft);
    EXPECT_EQ(TextFormatMenus::alignmentSymbol(Qt::AlignJustify), CodeToolbarSymbol::Justify);

    CodeToolbarFixture f(true, u"line"_qs);
    // Publishes the formatting once before the button exists, so its first symbol must come from
    // the current state and not from a later change.
    f.coordinator.refreshActiveFormatting();
    std::unique_ptr<CodeToolbarMenuButton> button(
        CodeToolbarButtons::alignmentMenuButton(f.coordinator, nullptr));
    EXPECT_EQ(button->symbol(), CodeToolbarSymbol::AlignLeft);
    auto menu = button->makeMenu();
    EXPECT_EQ(checkedTitles(*menu), (QStringList{u"Align Left*"_qs, u"Align Center"_qs,
                                                 u"Align Right"_qs, u"Justify"_qs}));
    menuRow(*menu, u"Align Right"_qs)->trigger();
    // The mask removes the vertical bits but keeps AlignAbsolute, so the paragraph must carry
    // plain AlignRight to pass.
    EXPECT_EQ(f.view.document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(button->symbol(), CodeToolbarSymbol::AlignRight);
    EXPECT_EQ(checkedTitles(*button->makeMenu()).filter(u"*"_qs), QStringList{u"Align Right*"_qs});
}

TEST(TextFormattingToolbarTest, CopyAllReadsCopiedUntilTheFirstPressHasPassed)
{
    // Its time moves only through advanceSeconds(), which lets the test stop just before and just
    // after the reset.
    ManualScheduler scheduler;
    CodeToolbarFixture f(true, u"plain words"_qs);
    f.state.richDraft = QByteArray("{\\rtf1\\ansi plain words}");
    CopyAllButton button(f.state, scheduler);
    button.click();
    EXPECT_TRUE(button.didCopy());
    EXPECT_EQ(button.text(), u"Copied"_qs);
    EXPECT_EQ(button.symbol(), CodeToolbarSymbol::Checkmark);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), u"plain words"_qs);
    // The rich draft goes to the clipboard byte for byte, next to the plain text.
    EXPECT_EQ(copied->data(ClipboardFormats::rtf), *f.state.richDraft);

    // The second press comes at 0.6 s. The label still reads Copied at 0.6 + 0.49 = 1.09 s and is
    // back at 1.11 s, counted from the first press. Had the second press restarted the wait, the
    // label would still read Copied then.
    scheduler.advanceSeconds(0.6);
    button.click();
    scheduler.advanceSeconds(0.49);
    EXPECT_TRUE(button.didCopy());
    scheduler.advanceSeconds(0.02);
    EXPECT_FALSE(button.didCopy()) << "the first press's reset is not pushed back";
    EXPECT_EQ(button.text(), u"Copy All"_qs);
    EXPECT_EQ(button.symbol(), CodeToolbarSymbol::Copy);

    f.state.richDraft.reset();
    // A new copy replaces the whole clipboard content, so the RTF from the earlier presses must
    // not linger.
    button.click();
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(ClipboardFormats::rtf))
        << "no rich text, plain text only";
}

TEST(TextFormattingToolbarTest, CopyAllOfCodeColoursItsRtfWithTheBlockText)
{
    ManualScheduler scheduler;
    CodeToolbarFixture f(false, u"let x = 1"_qs);
    // No rich draft is set, so the RTF has to be generated from the code. The second colour,
    // #FF0000, is the text colour and must appear in it as red 255, green 0, blue 0.
    f.state.blockTheme = CodeBlockTheme{u"#202020"_qs, u"#FF0000"_qs};
    CopyAllButton button(f.state, scheduler);
    EXPECT_EQ(button.toolTip(), u"Copy all code (plain text)"_qs);
    button.click();
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    EXPECT_EQ(copied->text(), u"let x = 1"_qs);
    const QByteArray rtf = copied->data(ClipboardFormats::rtf);
    EXPECT_TRUE(rtf.contains("\\red255\\green0\\blue0")) << rtf.toStdString();
}

TEST(TextFormattingToolbarTest, TooNarrowARowPutsTheSearchAndSizeOnTheirOwnLine)
{
    CodeToolbarFixture f(true);
    auto *search = new QLineEdit;
    TextFormattingToolbar toolbar(f.state, f.coordinator, Scheduler::main(), search);
    const int wide = toolbar.wideWidth();
    // The one-line width has to hold more than the search field and the controls, since the text
    // size button shares that line.
    ASSERT_GT(wide, TextFormattingToolbar::searchMinimumWidth + toolbar.controls()->sizeHint().width());

    // Resizing a hidden widget defers its resize event until show(). The mode is read before
    // activate(), so it has to change with the resize and not with the layout pass.
    toolbar.resize(wide, 100);
    toolbar.show();
    EXPECT_TRUE(toolbar.isWide());
    toolbar.layout()->activate();
    EXPECT_LT(toolbar.controls()->y(), search->geometry().bottom()) << "one line";
    EXPECT_GE(search->width(), TextFormattingToolbar::searchMinimumWidth);

    toolbar.resize(wide - 1, 100);
    toolbar.layout()->activate();
    EXPECT_FALSE(toolbar.isWide());
    EXPECT_GT(toolbar.controls()->y(), search->geometry().bottom()) << "the controls' own line";
    EXPECT_LT(toolbar.textSizeButton()->y(), search->geometry().bottom()) << "beside the search";
    EXPECT_LE(search->width(), TextFormattingToolbar::searchMaximumNarrowWidth);

    // Going wide, narrow and wide again shows that the narrow arrangement does not raise the width
    // needed to return to one line.
    toolbar.resize(wide + 200, 100);
    EXPECT_TRUE(toolbar.isWide()) << "widening goes back to one line";
}
