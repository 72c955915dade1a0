/*
 * Exercises the expanded code block editor, both as a bare view and inside its real window. Editor
 * wires a view to a viewer state and records saves and dismissals, which suits the checks on
 * drafts, saving and header texts. openViewer presents a whole window for whatever depends on
 * focus, shortcuts or layout. Closed windows are destroyed through deferred deletion, so tests
 * that close one deliver those events by hand before their scheduler and save list go away.
 */
#include "model/appearance/StickyColor.h"
#include "model/richtext/rtf/RtfWriter.h"
#include "model/richtext/TextDocumentBridge.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "objects/code/search/CodeBlockFindBar.h"
#include "objects/code/toolbar/CodeEditorFooter.h"
#include "objects/code/toolbar/CodeSettingsRow.h"
#include "objects/code/toolbar/CodeToolbarMenuButton.h"
#include "objects/code/toolbar/CodeToolbarState.h"
#include "objects/code/toolbar/CopyAllButton.h"
#include "objects/code/viewer/CodeBlockExpandedHeader.h"
#include "objects/code/viewer/CodeBlockExpandedView.h"
#include "objects/code/viewer/CodeBlockViewerState.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "objects/code/viewer/CodeEditorArea.h"
#include "objects/code/viewer/CodeHeaderButton.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QPointer>
#include <QtGui/QFontInfo>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

// Each call makes a new id, so two blocks never count as the same one. No language is set here.
CodeSnippet codeBlock(const QString &code = u"let x = 1"_qs)
{
    CodeSnippet snippet;
    snippet.id = QUuid::createUuid();
    snippet.code = code;
    return snippet;
}

// The language "Text" is what turns the snippet into a text block, which gets a title field and
// the plain text subtitle.
CodeSnippet textBlock(const QString &title)
{
    CodeSnippet snippet = codeBlock(u"prose"_qs);
    snippet.language = u"Text"_qs;
    snippet.title = title;
    return snippet;
}

// One view over a viewer state that records every save.
struct Editor
{
    // The order of the members matters: state is built with a reference to scheduler, and view
    // with references to both. Destruction runs backwards, so the view goes first.
    ManualScheduler scheduler;
    QList<CodeSnippet> saves;
    int dismissed = 0;
    CodeBlockViewerState state;
    CodeBlockExpandedView view;

    // Both lambdas capture this, so an Editor has to stay where it was built. With canSave false
    // the state receives a null callback, which is how a read-only block is set up.
    explicit Editor(const CodeSnippet &snippet, bool canSave = true,
                    CodeViewerThemeDefaults defaults = {})
        : state(snippet, {},
                canSave ? CodeBlockViewerState::SaveCallback(
                              [this](const CodeSnippet &s) { saves.append(s); })
                        : nullptr,
                {}, scheduler),
          view(state, scheduler, defaults, [this] { ++dismissed; })
    {}

    // The tests use the opacity as a signal: 0.5 means no changes since opening, 1.0 means there
    // are some.
    double saveOpacity() const { return view.header()->saveButton()->drawnOpacity(); }
};

// Sends the event straight to the widget, and sendEvent returns only once it is handled. Qt
// creates ShortcutOverride events as ignored, so true means that something on the way accepted the
// key.
bool sendOverride(QWidget *to, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, text);
    QApplication::sendEvent(to, &override);
    return override.isAccepted();
}

// The window keeps references to scheduler and saves, so both must outlive it. The returned
// reference is good only until the window's deferred deletion is delivered.
CodeBlockViewerWindow &openViewer(const CodeSnippet &snippet, ManualScheduler &scheduler,
                                  QList<CodeSnippet> &saves)
{
    // Drops the size left by an earlier viewer, so that tests do not depend on the order they run
    // in.
    CodeBlockViewers::forgetContentSize();
    CodeBlockViewers::OpenRequest request;
    request.snippet = snippet;
    request.callbacks.save = [&saves](const CodeSnippet &s) { saves.append(s); };
    CodeBlockViewerWindow &window = CodeBlockViewers::present(std::move(request), scheduler);
    window.activateWindow();
    // A widget gets keyboard focus only in an active window, and the callers go on to wait for
    // focus.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    return window;
}

} // namespace

