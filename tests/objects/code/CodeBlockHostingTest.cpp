/*
 * Drives code blocks in a live note view and checks the stored records, the views' frames and the
 * names of the undo steps. Records are the source of truth and views are laid out from them, so a
 * view may be narrower than its record says. Operations on the hosting or mouse events change the
 * records, and endUndoStep() must run before an undo name or step count is read, because changes
 * are collected until the event loop waits. Pure geometry rules are called directly with plain
 * numbers.
 */
#include "CodeBlockFixture.h"
#include "NoteTextViewDriver.h"
#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "objects/code/FloatingCodeBlockView.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"

#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>
#include <limits>

// The widest body is the layout width plus 18, and a new block takes 320 or that limit, whichever
// is smaller. At 150 this gives 168, and at 400 the limit of 418 leaves 320.
TEST(CodeBlockHostingTest, TheWidthRuleLaysBlocksOutWithinTheNote)
{
    CodeBlockFixture f;
    const struct
    {
        double layoutWidth;
        double newWidth;
    } inserts[] = {{150, 168}, {400, 320}};
    for (const auto &c : inserts) {
        f.setLayoutWidth(c.layoutWidth);
        // Makes sure the fixture's window size really produced this layout width, since the
        // expected widths below depend on it.
        ASSERT_EQ(layoutWidthOf(*f.view), c.layoutWidth);
        const QUuid id = f.hosting->insertBlank(false);
        EXPECT_EQ(f.blocks().record(id)->width, c.newWidth) << c.layoutWidth;
        EXPECT_EQ(f.blocks().record(id)->height, 150);
    }

    f.setLayoutWidth(300);
    const FloatingCodeBlock wide = CodeBlockFixture::blockAt(40, 40, 1000);
    f.blocks().reload({wide});
    // The body is cut to 300 + 18 = 318, and the frame adds a margin of 30 on each side.
    EXPECT_EQ(f.viewOf(wide.id)->frame().width(), 318 + 60);
    EXPECT_EQ(f.record().width, 1000) << "the record keeps its width";
    // A width of 50 is raised to 220 while 300 is available, but with only 100 available the
    // result is 100, so the upper limit wins over the minimum.
    EXPECT_EQ(CodeBlockGeometry::laidOutWidth(50, 300), 220) << "never narrower than 220...";
    EXPECT_EQ(CodeBlockGeometry::laidOutWidth(50, 100), 100) << "...unless the note is";

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto band = FloatingObjectsShared::contentBand(*f.view);
    // The size is a 320 by 150 body with its 30 point margins. NaN falls to the lower limits,
    // where the margin hangs outside the band and the body itself touches the band's edge.
    const Point origin = CodeBlockGeometry::clampedViewOrigin({nan, nan}, {380, 210}, band);
    EXPECT_EQ(origin, (Point{band.minX - 30, band.minY - 30})) << "at the left and top limits";
}

// A block can be inserted before the note's colours are known: the record is stored and selected
// at once, and its view follows when the theme arrives. The language decides whether the undo step
// speaks of a code or a text block.
TEST(CodeBlockHostingTest, ViewsComeWithTheNoteColoursAndInsertNamesTheKind)
{
    CodeBlockFixture f;
    f.hosting->controller().setTheme(std::nullopt);
    const QUuid id = f.hosting->insert(QStringLiteral("print(1)"), QStringLiteral("Python"));
    EXPECT_EQ(f.viewOf(id), nullptr) << "no view without the note's block colours";
    f.hosting->controller().setTheme(f.theme);
    ASSERT_NE(f.viewOf(id), nullptr);
    EXPECT_TRUE(f.viewOf(id)->isSelected());
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Code Block"));

    const QUuid text = f.hosting->insert(QStringLiteral("notes"), QStringLiteral("Text"));
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Text Block"));
    EXPECT_EQ(f.blocks().records().last().id, text) << "on top of the others";
    EXPECT_EQ(f.blocks().selectedID(), text);
}

