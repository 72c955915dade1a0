/*
 * Checks which undo a key press in the context panel reaches: the note's when a button has the
 * focus, the field's own when a text field has it. The setup gives the panel an undo manager and a
 * beep counter through its two callbacks, and a single number stands for the note's content.
 */
#include "editor/bridge/NoteUndo.h"
#include "windows/panels/ContextMenuPanel.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

namespace {

struct ContextPanelSetup
{
    QWidget note;
    // The note is the panel's parent and deletes it together with the button and the field.
    ContextMenuPanel *panel = new ContextMenuPanel(&note);
    QPushButton *button = new QPushButton(QStringLiteral("Float on Top"), panel);
    QLineEdit *field = new QLineEdit(panel);
    NoteUndo undo;
    int value = 0;
    int beeps = 0;

    ContextPanelSetup()
    {
        auto *layout = new QVBoxLayout(panel);
        layout->addWidget(button);
        layout->addWidget(field);
        // The callbacks hold this setup's address, so it must not be copied or moved.
        panel->undoManagerProvider = [this] { return &undo; };
        panel->beep = [this] { ++beeps; };
        panel->show();
    }
    void noteStep()
    {
        value = 1;
        // The first function undoes the step and the second redoes it: value goes to 0, then back
        // to 1.
        undo.registerChange([this] { value = 0; }, [this] { value = 1; });
    }
};

} // namespace

TEST(ContextMenuPanelTest, CtrlZOnAButtonUndoesTheNoteAndBeepsWhenNothingIsLeft)
{
    ContextPanelSetup setup;
    setup.noteStep();
    setup.button->setFocus();

    QTest::keyClick(setup.button, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(setup.value, 0);
    EXPECT_EQ(setup.beeps, 0);

    QTest::keyClick(setup.button, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(setup.value, 1);

    // The single step has been redone already, so this press only beeps.
    QTest::keyClick(setup.button, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(setup.beeps, 1) << "nothing to redo";
    EXPECT_EQ(setup.value, 1);
}

TEST(ContextMenuPanelTest, FieldsAndOtherModifiersKeepTheirOwnHandling)
{
    ContextPanelSetup setup;
    setup.noteStep();

    setup.field->setFocus();
    QTest::keyClicks(setup.field, QStringLiteral("ab"));
    // The line edit has typing of its own to undo and takes the key itself.
    QTest::keyClick(setup.field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(setup.value, 1) << "the field's typing is undone, not the note";

    setup.button->setFocus();
    // With Alt added the shortcut is no longer undo.
    QTest::keyClick(setup.button, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(setup.value, 1);

    // Without a provider the key neither undoes nor beeps; the zero below covers all three
    // presses.
    setup.panel->undoManagerProvider = {};
    QTest::keyClick(setup.button, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(setup.value, 1);
    EXPECT_EQ(setup.beeps, 0);
}