TEST(CodeBlockExpandedViewTest, EscapeFirstLeavesTheFindFieldThenCancels)
{
    ManualScheduler scheduler;
    QList<CodeSnippet> saves;
    // QPointer turns null when the window is destroyed, which lets the last check see the
    // deletion.
    QPointer<CodeBlockViewerWindow> window = &openViewer(codeBlock(), scheduler, saves);
    QLineEdit *find = window->content()->findBar()->field();
    find->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return find->hasFocus(); }));
    find->setText(u"x"_qs);

    EXPECT_TRUE(sendOverride(find, Qt::Key_Escape, Qt::NoModifier, QString()));
    EXPECT_TRUE(find->text().isEmpty());
    EXPECT_TRUE(window->textEditor()->hasFocus()) << "the keyboard is back in the text";
    EXPECT_TRUE(window->isVisible());

    sendOverride(window->textEditor(), Qt::Key_Escape, Qt::NoModifier, QString());
    // No event loop is running that would deliver the deletion, so it is forced here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "the second Escape cancels; without edits nothing asks";
}

TEST(CodeBlockExpandedViewTest, SaveIsDimmedWithoutChangesYetSavesAndCloses)
{
    Editor e(codeBlock());
    EXPECT_EQ(e.saveOpacity(), 0.5);

    // The cast is unchecked and relies on a code block having a CodeSettingsRow as its toolbar
    // row.
    auto *row = static_cast<CodeSettingsRow *>(e.view.toolbarRow());
    row->wrapLinesButton()->click();
    ASSERT_EQ(e.saves.size(), 1) << "a setting saves at once";
    EXPECT_FALSE(e.saves.last().wrapLines);
    EXPECT_EQ(e.saveOpacity(), 1.0);
    EXPECT_EQ(e.view.textEditor()->lineWrapMode(), QTextEdit::NoWrap) << "the text view follows";
    EXPECT_TRUE(e.view.editorArea()->isFadeVisible()) << "unwrapped lines fade out";
    // The comparison is with the block as it was opened, not with the last save: wrapLines went
    // from true to false and was saved, yet returning to true dims the button again.
    row->wrapLinesButton()->click();
    EXPECT_EQ(e.saveOpacity(), 0.5) << "back as it was";
    EXPECT_FALSE(e.view.editorArea()->isFadeVisible());

    // Counted after both toggles, so the checks below see only what Save and finish would add.
    const qsizetype before = e.saves.size();
    e.view.header()->saveButton()->click();
    EXPECT_EQ(e.dismissed, 1) << "pressing Save without changes still closes";
    EXPECT_EQ(e.saves.size(), before) << "the block already holds every change";
    e.view.finish();
    EXPECT_EQ(e.saves.size(), before) << "closing after Save saves nothing more";
}

TEST(CodeBlockExpandedViewTest, ATextBlockCountsItsTitleAndTextButNotCodeSettings)
{
    Editor e(textBlock(u"Notes"_qs));
    QLineEdit *title = e.view.titleField();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->placeholderText(), u"Untitled"_qs);
    EXPECT_TRUE(title->isEnabled());
    EXPECT_EQ(e.view.header()->subtitle()->text(), u"Plain Text"_qs);

    QTest::keyClicks(title, u"!"_qs);
    EXPECT_EQ(e.saveOpacity(), 1.0);
    // "Notes!" becomes "Notes" again, so the change is judged by value and not by whether the
    // field was touched.
    QTest::keyClick(title, Qt::Key_Backspace);
    EXPECT_EQ(e.saveOpacity(), 0.5) << "edited back to the seeded title";

    e.view.settings().setCodeTabSize(8);
    EXPECT_FALSE(e.view.hasUnsavedChanges()) << "a text block's tab size is not compared";
    EXPECT_EQ(e.view.draftSnippet().language, u"Text"_qs);
}

