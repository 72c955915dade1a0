/*
 * Checks when the title editor panel opens, when it ends and what it reports, with a real member
 * window and line edit beneath it. The panel learns about the field through two hooks, which a
 * test steers by changing the stored frames. A test attaches first, then begins editing, and
 * signal spies count the commits and the ends.
 */
#include "widgets/stacktitle/StackTitleEditorPanel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A member window with its title field, and an editor panel placed over that field.
struct EditorOverField
{
    QWidget member;
    // The window is the parent and deletes the field, so the raw pointer is good as long as the
    // member is.
    QLineEdit *source = new QLineEdit(QStringLiteral("Plans"), &member);
    std::optional<StackTitleEditorPanel::SourceFrames> frames;
    // Declared last and so destroyed first, while the window, the field and the frames that its
    // hooks refer to still exist.
    std::unique_ptr<StackTitleEditorPanel> panel;

    EditorOverField()
    {
        member.setGeometry(100, 100, 300, 200);
        source->setGeometry(20, 4, 260, 24);
        // Shown before the field's position is mapped, so the global frame is that of the window
        // on screen.
        member.show();
        const QRect field(source->mapToGlobal(QPoint(0, 0)), source->size());
        frames = StackTitleEditorPanel::SourceFrames{field, field};
        StackTitleEditorPanel::Hooks hooks;
        // The hook reads the frames anew on each call, so a test can change or reset them after
        // the panel is built.
        hooks.sourceFrames = [this] { return frames; };
        hooks.isStackWindow = [this](const QWidget &window) { return &window == &member; };
        panel = std::make_unique<StackTitleEditorPanel>(QUuid::createUuid(), std::move(hooks));
    }
    bool attach() { return panel->attach(new QLineEdit(source->text()), member, *source); }
};

} // namespace

TEST(StackTitleEditorPanelTest, AFieldWithoutAUsableFrameIsNotEdited)
{
    // The frames fail in turn by being empty, one point wide and one point high; a good size in
    // one direction does not make up for the other.
    for (const QRect visible : {QRect(), QRect(120, 104, 1, 24), QRect(120, 104, 200, 1)}) {
        EditorOverField editor;
        editor.frames->visible = visible;
        EXPECT_FALSE(editor.attach()) << visible.width() << "x" << visible.height();
        EXPECT_FALSE(editor.panel->isVisible());
    }
}

TEST(StackTitleEditorPanelTest, ItEndsOnceAndOnlyAChangedCommittedTitleIsReported)
{
    EditorOverField editor;
    ASSERT_TRUE(editor.attach());
    QSignalSpy committed(editor.panel.get(), &StackTitleEditorPanel::titleCommitted);
    QSignalSpy ended(editor.panel.get(), &StackTitleEditorPanel::editingEnded);
    editor.panel->beginEditing(std::nullopt, 2, true);
    EXPECT_TRUE(editor.panel->isVisible());
    // The field started as "Plans", so this is a real change and has to be reported.
    editor.panel->editField()->setText(QStringLiteral("Plan"));
    editor.panel->finishEditing(true);
    // The second finish and the hiding of the member are further reasons to end; the counts below
    // must stay at one.
    editor.panel->finishEditing(true);
    editor.member.hide();
    EXPECT_EQ(committed.count(), 1);
    EXPECT_EQ(committed.value(0).value(0).toString(), QStringLiteral("Plan"));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(editor.panel->isVisible());
    // Late calls do nothing.
    editor.panel->beginEditing(std::nullopt, 2, true);
    EXPECT_FALSE(editor.panel->isVisible());

    EditorOverField unchanged;
    ASSERT_TRUE(unchanged.attach());
    QSignalSpy none(unchanged.panel.get(), &StackTitleEditorPanel::titleCommitted);
    unchanged.panel->beginEditing(std::nullopt, 2, true);
    // Commits with the text still "Plans": asking for a commit is not enough without a change.
    unchanged.panel->finishEditing(true);
    EXPECT_EQ(none.count(), 0);
}

TEST(StackTitleEditorPanelTest, AFieldLeavingViewEndsEditingWithCommit)
{
    EditorOverField editor;
    ASSERT_TRUE(editor.attach());
    QSignalSpy committed(editor.panel.get(), &StackTitleEditorPanel::titleCommitted);
    editor.panel->beginEditing(std::nullopt, 2, true);
    editor.panel->editField()->setText(QStringLiteral("Moved"));
    // The hook now answers that there is no frame. Moving the window afterwards gives the panel
    // cause to look again.
    editor.frames.reset();
    editor.member.move(140, 100);
    // Waits with the event loop running, since the panel need not react within the move itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return committed.count() == 1; }));
    EXPECT_FALSE(editor.panel->isVisible());
}
