/*
 * Drives floating code and text blocks through a real note view and checks their face, hover,
 * mouse handling, menus and in-place editors. A test loads records with reload, fetches the
 * block's view by id, sends mouse or key events to the text edit's viewport or an editor, and then
 * reads the record back to see what was stored. Painting is checked by swapping in a renderer that
 * counts its calls, and time by advancing the fixture's scheduler. Code viewer windows are looked
 * up by block id, so a null lookup shows that none was opened.
 */
#include "CodeBlockFixture.h"
#include "NoteTextViewDriver.h"
#include "editor/textview/reach/TextViewCodeBlocks.h"
#include "editor/textview/reach/TextViewColours.h"
#include "model/codeblocks/CodeBlockLanguages.h"
#include "objects/code/CodeBlockFaceRenderer.h"
#include "objects/code/FloatingCodeBlockView.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "widgets/InlineTitleEditor.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

// Counts the faces asked of it and answers with a blank image of the asked size.
class CountingFaceRenderer final : public CodeBlockFaceRenderer
{
public:
    // Called on a const object, so the two recording fields have to be mutable. The image is made
    // in device pixels and then told its scale, which lets it draw at the asked logical size.
    QImage render(const CodeBlockFaceInputs &inputs, QSizeF size, double scale) const override
    {
        ++renders;
        last = inputs;
        QImage image(pixelSize(size, scale), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        return image;
    }
    mutable int renders = 0;
    // Holds the inputs of the latest render alone; a paint served from the view's cache leaves it
    // as it was.
    mutable CodeBlockFaceInputs last;
};

// Separators become "-", so one list comparison covers the titles, their order and their grouping.
QStringList titlesOf(const QMenu &menu)
{
    QStringList titles;
    for (const QAction *action : menu.actions())
        titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return titles;
}

// Gives the first action whose text matches exactly, or null. Most callers use the result at once,
// so the title must be in that menu; submenus are not searched.
QAction *actionNamed(const QMenu &menu, const QString &title)
{
    for (QAction *action : menu.actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

// A block's point in the viewport from a point of its body.
QPoint atBody(const FloatingCodeBlockView &view, QPointF inBody)
{
    // Goes through the view's present position, so the same body point gives another viewport
    // point once the block has moved.
    return view.mapToParent(view.bodyRect().topLeft() + inBody).toPoint();
}

} // namespace

// A block whose language is the lower-case word "text" is still a code block. The label, the value
// and the last accessible action tell the two kinds apart.
TEST(FloatingCodeBlockViewTest, OnlyExactlyTextIsATextBlock)
{
    CodeBlockFixture f;
    FloatingCodeBlock lower = CodeBlockFixture::blockAt(40, 40);
    lower.language = QStringLiteral("text");
    lower.code = QString();
    const FloatingCodeBlock text = CodeBlockFixture::textBlockAt(40, 300);
    f.blocks().reload({lower, text});
    // Fetched by id after the reload, since the fixture builds or updates views from the records.
    FloatingCodeBlockView *code = f.viewOf(lower.id);
    EXPECT_EQ(code->accessibleLabel(), QStringLiteral("Code block: text"));
    EXPECT_EQ(code->accessibleValue(), QStringLiteral("1 lines, Language text, 0 characters"))
        << "empty code: no preview, one line";
    EXPECT_TRUE(f.viewOf(text.id)->accessibleLabel().startsWith(u"Text block"));
    EXPECT_EQ(f.viewOf(text.id)->accessibleActions().last().name, QStringLiteral("Rename"));
    EXPECT_EQ(code->accessibleActions().last().name, QStringLiteral("Delete Code Block"));

    FloatingCodeBlock spaced = lower;
    spaced.language.reset();
    spaced.caption = QStringLiteral("   ");
    // Three lines of 60 with two line breaks make 182 characters, long enough for the preview to
    // be cut.
    spaced.code = QString(60, u'a') + u'\n' + QString(60, u'b') + u'\n' + QString(60, u'c');
    f.blocks().reload({spaced});
    code = f.viewOf(lower.id);
    EXPECT_EQ(code->layout().card.height(), 130) << "a caption of spaces takes its band";
    EXPECT_EQ(code->accessibleLabel(), QStringLiteral("Code block: Code"));
    // Keeps what stands before ", 3 lines", which is the preview. Its 161 characters are 160 of
    // text and the ellipsis.
    const QString preview = code->accessibleValue().section(QStringLiteral(", 3 lines"), 0, 0);
    EXPECT_EQ(preview.size(), 161);
    EXPECT_TRUE(preview.endsWith(u"…"));
}

// Follows the view's face cache: repainting and selecting must not call the renderer again, while
// a new record or a new theme must.
TEST(FloatingCodeBlockViewTest, TheFaceIsRenderedOncePerSizeAndScale)
{
    CodeBlockFixture f;
    FloatingCodeBlock block = CodeBlockFixture::blockAt(40, 40, 320, 40);
    // Three lines in a card 40 high: the preview is cut to one line, yet the total passed to the
    // renderer stays 3.
    block.code = QStringLiteral("one\ntwo\nthree");
    f.blocks().reload({block});
    FloatingCodeBlockView *view = f.viewOf(block.id);
    CountingFaceRenderer renderer;
    // The view keeps a pointer to this local renderer. Each grab paints at once, so the count can
    // be read straight after it.
    view->setFaceRenderer(&renderer);
    (void)view->grab();
    (void)view->grab();
    EXPECT_EQ(renderer.renders, 1) << "hover, press and selection reuse the face";
    EXPECT_EQ(renderer.last.maxPreviewLines, 1) << "a 40-pt card shows one line";
    EXPECT_EQ(renderer.last.previewLines, QStringList{"one"});
    EXPECT_EQ(renderer.last.totalLineCount, 3);
    EXPECT_TRUE(renderer.last.snippet.showLineNumbers);

    view->setSelected(true);
    (void)view->grab();
    EXPECT_EQ(renderer.renders, 1);
    block.code = QStringLiteral("changed");
    // The id is unchanged, so the same view takes the new record and keeps its counting renderer.
    f.blocks().reload({block});
    (void)view->grab();
    EXPECT_EQ(renderer.renders, 2) << "a new record empties the cache";
    CodeBlockTheme other = f.theme;
    other.textHex = QStringLiteral("FF0000");
    f.hosting->controller().setTheme(other);
    (void)view->grab();
    EXPECT_EQ(renderer.renders, 3) << "so does the note's theme";
    EXPECT_EQ(renderer.last.theme, other);
    // The renderer is declared after the fixture and so is destroyed before it. The view must let
    // go of the pointer first.
    view->setFaceRenderer(nullptr);

    const QImage face =
        CodeBlockFaceRenderer::standard().render(view->faceInputs(200), QSizeF(320, 200), 2);
    // 320 × 200 at scale 2 gives 640 × 400 pixels, and pixel (320, 200) is the middle. With 14 %
    // black, a channel of 255 becomes 255 × 0.86 = 219.3, the 219 expected for red.
    EXPECT_EQ(face.size(), QSize(640, 400));
    // A light note colour takes a black tint of 14 %.
    EXPECT_EQ(face.pixelColor(320, 200).rgb(), QColor(219, 213, 189).rgb())
        << "the note's block colour behind mirvoDefault";
}

// Goes through one gesture in order: hover, press, drag, release, leave. Each stage relies on the
// pointer position left by the one before.
TEST(FloatingCodeBlockViewTest, HoverPressAndTheNoteOpacityFadeTheCard)
{
    CodeBlockFixture f;
    const FloatingCodeBlock block = CodeBlockFixture::blockAt(60, 60);
    f.blocks().reload({block});
    FloatingCodeBlockView *view = f.viewOf(block.id);
    setNoteTextOpacity(*f.view, 0.5);
    QWidget *viewport = textEditOf(*f.view).viewport();
    QTest::mouseMove(viewport, atBody(*view, {100, 50}));
    EXPECT_TRUE(view->isHovering());
    // The note's opacity multiplies the hover factor: 0.5 × 0.78 = 0.39.
    EXPECT_DOUBLE_EQ(view->fade(), 0.5 * 0.78);
    QTest::mousePress(viewport, Qt::LeftButton, {}, atBody(*view, {100, 50}));
    EXPECT_TRUE(view->isPressed());
    // The pressed factor replaces the hover factor and does not multiply with it: 0.5 × 0.68 =
    // 0.34.
    EXPECT_DOUBLE_EQ(view->fade(), 0.5 * 0.68) << "hovered and pressed: 0.68";
    // 100 points from the press, well past the 4 that separate a click from a drag.
    QTest::mouseMove(viewport, atBody(*view, {200, 50}));
    EXPECT_FALSE(view->isPressed()) << "a drag beyond 4 pt moves instead";
    EXPECT_TRUE(view->isDragging());
    EXPECT_FALSE(view->isHovering()) << "a move clears the hover of every block";
    // The view follows the drag, so it now stands 100 further right and body point 100 is where
    // body point 200 was. The mouse is thus released where it already was, and x goes from 60 to
    // 160. Had the view stayed put, this point would be the start of the drag.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, atBody(*view, {100, 50}));
    EXPECT_EQ(f.record().x, 160);
    EXPECT_EQ(f.blocks().selectedID(), block.id) << "a moved block is selected";

    // A point outside the block; the hover has to stay off now that the drag is over.
    QTest::mouseMove(viewport, QPoint(690, 490));
    EXPECT_FALSE(view->isHovering());
}

// Covers the two outcomes of a press: one that stays within 4 points opens the editor, and one on
// a corner handle resizes.
TEST(FloatingCodeBlockViewTest, ClickOpensTheEditorAndHandlesResizeToTheMinimum)
{
    CodeBlockFixture f;
    const FloatingCodeBlock block = CodeBlockFixture::blockAt(200, 200, 300, 200);
    f.blocks().reload({block});
    FloatingCodeBlockView *view = f.viewOf(block.id);
    QWidget *viewport = textEditOf(*f.view).viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, atBody(*view, {50, 50}));
    // Two points each way is about 2.8 in all, still under the limit.
    QTest::mouseMove(viewport, atBody(*view, {52, 52}));
    EXPECT_TRUE(view->isPressed()) << "within 4 pt the press may still be a click";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, atBody(*view, {52, 52}));
    // A QPointer turns null by itself should the window be deleted on closing.
    QPointer<CodeBlockViewerWindow> window = CodeBlockViewers::openFor(block.id);
    ASSERT_TRUE(window) << "a click opens the editor window";
    window->close();
    // The editor window had taken over, so the note is made active again before more mouse events
    // are sent.
    f.activate();

