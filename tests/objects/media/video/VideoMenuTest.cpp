/*
 * Checks the commands a user or an assistive tool can give to a floating video or audio view: the
 * context menu, editing the caption in place, the preview window and the accessible actions. Menus
 * are built anew from the object's state for each request, and what they trigger goes through the
 * hosting layer into the stored records and the undo history. Caption tests also check which
 * endings of an edit are stored and which are dropped.
 */
#include "../../../editor/EditorTestSupport.h"
#include "VideoViewFixture.h"
#include "editor/textview/reach/TextViewObjectCommands.h"
#include "objects/media/video/VideoPlayerWindow.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

namespace {

using VideoMenuTest = VideoViewFixture;

TEST_F(VideoMenuTest, TheMenuFitsTheKindAndTheObjectsState)
{
    FloatingVideo video = clip(false);
    video.isOutlined = true;
    const FloatingVideo audio = clip(true);
    videos().reload({video, audio});

    const auto videoMenu = viewOf(video)->makeContextMenu();
    // A dash stands for a separator, so the grouping is checked along with the order.
    EXPECT_EQ(menuTitles(*videoMenu),
              (QStringList{"Preview", "Open in Default App", "-", "Copy", "Show in Folder", "-",
                           "Caption…", "Outline", "Color", "-", "Insert Footnote…", "Set Reminder…",
                           "-", "Delete Video"}));
    EXPECT_TRUE(menuItem(*videoMenu, "Outline")->isChecked());
    EXPECT_EQ(menuItem(*videoMenu, "Preview")->shortcut(), QKeySequence(Qt::Key_Space));
    // There is no reminder panel to open here.
    EXPECT_FALSE(menuItem(*videoMenu, "Set Reminder…")->isEnabled());

    const auto audioMenu = viewOf(audio)->makeContextMenu();
    // An outline is offered for the picture of a video but not for the bar of an audio object.
    EXPECT_FALSE(menuTitles(*audioMenu).contains("Outline"));
    EXPECT_EQ(menuTitles(*audioMenu).last(), "Delete Audio");

    menuItem(*videoMenu, "Insert Footnote…")->trigger();
    endHostingUndoStep();
    EXPECT_TRUE(stored().footnoteID);
    EXPECT_EQ(undo().undoActionName(), "Insert Footnote");
    // The first menu still shows the state it was built from, so a new one is made to see the
    // changed title.
    EXPECT_TRUE(menuTitles(*viewOf(video)->makeContextMenu()).contains("Remove Footnote"));
    undo().undo();
    EXPECT_FALSE(stored().footnoteID);
    EXPECT_TRUE(footnotes.ids.isEmpty());
}

TEST_F(VideoMenuTest, ARightClickSelectsTheObjectAndItsDeleteRemovesIt)
{
    const FloatingVideo video = clip(false);
    videos().reload({video});
    // Near the middle of the frame, which is 376 wide.
    const QPointF middle = onViewport(video, {188, 109});
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle.toPoint(),
                            textEditOf(*view).viewport()->mapToGlobal(middle.toPoint()));
    // The event goes to the text viewport, not to the view, so the text editor has to find the
    // object under the pointer itself.
    QApplication::sendEvent(textEditOf(*view).viewport(), &event);
    EXPECT_TRUE(viewOf(video)->isSelected());
    QMenu *shown = nullptr;
    // The menu is not returned to the caller, so it is looked for among the visible top-level
    // windows.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(widget); menu && menu->isVisible())
            shown = menu;
    ASSERT_NE(shown, nullptr);
    menuItem(*shown, "Delete Video")->trigger();
    shown->close();
    endHostingUndoStep();
    EXPECT_TRUE(videos().records().isEmpty());
    EXPECT_EQ(undo().undoActionName(), "Delete Video");
}

