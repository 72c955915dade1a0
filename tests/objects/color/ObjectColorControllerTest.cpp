/*
 * Drives FloatingObjectColorController through the callbacks it is given: read supplies the
 * current selection, commit receives a new one with an action name, undoManager lends a history
 * and accent a fallback colour. ColoredObject plays the object view, keeping the selection in a
 * field and registering a change for each commit. The first tests look at the menu and theme
 * choices; the later ones open the popover, emit hexChanged from its picker and check what is left
 * in the history once the session ends. The picker appears some time after customSelected(), so
 * the tests process events before touching it.
 */
#include "TestSupport.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/textview/reach/NewNoteTextView.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "objects/color/ObjectColorController.h"
#include "widgets/color/MirvoColorPicker.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

using Selection = FloatingObjectColorSelection;

// An object view whose colour lives in a record; every commit is one registered change.
struct ColoredObject
{
    ColoredObject()
    {
        host.resize(120, 44);
        host.show();
        controller = new FloatingObjectColorController(
            &host, QStringLiteral("Change Shape Color"),
            {.read = [this] { return selection; },
             .commit =
                 [this](const Selection &chosen, const QString &name) {
                     // exchange() stores the new selection and hands back the one it replaces, so
                     // the undo closure below gets the state from just before this commit.
                     const Selection old = std::exchange(selection, chosen);
                     ++commits;
                     // Both closures hold their selection by value and assign the field directly.
                     // Undo and redo therefore don't pass through commit again, raise the count or
                     // register a further change.
                     undo.registerChange([this, old] { selection = old; },
                                         [this, chosen] { selection = chosen; });
                     undo.setActionName(name);
                 },
             .undoManager = [this] { return &undo; },
             .accent =
                 [] {
                     return Rgb{0.2, 0.4, 0.6};
                 }});
    }

    // Builds a fresh menu on each call, so the check marks reflect the selection at that moment.
    // The menu has no parent, which is why the unique_ptr must delete it.
    QStringList checkedItems()
    {
        std::unique_ptr<QMenu> menu(controller->colorMenu(nullptr));
        QStringList checked;
        for (QAction *item : menu->actions())
            if (item->isChecked())
                checked.append(item->text());
        return checked;
    }

    // A failed ASSERT_TRUE returns from this helper but not from the test that called it, so that
    // test would go on with a null picker.
    void openPopover()
    {
        controller->customSelected();
        ASSERT_TRUE(processEventsUntil([this] { return controller->picker() != nullptr; }));
    }

    QWidget host;
    NoteUndo undo;
    Selection selection{FloatingObjectColorTheme::teal, std::nullopt};
    int commits = 0;
    FloatingObjectColorController *controller;
};

} // namespace

TEST(ObjectColorControllerTest, MenuChecksCustomOrTheTheme)
{
    ColoredObject object;
    std::unique_ptr<QMenu> menu(object.controller->colorMenu(nullptr));
    EXPECT_EQ(menu->title(), QStringLiteral("Color"));
    // Eight colour entries fill indexes 0 to 7, then come the separator at 8 and the custom entry
    // at 9.
    ASSERT_EQ(menu->actions().size(), 10);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Match Note"));
    EXPECT_TRUE(menu->actions()[8]->isSeparator());
    EXPECT_EQ(menu->actions()[9]->text(), QStringLiteral("Custom Color…"));

    EXPECT_EQ(object.checkedItems(), QStringList{QStringLiteral("Teal")});
    // The theme is still teal here, yet a custom colour takes the check mark away from it.
    object.selection.customHex = QStringLiteral("112233");
    EXPECT_EQ(object.checkedItems(), QStringList{QStringLiteral("Custom Color…")});
}

TEST(ObjectColorControllerTest, ChoosingTheCurrentThemeCommitsOnlyToDropACustomColour)
{
    ColoredObject object;
    // Teal is already chosen and there is no custom colour to drop, so nothing is committed; an
    // unknown name is ignored as well.
    object.controller->themeSelected(QStringLiteral("teal"));
    object.controller->themeSelected(QStringLiteral("no such theme"));
    EXPECT_EQ(object.commits, 0);
    EXPECT_FALSE(object.undo.canUndo());

    object.selection.customHex = QStringLiteral("112233");
    // The same theme name now makes a difference, because committing it clears the custom colour.
    object.controller->themeSelected(QStringLiteral("teal"));
    EXPECT_EQ(object.selection, (Selection{FloatingObjectColorTheme::teal, std::nullopt}));

    object.controller->themeSelected(QStringLiteral("rose"));
    EXPECT_EQ(object.undo.undoActionName(), QStringLiteral("Change Shape Color"));
    object.undo.undo();
    EXPECT_EQ(object.selection.theme, FloatingObjectColorTheme::teal);
}