    f.hosting->select(block.id);
    // The corner is worked out once, before the resize. The view moves as it shrinks, so a later
    // call would give another point.
    const QPoint corner = atBody(*view, {0, 0});
    QTest::mousePress(viewport, Qt::LeftButton, {}, corner);
    // Pulling the top-left corner in by 400 would leave 300 − 400 = −100 by 200 − 400 = −200. The
    // size stops at 220 × 90 instead.
    QTest::mouseMove(viewport, corner + QPoint(400, 400));
    EXPECT_TRUE(view->isResizing());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, corner + QPoint(400, 400));
    EXPECT_EQ(f.record().width, 220);
    EXPECT_EQ(f.record().height, 90);
    // The block began at 200, 200 with 300 × 200, so its right edge is 500 and its bottom 400. At
    // the minimum size its origin must therefore be 280, 310.
    EXPECT_EQ(f.record().x + f.record().width, 500) << "the bottom-right corner stays";
    EXPECT_EQ(f.record().y + f.record().height, 400);
    // The undo step is ended before its name is read.
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Code Block"));
    // From the card's middle the corner lies 110 across and 45 up, about 22.2°. That is just below
    // 22.5°, halfway between the side and the 45° diagonal, so the sideways cursor wins.
    EXPECT_EQ(view->cursorAt(view->layout().handles[0].center()), Qt::SizeHorCursor)
        << "a 220 × 90 card's corner lies nearer its side than its diagonal";
    EXPECT_EQ(view->cursorAt(view->bodyRect().center()), Qt::PointingHandCursor);
}