// Text blocks and code blocks read separate keys. An unknown name under either key gives the
// default preset, but only code blocks fall back to the note's colour when their key is absent.
TEST(CodeBlockHostingTest, NewBlocksTakeTheirKindsDefaultTheme)
{
    CodeBlockFixture f;
    // Inserts a new block on every call and reads the theme it was given, since the theme is
    // chosen at insertion.
    const auto themeOf = [&](const std::optional<QString> &language) {
        return f.blocks().record(f.hosting->insert(QString(), language))->codeTheme;
    };
    EXPECT_EQ(themeOf(QStringLiteral("Text")), CodeThemePreset::mirvoDefault);
    f.defaults.setValue<QString>("mirvo.defaultTextBlockTheme", QStringLiteral("monokai"));
    EXPECT_EQ(themeOf(QStringLiteral("Text")), CodeThemePreset::monokai);
    f.defaults.setValue<QString>("mirvo.defaultTextBlockTheme", QStringLiteral("no-such"));
    EXPECT_EQ(themeOf(QStringLiteral("Text")), CodeThemePreset::mirvoDefault);

    NoteRecord note;
    // The note's colour has to be tested before mirvo.defaultCodeTheme is set, because that key
    // hides it from then on.
    note.color = StickyColor::Nord;
    f.host().loadFrom(note);
    EXPECT_EQ(themeOf(std::nullopt), CodeThemePreset::nord) << "the note's colour without a key";
    f.defaults.setValue<QString>("mirvo.defaultCodeTheme", QStringLiteral("no-such"));
    EXPECT_EQ(themeOf(std::nullopt), CodeThemePreset::mirvoDefault) << "the key wins, even bad";
    f.defaults.setValue<QString>("mirvo.defaultCodeTheme", QStringLiteral("dracula"));
    EXPECT_EQ(themeOf(QStringLiteral("Swift")), CodeThemePreset::dracula);
}

// Limits are applied after the pointer's proposal, and the difference is taken from the side that
// moves. Widths rise to at least 220 and heights to at least 90.
TEST(CodeBlockHostingTest, CornerResizesKeepTheOppositeCornerOrTheCentre)
{
    using CodeBlockGeometry::resizedBody;
    const Rect proposed{100, 100, 250, 60};
    // The bottom edge of the proposal is at 160, so a height of 90 moves the top to 70 while the
    // right edge stays at 350.
    EXPECT_EQ(resizedBody(proposed, Corner::nw, false, 500), (Rect{100, 70, 250, 90}))
        << "bottom-right stays; the height is at least 90";
    EXPECT_EQ(resizedBody(proposed, Corner::se, false, 500), (Rect{100, 100, 250, 90}));
    EXPECT_EQ(resizedBody({100, 100, 100, 200}, Corner::ne, false, 500),
              (Rect{100, 100, 220, 200}));
    // The centre lies at x = 150, and half of the raised width is 110, which puts the left edge at
    // 40.
    EXPECT_EQ(resizedBody({100, 100, 100, 200}, Corner::sw, true, 500), (Rect{40, 100, 220, 200}))
        << "about the centre";
    // A height that is not a number is treated like one that is too small, so NaN never reaches a
    // record.
    EXPECT_EQ(
        resizedBody({0, 0, 300, std::numeric_limits<double>::quiet_NaN()}, Corner::se, false, 500)
            .height(),
        90);
}

// A gesture changes only the view until the button is released, and the release then writes the
// record as one undo step. A press and release without movement opens the editor and leaves the
// history empty.
TEST(CodeBlockHostingTest, GesturesMoveTheFrameAndCommitOnceNamedByWhatMoved)
{
    CodeBlockFixture f;
    const FloatingCodeBlock block = CodeBlockFixture::blockAt(60, 60);
    f.blocks().reload({block});
    CodeBlockFixture::endUndoStep();
    QWidget *viewport = textEditOf(*f.view).viewport();
    FloatingCodeBlockView *view = f.viewOf(block.id);

    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(150, 120));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(150, 120));
    // The pointer is guarded because closing the editor may delete the window.
    QPointer<CodeBlockViewerWindow> editor = CodeBlockViewers::openFor(block.id);
    EXPECT_TRUE(editor) << "a click opens the block";
    if (editor)
        editor->close();
    // The editor took the activation, and the next press would only bring the note forward if it
    // were not active again.
    f.activate();
    CodeBlockFixture::endUndoStep();
    EXPECT_FALSE(f.undo().canUndo());

    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(150, 120));
    QTest::mouseMove(viewport, QPoint(170, 150));
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(f.record().x, 60) << "nothing stored while dragging";
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(170, 150));
    // The pointer moved by (20, 30), which takes the record from (60, 60) to (80, 90).
    EXPECT_EQ(f.record().x, 80);
    EXPECT_EQ(f.record().y, 90);
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Code Block"));

    // When this callback reports that it handled a drag of several objects, the step is named for
    // items instead of for this block. The block still moves, from x = 80 to 90.
    f.host().endMultiDrag = [](const QUuid &) {
        return true;
    };
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(170, 150));
    QTest::mouseMove(viewport, QPoint(180, 150));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(180, 150));
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Items"));

    // The top-left handle of the body at (90, 90).
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(92, 92));
    QTest::mouseMove(viewport, QPoint(62, 92));
    EXPECT_TRUE(view->isResizing());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(62, 92));
    // The left edge follows the pointer by -30, from 90 to 60, and the width grows from 320 to
    // 350, so the right edge stays at 410.
    EXPECT_EQ(f.record().x, 60);
    EXPECT_EQ(f.record().width, 350) << "the right edge stayed";
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Code Block"));
}