TEST(ObjectColorControllerTest, PopoverSessionIsOneUndoStep)
{
    ColoredObject object;
    object.openPopover();
    MirvoColorPicker *picker = object.controller->picker();
    // Opens on the theme's own colour.
    EXPECT_EQ(picker->hex(),
              FloatingObjectColors::fixedColor(FloatingObjectColorTheme::teal)->hex());
    // While the popover is open the history takes no registrations, so the commits made for single
    // colours change the selection without adding steps.
    EXPECT_FALSE(object.undo.isRegistrationEnabled());
    // The input mixes a leading hash, upper and lower case, and a value of five digits. The last
    // one, 0000aa, ends up stored in capitals.
    for (const QString &hex : {QStringLiteral("#aa0000"), QStringLiteral("00AA00"),
                               QStringLiteral("12345"), QStringLiteral("0000aa")})
        Q_EMIT picker->hexChanged(hex);
    EXPECT_EQ(object.selection.customHex, QStringLiteral("0000AA"));

    // Closing turns registration back on and records one step from the selection at opening to the
    // last colour. Undo thus goes straight back to plain teal, past the colours in between.
    object.controller->popover()->close();
    EXPECT_TRUE(object.undo.isRegistrationEnabled());
    EXPECT_EQ(object.undo.stepCount(), 1);
    EXPECT_EQ(object.undo.undoActionName(), QStringLiteral("Change Shape Color"));
    object.undo.undo();
    EXPECT_EQ(object.selection, (Selection{FloatingObjectColorTheme::teal, std::nullopt}));
    object.undo.redo();
    EXPECT_EQ(object.selection.customHex, QStringLiteral("0000AA"));
}

TEST(ObjectColorControllerTest, PopoverBackAtTheStartLeavesNoStep)
{
    ColoredObject object;
    object.selection = {FloatingObjectColorTheme::followNote, QStringLiteral("445566")};
    object.openPopover();
    Q_EMIT object.controller->picker()->hexChanged(QStringLiteral("AABBCC"));
    // The session ends on the colour it began with, 445566, so there is no difference to record
    // although AABBCC was applied on the way.
    Q_EMIT object.controller->picker()->hexChanged(QStringLiteral("445566"));
    object.controller->popover()->close();
    EXPECT_EQ(object.undo.stepCount(), 0);
    EXPECT_TRUE(object.undo.isRegistrationEnabled());
}

TEST(ObjectColorControllerTest, FollowingTheNoteOpensOnTheAccentAndOnePopoverAtATime)
{
    ColoredObject object;
    // An empty selection offers no custom or fixed theme colour, so the picker falls back on the
    // accent callback.
    object.selection = {};
    object.openPopover();
    QWidget *first = object.controller->popover();
    EXPECT_EQ(object.controller->picker()->hex(), (Rgb{0.2, 0.4, 0.6}).hex());
    object.controller->customSelected();
    // Opening is deferred, so a second popover could only show up once events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(object.controller->popover(), first);
    object.controller->closeSession();
}

TEST(ObjectColorControllerTest, ClosingTheSessionKeepsColoursWithoutAStep)
{
    ColoredObject object;
    object.openPopover();
    Q_EMIT object.controller->picker()->hexChanged(QStringLiteral("AA0000"));
    // Unlike closing the popover, ending the session this way records no step, but it keeps the
    // colour and still turns registration on again.
    object.controller->closeSession();
    EXPECT_EQ(object.controller->popover(), nullptr);
    EXPECT_EQ(object.selection.customHex, QStringLiteral("AA0000"));
    EXPECT_EQ(object.undo.stepCount(), 0);
    EXPECT_TRUE(object.undo.isRegistrationEnabled());
}

TEST(ObjectColorControllerTest, WithoutAHistoryOfItsOwnTheNoteTextsIsHeldWhileChoosing)
{
    const std::unique_ptr<QTextEdit> text = makeNoteTextView();
    // The host sits inside the note's viewport, from where the note's own history can be found. It
    // must be declared after the text view: locals are destroyed in reverse order, so the host is
    // gone before its parent would try to delete it.
    QWidget host(text->viewport());
    auto *controller = new FloatingObjectColorController(
        &host, QStringLiteral("Change Shape Color"),
        {.read = [] { return Selection{}; },
         .commit = [](const Selection &, const QString &) {},
         .accent = [] { return Rgb{0.2, 0.4, 0.6}; }});
    text->show();
    controller->customSelected();
    ASSERT_TRUE(processEventsUntil([controller] { return controller->picker() != nullptr; }));
    EXPECT_FALSE(noteUndo(*asNoteTextView(text.get()))->isRegistrationEnabled());
}