// A copy needs both press and release on the button. The tick is timed by the fixture's scheduler,
// so the test doesn't wait in real time.
TEST(FloatingCodeBlockViewTest, CopyButtonCopiesAndShowsItsTickForASpell)
{
    CodeBlockFixture f;
    FloatingCodeBlock block = CodeBlockFixture::blockAt(60, 60);
    block.code = QStringLiteral("let x = 1");
    f.blocks().reload({block});
    FloatingCodeBlockView *view = f.viewOf(block.id);
    QWidget *viewport = textEditOf(*f.view).viewport();
    const QPoint copy = view->mapToParent(view->layout().copy.center()).toPoint();
    QTest::mousePress(viewport, Qt::LeftButton, {}, copy);
    EXPECT_TRUE(view->isCopyPressed());
    // The release lands 40 to the right of the button's middle, which calls the copy off.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, copy + QPoint(40, 0));
    EXPECT_FALSE(view->showsCopiedFeedback()) << "released off the button: nothing";

    // Emptied first, so that the text found afterwards can come from this click alone.
    QGuiApplication::clipboard()->clear();
    QTest::mousePress(viewport, Qt::LeftButton, {}, copy);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("let x = 1"));
    EXPECT_TRUE(view->showsCopiedFeedback());
    EXPECT_EQ(CodeBlockViewers::openFor(block.id), nullptr) << "not a click on the card";
    // The two steps add up to 0.89 and then 0.91 seconds, so the tick must end between them.
    f.scheduler.advanceSeconds(0.89);
    EXPECT_TRUE(view->showsCopiedFeedback());
    f.scheduler.advanceSeconds(0.02);
    EXPECT_FALSE(view->showsCopiedFeedback());
}