TEST_F(VideoMenuTest, ACaptionIsEditedInPlaceTrimmedAndOnlyChangesAreSteps)
{
    FloatingVideo video = clip(false);
    video.caption = QStringLiteral("Harbour");
    videos().reload({video});
    FloatingVideoView &made = *viewOf(video);
    EXPECT_TRUE(menuTitles(*made.makeContextMenu()).contains("Edit Caption…"));

    // Unchanged: no step.
    made.beginCaptionEdit();
    // Beginning again while an editor is open must reuse it, as a second one could store its own
    // text over the first.
    made.beginCaptionEdit();
    EXPECT_EQ(made.findChildren<QLineEdit *>().size(), 1);
    QTest::keyClick(made.captionEditor(), Qt::Key_Return);
    endHostingUndoStep();
    // Return with the same text is a commit, yet it must not leave an empty step to undo.
    EXPECT_FALSE(undo().canUndo());

    // Escape keeps the old caption and gives the keyboard back to the text.
    made.beginCaptionEdit();
    made.captionEditor()->setText(QStringLiteral("Elsewhere"));
    QTest::keyClick(made.captionEditor(), Qt::Key_Escape);
    EXPECT_EQ(stored().caption, "Harbour");
    EXPECT_FALSE(made.isEditingCaption());
    EXPECT_TRUE(textEditOf(*view).hasFocus());

    // Nothing but spaces removes it, and the caption band with it.
    const double captioned = made.frame().height();
    made.beginCaptionEdit();
    made.captionEditor()->setText(QStringLiteral("   "));
    QTest::keyClick(made.captionEditor(), Qt::Key_Return);
    endHostingUndoStep();
    EXPECT_EQ(stored().caption, std::nullopt);
    // The frame loses the 26 of the band again.
    EXPECT_EQ(made.frame().height(), captioned - 26);
    EXPECT_TRUE(menuTitles(*made.makeContextMenu()).contains("Caption…"));
    EXPECT_TRUE(undo().canUndo());

    // A caption still being typed when the note's edits are ended is kept.
    made.beginCaptionEdit();
    made.captionEditor()->setText(QStringLiteral("Typed before closing"));
    // No key is pressed here: ending the edits must itself store the open text, unlike Escape,
    // which drops it.
    finishFloatingObjectEdits(*view, true, false);
    EXPECT_EQ(stored().caption, "Typed before closing");
    EXPECT_FALSE(made.isEditingCaption());
}

TEST_F(VideoMenuTest, PreviewShowsThePictureInAWindowOfItsOwn)
{
    const FloatingVideo video = clip(false);
    videos().reload({video});
    FloatingVideoView &made = *viewOf(video);
    // The temporary menu lives until the end of this statement, long enough for the action to run.
    menuItem(*made.makeContextMenu(), "Preview")->trigger();
    EXPECT_TRUE(made.isSelected());
    ASSERT_TRUE(made.isPresentingPlayerWindow());
    // The preview is an ordinary window, and Escape closes it.
    EXPECT_FALSE(made.playerWindow()->isFullScreenWindow());
    QTest::keyClick(made.playerWindow(), Qt::Key_Escape);
    EXPECT_FALSE(made.isPresentingPlayerWindow());

    // A missing file previews nothing.
    const FloatingVideo gone = clip(false, false);
    videos().reload({video, gone});
    // Called directly, so the check does not depend on what the menu offers for a missing file.
    viewOf(gone)->preview();
    EXPECT_FALSE(viewOf(gone)->isPresentingPlayerWindow());
}

TEST_F(VideoMenuTest, AssistiveToolsHearTheNameStatesAndCommands)
{
    FloatingVideo video = clip(false);
    video.filename = QStringLiteral("clip.mov");
    FloatingVideo audio = clip(true);
    // The spaces around the caption must not be read out.
    audio.caption = QStringLiteral("  Beach  ");
    audio.isOutlined = true;
    videos().reload({video, audio});
    FloatingVideoView &picture = *viewOf(video);
    EXPECT_EQ(picture.accessibleRole(), FloatingObjectView::AccessibleRole::button);
    EXPECT_EQ(picture.accessibleLabel(), "Video attachment: clip.mov");
    EXPECT_EQ(picture.accessibleValue(), "");
    EXPECT_EQ(picture.accessibleHelp(), "Opens this media in the default app");
    EXPECT_EQ(viewOf(audio)->accessibleLabel(), "Audio attachment: Beach");
    // A caption of nothing but spaces counts as none, so the label falls back to the file name.
    // The view is the same one after the reload, as its record has kept its ID.
    video.caption = QStringLiteral("   ");
    videos().reload({video, audio});
    EXPECT_EQ(picture.accessibleLabel(), "Video attachment: clip.mov");

    hosting().insertFloatingVideoFootnote(audio.id);
    hosting().select(audio.id);
    // The states are joined in a fixed order, and an object with none gives an empty text, as
    // above.
    EXPECT_EQ(viewOf(audio)->accessibleValue(), "Selected, Outlined, Has footnote");

    QStringList names;
    for (const auto &action : viewOf(audio)->accessibleActions())
        names << action.name;
    EXPECT_EQ(names,
              (QStringList{"Press", "Select", "Open in Default App", "Preview", "Edit Caption",
                           "Toggle Outline", "Copy", "Show in Folder", "Delete Audio"}));
    // Each action finds the object again; one gone does nothing.
    const auto actions = picture.accessibleActions();
    // The actions outlive their view: the record is removed and the deferred deletion carried out
    // before they are triggered. They must neither touch the deleted view nor act on the audio
    // object that is left.
    videos().reload({audio});
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto &action : actions)
        action.trigger();
    EXPECT_EQ(videos().records().size(), 1);
}

} // namespace