// A block owns its footnote: deleting the block removes the footnote's text too, whether through
// the selection or through removeFloatingObjects. The confirmation callback is asked first and can
// stop the deletion.
TEST(CodeBlockHostingTest, DeletingTakesTheFootnoteInOneStep)
{
    CodeBlockFixture f;
    // With nothing selected the call returns false and must leave no empty step in the undo
    // history.
    EXPECT_FALSE(f.hosting->deleteSelected());
    CodeBlockFixture::endUndoStep();
    EXPECT_FALSE(f.undo().canUndo()) << "no group opened";

    FloatingCodeBlock block = CodeBlockFixture::textBlockAt(40, 40);
    f.blocks().reload({block});
    f.hosting->addFootnote(block.id);
    const std::optional<QUuid> footnote = f.record().footnoteID;
    ASSERT_TRUE(footnote);
    EXPECT_TRUE(f.footnotes.texts.contains(*footnote));
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Insert Footnote"));

    // The callback records what it was asked about and declines, so both the question and the
    // refusal can be checked.
    QList<FloatingObjectDeletionAttachmentStatus> asked;
    floatingSelection(*f.view).confirmFloatingObjectDeletion = [&](const auto &statuses) {
        asked = statuses;
        return false;
    };
    f.hosting->select(block.id);
    // The return value says that the request was dealt with, not that something was removed. A
    // refusal therefore still gives true while the record stays.
    EXPECT_TRUE(f.host().deleteSelectedFloatingObject()) << "declined, but handled";
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().hasFootnote);
    EXPECT_EQ(f.blocks().records().size(), 1);

    floatingSelection(*f.view).confirmFloatingObjectDeletion = [](const auto &) {
        return true;
    };
    EXPECT_TRUE(f.hosting->deleteSelected());
    EXPECT_TRUE(f.blocks().records().isEmpty());
    EXPECT_FALSE(f.footnotes.texts.contains(*footnote));
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Delete Text Block"));
    // The block and its footnote went in one step, so a single undo must restore the record with
    // the same footnote id.
    f.undo().undo();
    ASSERT_EQ(f.blocks().records().size(), 1);
    EXPECT_EQ(f.record().footnoteID, footnote) << "one undo brings the block and its note back";

    // Deleting several objects takes their footnotes along too.
    const FloatingCodeBlock other = CodeBlockFixture::blockAt(40, 300);
    f.blocks().reload({other});
    f.hosting->addFootnote(other.id);
    const QUuid otherNote = *f.record().footnoteID;
    f.host().removeFloatingObjects({other.id});
    EXPECT_TRUE(f.blocks().records().isEmpty());
    EXPECT_FALSE(f.footnotes.texts.contains(otherNote));
}

// The order of the records is the stacking order, with the last one on top. Duplicates, captions
// and outlines are checked on the same note, and each undo name is read right after its own step
// ends.
TEST(CodeBlockHostingTest, StackingDuplicatingCaptionsOutlines)
{
    CodeBlockFixture f;
    const FloatingCodeBlock a = CodeBlockFixture::blockAt(40, 40);
    const FloatingCodeBlock b = CodeBlockFixture::blockAt(80, 80);
    f.blocks().reload({a, b});
    CodeBlockFixture::endUndoStep();
    // Here b is already on top and a already at the bottom, so neither call may register an undo
    // step.
    f.hosting->bringToFront(b.id);
    f.hosting->sendToBack(a.id);
    CodeBlockFixture::endUndoStep();
    EXPECT_FALSE(f.undo().canUndo()) << "already in place";
    f.hosting->bringToFront(a.id);
    EXPECT_EQ(f.blocks().records().last().id, a.id);
    // Qt paints later children above earlier ones, so the order of the viewport's children shows
    // whether the views were restacked along with the records.
    const QList<QObject *> layer = textEditOf(*f.view).viewport()->children();
    EXPECT_GT(layer.indexOf(f.viewOf(a.id)), layer.indexOf(f.viewOf(b.id))) << "restacked";
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Bring to Front"));

    f.hosting->addFootnote(b.id);
    const QUuid note = *f.blocks().record(b.id)->footnoteID;
    f.footnotes.setFootnoteText(note, QStringLiteral("source"));
    // The copy lies 14 points to the right and below, from 80 to 94. It gets a footnote of its own
    // with the text copied, so deleting one block cannot take the other's footnote.
    const QUuid copy = *f.hosting->duplicate(b.id);
    const FloatingCodeBlock *made = f.blocks().record(copy);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->x, 94);
    EXPECT_EQ(made->y, 94);
    ASSERT_TRUE(made->footnoteID);
    EXPECT_NE(*made->footnoteID, note);
    EXPECT_EQ(f.footnotes.texts.value(*made->footnoteID), QStringLiteral("source"));
    EXPECT_EQ(f.blocks().selectedID(), copy);

    f.hosting->setCaption(a.id, QStringLiteral("Figure 1"));
    // A first caption adds 20 points to the height, 150 + 20 = 170, which leaves the code area as
    // large as before.
    EXPECT_EQ(f.blocks().record(a.id)->height, 170);
    EXPECT_EQ(f.blocks().selectedID(), std::nullopt) << "the selection ends";
    f.blocks().reload({CodeBlockFixture::blockAt(0, 0, 320, 100)});
    const QUuid small = f.record().id;
    // Puts the caption into the record directly, because setCaption would also have added its 20
    // points and the height must stay at 100 for the next check.
    f.blocks().apply({[&] {
        FloatingCodeBlock captioned = f.record();
        captioned.caption = QStringLiteral("x");
        return captioned;
    }()});
    f.hosting->setCaption(small, QString());
    // Removing the caption takes 20 points away, and 100 - 20 = 80 is raised to the minimum of 90.
    EXPECT_EQ(f.record().height, 90) << "never below 90";
    EXPECT_EQ(f.record().caption, QString()) << "stored as passed";

    f.hosting->toggleOutline(small);
    EXPECT_TRUE(f.record().isOutlined);
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Outline Code Block"));
}