TEST(CodeBlockExpandedViewTest, RichTextLeftAloneKeepsTheColourItWasWrittenWith)
{
    CodeSnippet snippet = textBlock(u"T"_qs);
    QTextDocument source;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // The text matches the snippet's plain code, with bold as the formatting that makes it rich.
    QTextCursor(&source).insertText(u"prose"_qs, bold);
    snippet.richTextData = RtfWriter::write(TextDocumentBridge::content(source));
    snippet.richTextBaseColorHex = u"112233"_qs;
    Editor e(snippet);
    e.view.settings().setSelectedCodeTheme(CodeThemePreset::dracula);
    ASSERT_FALSE(e.saves.isEmpty()) << "a theme saves at once";
    EXPECT_EQ(e.saves.last().richTextBaseColorHex, u"112233"_qs)
        << "the stored text was not rewritten in the new colour";

    // Edits the document directly, which makes the draft write its rich text anew. The insertion
    // is bold too, so there is still formatting to store.
    QTextCursor end(e.view.textEditor()->document());
    end.movePosition(QTextCursor::End);
    end.insertText(u" more"_qs, bold);
    // Checked first because a draft without rich text could pass the next comparison without
    // having been rewritten at all.
    ASSERT_TRUE(e.view.draftSnippet().richTextData);
    EXPECT_NE(e.view.draftSnippet().richTextBaseColorHex, u"112233"_qs)
        << "text written here counts the editor's colour as uncoloured";
}

TEST(CodeBlockExpandedViewTest, WithoutASaveHandlerTheTitleIsLockedYetSaveStillCloses)
{
    // Passing false leaves out the save callback; dismissal is still wired.
    Editor e(textBlock(u"Read only"_qs), false);
    EXPECT_FALSE(e.view.titleField()->isEnabled());
    e.view.header()->saveButton()->click();
    EXPECT_EQ(e.dismissed, 1);
    EXPECT_TRUE(e.saves.isEmpty());
}

TEST(CodeBlockExpandedViewTest, ACodeBlockHeaderNamesTheEditAndTheLanguage)
{
    // The two blocks differ only in their code, so the subtitle has to be worked out from it:
    // prose gives the general "Code", a function definition gives "Python".
    const QList<std::pair<QString, QString>> cases{
        {u"plain words"_qs, u"Code"_qs},
        {u"def f():\n    return 1\n"_qs, u"Python"_qs},
    };
    for (const auto &[code, subtitle] : cases) {
        Editor e(codeBlock(code));
        EXPECT_EQ(e.view.titleField(), nullptr);
        EXPECT_EQ(e.view.header()->heading()->text(), u"Edit Code Block"_qs);
        EXPECT_EQ(e.view.header()->subtitle()->text(), subtitle) << code.toStdString();
    }
}

TEST(CodeBlockExpandedViewTest, TheThemeMenuOffersTheDefaultThatNewCodeBlocksOfTheNoteWouldNotTake)
{
    // A Nord note gives new code blocks Nord: a block left at the note's own colours can still
    // be made the default.
    Editor e(codeBlock(), true, {nullptr, StickyColor::Nord});
    // The note's colour alone decides this, as the first default is null.
    EXPECT_EQ(e.view.settings().defaultTheme(), CodeThemePreset::nord);
    auto *row = static_cast<CodeSettingsRow *>(e.view.toolbarRow());
    const std::unique_ptr<QMenu> menu = row->themeButton()->makeMenu();
    // Finds the entry by its having a submenu, not by its title. The loop runs to the end, so the
    // last such entry counts.
    const QAction *useFor = nullptr;
    for (const QAction *action : menu->actions())
        if (action->menu())
            useFor = action;
    ASSERT_NE(useFor, nullptr);
    // first() must not be called on an empty list.
    ASSERT_FALSE(useFor->menu()->actions().isEmpty());
    EXPECT_EQ(useFor->menu()->actions().first()->text(), u"New Code Blocks by Default"_qs);
    EXPECT_TRUE(useFor->menu()->actions().first()->isEnabled());
}