// Each menu is made from the record as it stands, so a choice shows in the next menu built.
// Assigning a new menu deletes the old one with its submenus, and pointers into it must be fetched
// again.
TEST(FloatingCodeBlockViewTest, TheMenusOfCodeAndTextBlocks)
{
    CodeBlockFixture f;
    FloatingCodeBlock block = CodeBlockFixture::blockAt(40, 40);
    block.language = QStringLiteral("code");
    const FloatingCodeBlock text = CodeBlockFixture::textBlockAt(40, 300);
    f.blocks().reload({block, text});
    std::unique_ptr<QMenu> menu = f.viewOf(block.id)->makeContextMenu();
    EXPECT_EQ(
        titlesOf(*menu),
        (QStringList{"Edit Code…", "-", "Copy", "Duplicate", "-", "Bring to Front", "Send to Back",
                     "-", "Language", "Themes", "Caption…", "Outline", "Color", "-",
                     "Insert Footnote…", "Set Reminder…", "-", "Delete Code Block"}));
    EXPECT_FALSE(actionNamed(*menu, QStringLiteral("Set Reminder…"))->isEnabled())
        << "no reminder panel yet";
    QMenu *languages = actionNamed(*menu, QStringLiteral("Language"))->menu();
    // Two choices and a separator come before the languages, so mid(3, 3) reads the first three
    // languages.
    QStringList expected{"Auto Detect", "Plain", "-"};
    expected << CodeBlockLanguages::menuLanguages();
    EXPECT_EQ(titlesOf(*languages), expected);
    EXPECT_EQ(expected.mid(3, 3), (QStringList{"Swift", "Objective-C", "JavaScript"}));
    EXPECT_TRUE(languages->actions().first()->isChecked()) << "\"code\" means detection";
    // The action carries a key of its own as data, apart from the title shown to the user.
    EXPECT_EQ(languages->actions().first()->data().toString(), QStringLiteral("__mirvo.auto__"));
    // The title in the menu and the stored language differ: "Plain" is saved as "Plain Code".
    actionNamed(*languages, QStringLiteral("Plain"))->trigger();
    EXPECT_EQ(f.record().language, QStringLiteral("Plain Code"));

    menu = f.viewOf(block.id)->makeContextMenu();
    QMenu *themes = actionNamed(*menu, QStringLiteral("Themes"))->menu();
    EXPECT_EQ(titlesOf(*themes),
              (QStringList{"Default", "Ayu", "Catppuccin", "Dracula", "Gruvbox Dark", "Monokai",
                           "Night Owl", "Nord", "One Dark Pro", "Ros\u00E9 Pine", "Solarized",
                           "Tokyo Night", "-", "Set as Default for New Code Blocks",
                           "Apply to All Code Blocks in This Note"}));
    EXPECT_EQ(titlesOf(*actionNamed(*themes, QStringLiteral("Catppuccin"))->menu()),
              (QStringList{"Light", "Frapp\u00E9", "Macchiato", "Mocha"}));
    // Ticked when the block's theme equals the stored default. Nothing is stored yet and the block
    // has no theme of its own choosing, so the two agree.
    QAction *asDefault = actionNamed(*themes, QStringLiteral("Set as Default for New Code Blocks"));
    EXPECT_TRUE(asDefault->isChecked()) << "no key counts as the default theme";
    actionNamed(*actionNamed(*themes, QStringLiteral("Ayu"))->menu(), QStringLiteral("Mirage"))
        ->trigger();
    EXPECT_EQ(f.record().codeTheme, CodeThemePreset::ayuMirage);
    menu = f.viewOf(block.id)->makeContextMenu();
    themes = actionNamed(*menu, QStringLiteral("Themes"))->menu();
    asDefault = actionNamed(*themes, QStringLiteral("Set as Default for New Code Blocks"));
    // The block is now Ayu Mirage while the default is unchanged, so the tick goes until the
    // action stores the new one.
    EXPECT_FALSE(asDefault->isChecked());
    asDefault->trigger();
    EXPECT_EQ(f.defaults.value<QString>("mirvo.defaultCodeTheme"), QStringLiteral("ayu-mirage"));

    menu = f.viewOf(text.id)->makeContextMenu();
    const QStringList textTitles = titlesOf(*menu);
    EXPECT_EQ(textTitles.first(), QStringLiteral("Edit Text…"));
    EXPECT_EQ(textTitles.last(), QStringLiteral("Delete Text Block"));
    for (const char *absent : {"Language", "Bring to Front", "Send to Back"})
        EXPECT_FALSE(textTitles.contains(QString::fromLatin1(absent))) << absent;
    themes = actionNamed(*menu, QStringLiteral("Themes"))->menu();
    // Text blocks keep their default under a key of their own, so the code block default set above
    // is not touched.
    actionNamed(*themes, QStringLiteral("Set as Default for New Text Blocks"))->trigger();
    EXPECT_EQ(f.defaults.value<QString>("mirvo.defaultTextBlockTheme"),
              QStringLiteral("mirvo-default"));
}