// The fitted height is 16.9 per line plus 36, held between 90 and 0.8 of the view's height. One
// case meets the lower limit, one the upper limit, and one is already close enough to be left
// alone.
TEST(CodeBlockHostingTest, FitToContentStaysWithinTheView)
{
    CodeBlockFixture f;
    const FloatingCodeBlock empty = CodeBlockFixture::blockAt(0, 0, 320, 200);
    FloatingCodeBlock text = CodeBlockFixture::textBlockAt(0, 300);
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines << QStringLiteral("line");
    text.code = lines.join(u'\n');
    f.blocks().reload({empty, text});
    f.hosting->fitToContent(empty.id);
    EXPECT_EQ(f.blocks().record(empty.id)->height, 90) << "16.9 + 36, raised to 90";
    // The view's height follows its content, so the ceiling is read from it.
    const double viewHeight = textEditOf(*f.view).height();
    // A hundred lines ask for more than the ceiling allows, so the ceiling itself becomes the
    // height.
    f.hosting->fitToContent(text.id);
    EXPECT_DOUBLE_EQ(f.blocks().record(text.id)->height, 0.8 * viewHeight)
        << "0.8 of the view's height";
    EXPECT_DOUBLE_EQ(CodeBlockGeometry::fittedHeight(text, 500), 400);

    EXPECT_EQ(CodeBlockGeometry::lineCount(u"a\nb"), 2);
    // A carriage return with its line feed counts as one break, and the final break opens an empty
    // third line.
    EXPECT_EQ(CodeBlockGeometry::lineCount(u"a\r\nb\n"), 3);
    // Five lines fit in 16.9 * 5 + 36 = 120.5, and this block is 120.9 high. The difference of 0.4
    // is within the tolerance, so no step may be added.
    FloatingCodeBlock near = CodeBlockFixture::blockAt(0, 0, 320, 16.9 * 5 + 36 + 0.4);
    near.code = QStringLiteral("1\n2\n3\n4\n5");
    f.blocks().reload({near});
    CodeBlockFixture::endUndoStep();
    const int steps = f.undo().stepCount();
    f.hosting->fitToContent(near.id);
    CodeBlockFixture::endUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps) << "half a point or less changes nothing";
}

// Fixes the menu's titles and their order for a code block, then triggers Duplicate to show that
// an action reaches the hosting.
TEST(CodeBlockHostingTest, TheMenuReachesEveryOperation)
{
    CodeBlockFixture f;
    const FloatingCodeBlock block = CodeBlockFixture::blockAt(40, 40);
    f.blocks().reload({block});
    std::unique_ptr<QMenu> menu = f.viewOf(block.id)->makeContextMenu();
    QStringList titles;
    // Separators have no title to compare, so they are left out of the list.
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            titles << action->text();
    EXPECT_EQ(titles,
              (QStringList{"Edit Code…", "Copy", "Duplicate", "Bring to Front", "Send to Back",
                           "Language", "Themes", "Caption…", "Outline", "Color", "Insert Footnote…",
                           "Set Reminder…", "Delete Code Block"}));
    for (QAction *action : menu->actions())
        if (action->text() == QStringLiteral("Duplicate"))
            action->trigger();
    EXPECT_EQ(f.blocks().records().size(), 2);
}