TEST(CodeBlockExpandedViewTest, WindowKeysReachTheEditorAheadOfTheTextView)
{
    // Declared outside both blocks because the closed windows are destroyed only at the end of the
    // test.
    ManualScheduler scheduler;
    QList<CodeSnippet> saves;
    {
        CodeBlockViewerWindow &window = openViewer(codeBlock(), scheduler, saves);
        QTextEdit *text = window.textEditor();
        text->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return text->hasFocus(); }));
        // QFontInfo gives the size really used, in pixels, however the font's size was specified.
        const int pixels = QFontInfo(text->font()).pixelSize();
        EXPECT_TRUE(sendOverride(text, Qt::Key_Equal, Qt::ControlModifier, u"="_qs));
        EXPECT_EQ(window.content()->fontSizeOffset(), 1);
        EXPECT_GT(QFontInfo(text->font()).pixelSize(), pixels);
        // Adding Alt turns the same key from font size to zoom.
        EXPECT_TRUE(sendOverride(text, Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier,
                                 u"="_qs));
        EXPECT_EQ(window.content()->settings().zoomLevel(), 1.25);
        EXPECT_EQ(window.content()->fontSizeOffset(), 1) << "zoom leaves the font alone";
        // The offset stands at 1, so forty steps would reach 41; it stops at 24.
        for (int press = 0; press < 40; ++press)
            window.content()->increaseTextSize();
        EXPECT_EQ(window.content()->fontSizeOffset(), 24);
        sendOverride(text, Qt::Key_0, Qt::ControlModifier, u"0"_qs);
        EXPECT_EQ(window.content()->fontSizeOffset(), 0);
        window.close();
    }
    {
        CodeBlockViewerWindow &window = openViewer(textBlock(u"T"_qs), scheduler, saves);
        QTextEdit *text = window.textEditor();
        text->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return text->hasFocus(); }));
        // Gives Ctrl+B text to act on and activeBold a selection to report.
        text->selectAll();
        EXPECT_TRUE(sendOverride(text, Qt::Key_B, Qt::ControlModifier, u"b"_qs));
        EXPECT_TRUE(window.content()->textCoordinator().activeBold());
        EXPECT_FALSE(sendOverride(text, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier, u"b"_qs))
            << "only the exact chord";
        window.close();
    }
    // Destroys both windows while the scheduler and the save list still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// At the window's least width every control of a code block's settings keeps its size, side by
// side without overlapping, inside the window.
TEST(CodeBlockExpandedViewTest, AtTheLeastWidthTheCodeSettingsStayApart)
{
    ManualScheduler scheduler;
    QList<CodeSnippet> saves;
    CodeBlockViewerWindow &window = openViewer(codeBlock(), scheduler, saves);
    window.resize(window.minimumSize());
    auto *row = static_cast<CodeSettingsRow *>(window.content()->toolbarRow());
    const QList<QWidget *> controls = {row->wrapLinesButton(),   row->lineNumbersButton(),
                                       row->tabSizeMenuButton(), row->copyAllButton(),
                                       row->themeButton(),       row->moreActionsButton()};
    const QWidget *area = window.content()->editorArea();
    // Maps into window coordinates, since the controls and the code area need not share a parent.
    const auto placedIn = [&window](const QWidget *widget) {
        return QRect(widget->mapTo(&window, QPoint()), widget->size());
    };
    const auto lowestControl = [&] {
        int bottom = 0;
        for (const QWidget *control : controls)
            bottom = std::max(bottom, placedIn(control).bottom());
        return bottom;
    };
    // The row grows for a wrapped line once the window's layout has taken its new height.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // QRect::bottom() is the last row inside the rectangle: a control at 40 with height 24
        // ends at 63, and code starting at 64 passes. Not being wide means the row has wrapped.
        return !row->isWide() && placedIn(area).top() > lowestControl();
    })) << "the code starts at " << placedIn(area).top() << ", the settings end at "
        << lowestControl();
    QList<QRect> placed;
    // Each control is compared with those placed before it, so the six controls make 15 pairs,
    // each tested once.
    for (QWidget *control : controls) {
        const QRect at = placedIn(control);
        // A control squeezed by the layout would be smaller than its size hint.
        EXPECT_EQ(control->size(), control->sizeHint()) << control->accessibleName().toStdString();
        EXPECT_TRUE(window.rect().contains(at)) << control->accessibleName().toStdString();
        for (const QRect &other : std::as_const(placed))
            EXPECT_FALSE(at.intersects(other)) << control->accessibleName().toStdString();
        placed.append(at);
    }
    // The wrapped settings take their extra height from the code area, which must not shrink to a
    // sliver.
    EXPECT_GT(area->height(), 100) << "the code keeps its room";
    const QWidget *footer = window.content()->footer();
    EXPECT_TRUE(window.rect().contains(placedIn(footer)));
    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