// Both editors save on Return, the caption's losing its outer spaces. Escape drops what was typed
// into the caption.
TEST(FloatingCodeBlockViewTest, CaptionAndTitleAreEditedInPlace)
{
    CodeBlockFixture f;
    const FloatingCodeBlock block = CodeBlockFixture::textBlockAt(60, 60);
    f.blocks().reload({block});
    FloatingCodeBlockView *view = f.viewOf(block.id);
    view->beginCaptionEditing();
    ASSERT_TRUE(view->captionEditor());
    QTest::keyClicks(view->captionEditor(), QStringLiteral("  Setup  "));
    QTest::keyClick(view->captionEditor(), Qt::Key_Escape);
    EXPECT_FALSE(view->isEditingCaption());
    EXPECT_FALSE(f.record().caption) << "Escape keeps the old caption";
    view->beginCaptionEditing();
    QTest::keyClicks(view->captionEditor(), QStringLiteral("  Setup  "));
    QTest::keyClick(view->captionEditor(), Qt::Key_Return);
    EXPECT_EQ(f.record().caption, QStringLiteral("Setup"));
    EXPECT_EQ(f.record().height, 170) << "the caption's band is added";

    // Looked up again, as saving the caption has changed the record.
    view = f.viewOf(block.id);
    CountingFaceRenderer renderer;
    view->setFaceRenderer(&renderer);
    (void)view->grab();
    // The press alone opens the title editor, with no release needed.
    QTest::mousePress(textEditOf(*f.view).viewport(), Qt::LeftButton, {},
                      view->mapToParent(view->titleRect().center()).toPoint());
    InlineTitleEditor *editor = view->titleEditor();
    ASSERT_TRUE(editor) << "a press on a text block's title renames it";
    (void)view->grab();
    // One render came before the rename. Hiding the title changes the face's inputs, so the cached
    // image can't be used and a second render follows.
    EXPECT_EQ(renderer.renders, 2);
    EXPECT_TRUE(renderer.last.hidesTitle) << "the face hides the title being edited";
    QTest::keyClicks(editor, QStringLiteral("Plan"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(view->titleEditor());
    EXPECT_EQ(f.record().title, QStringLiteral("Plan"));
    // The local renderer is about to be destroyed, so the view gives it up here.
    view->setFaceRenderer(nullptr);
}

// The window is opened before the theme changes, so this checks that a live window is updated and
// not just one opened later.
TEST(FloatingCodeBlockViewTest, TheNotesThemeReachesCardsAndOpenEditors)
{
    CodeBlockFixture f;
    const FloatingCodeBlock block = CodeBlockFixture::blockAt(60, 60);
    f.blocks().reload({block});
    f.hosting->openEditorWindow(block.id);
    QPointer<CodeBlockViewerWindow> window = CodeBlockViewers::openFor(block.id);
    ASSERT_TRUE(window);
    CodeBlockTheme dark = f.theme;
    dark.headerHex = QStringLiteral("101010");
    inlineCodeBlocks(*f.view).applyCodeBlockTheme(dark);
    EXPECT_EQ(f.viewOf(block.id)->theme(), dark);
    EXPECT_EQ(window->state().theme(), dark);
    // Clearing takes the theme from the controller but sends nothing to the window, which keeps
    // the dark one.
    inlineCodeBlocks(*f.view).applyCodeBlockTheme(std::nullopt);
    EXPECT_FALSE(f.hosting->controller().theme());
    EXPECT_EQ(window->state().theme(), dark) << "none leaves the open windows as they are";
    window->close();
}
