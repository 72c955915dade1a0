/*
 * Drives text box views through their methods, key events, menus and the mouse, then checks the
 * record they end up with and what they asked of their host. LoneView pairs a view with a fake
 * host whose calls list logs requests as strings such as "size:31". TextBoxFixture is used where
 * the note, the undo stack or mouse input takes part. Several checks read the last logged call, so
 * the order of steps inside a test matters, and the log is cleared where earlier entries would
 * blur the result.
 */
#include "FakeTextBoxHost.h"
#include "TextBoxFixture.h"
#include "objects/text/FloatingTextBoxControlsView.h"
#include "objects/text/FloatingTextBoxEditor.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

// Without an edit the fixture's box is returned as it is. The test for an empty function is needed
// because calling one throws.
FloatingTextBox boxWith(const std::function<void(FloatingTextBox &)> &edit = {})
{
    FloatingTextBox box = TextBoxFixture::boxAt(0, 0);
    if (edit)
        edit(box);
    return box;
}

// Separators become "-", so a comparison covers the grouping of the menu as well as its entries.
QStringList titles(const QMenu &menu)
{
    QStringList list;
    for (const QAction *action : menu.actions())
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

struct LoneView
{
    explicit LoneView(const FloatingTextBox &box) : view(box, &host, scheduler) {}
    // The scheduler and host are declared before the view because members are built in this order
    // and the view's constructor is given both. Destruction runs the other way, so the view goes
    // first.
    ManualScheduler scheduler;
    FakeTextBoxHost host;
    FloatingTextBoxView view;
};

} // namespace

TEST(TextBoxViewTest, ItsOwnSizeShowsFromTheStartAndTheKeysStepIt)
{
    LoneView lone(boxWith([](FloatingTextBox &b) { b.fontSize = 30; }));
    FloatingTextBoxView &view = lone.view;
    // The base font's 14 must not replace the 30 the box has of its own.
    view.setBaseFont(Fonts::system(14));
    EXPECT_EQ(view.effectiveFont().pixelSize(), 30);
    EXPECT_EQ(view.editor().document()->defaultFont().pixelSize(), 30);
    view.adjustFontSize(1);
    EXPECT_EQ(view.record().fontSize, 31);
    EXPECT_EQ(lone.host.calls.last(), QStringLiteral("size:31"));

    view.setFontSize(48);
    // Drops what setFontSize() logged, so that an empty list after the key press speaks for the
    // key alone.
    lone.host.calls.clear();
    // Shift is set as well because many keyboards need it to type a plus; the shortcut has to put
    // up with it.
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, "+");
    QCoreApplication::sendEvent(&view.editor(), &plus);
    EXPECT_TRUE(lone.host.calls.isEmpty()) << "48 is the largest";
    QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::ControlModifier, "-");
    QCoreApplication::sendEvent(&view.editor(), &minus);
    EXPECT_EQ(view.record().fontSize, 47);
    QKeyEvent withAlt(QEvent::KeyPress, Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier, "=");
    // Asks the static function directly, so no event is delivered and no size changes.
    EXPECT_FALSE(FloatingTextBoxEditor::fontSizeStep(withAlt)) << "Ctrl+Alt+= is not the box's";

    LoneView plain(boxWith());
    plain.view.setBaseFont(Fonts::system(14));
    // This box has no size of its own, so the step starts from the base font: 14 - 1 = 13, which
    // then becomes the box's own size. Setting nullopt gives that size up again.
    plain.view.adjustFontSize(-1);
    EXPECT_EQ(plain.view.record().fontSize, 13);
    plain.view.setFontSize(std::nullopt);
    EXPECT_FALSE(plain.view.record().fontSize);
    EXPECT_EQ(plain.host.calls.last(), QStringLiteral("size:<none>"));
}

TEST(TextBoxViewTest, TitleAndCaptionEditorsCommitTrimmedValues)
{
    LoneView lone(boxWith([](FloatingTextBox &b) { b.title = QStringLiteral("Old"); }));
    FloatingTextBoxView &view = lone.view;
    view.enterEditingMode();
    view.beginTitleEditing();
    EXPECT_FALSE(view.isEditingMode()) << "title and text editing exclude each other";
    view.titleEditor().setText(QStringLiteral("   "));
    view.endTitleEditing(true);
    EXPECT_EQ(lone.host.calls.last(), QStringLiteral("title:<none>"));

    view.beginTitleEditing();
    view.titleEditor().setText(QStringLiteral("Changed"));
    // Escape ends the editing without a commit. The log has not been cleared since the start, so
    // the check below would find "title:Changed" at any place in it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&view.titleEditor(), &escape);
    EXPECT_FALSE(view.isEditingTitle());
    // isVisibleTo() tells whether the field would show if the view did. isVisible() is false for
    // any child of a view that is not on screen, so it would prove nothing.
    EXPECT_FALSE(view.titleEditor().isVisibleTo(&view));
    EXPECT_FALSE(lone.host.calls.contains(QStringLiteral("title:Changed")));

    lone.host.calls.clear();
    view.beginCaptionEditing();
    view.endCaptionEditing(true);
    EXPECT_EQ(lone.host.calls, (QStringList{"wrap", "wrap"})) << "unchanged: only the wrap";
    view.beginCaptionEditing();
    // The spaces and the line break at the ends are trimmed off. The caption must also be the last
    // call, after any wrap that the editing asks for.
    view.captionEditor()->setText(QStringLiteral("  A caption \n"));
    view.endCaptionEditing(true);
    EXPECT_EQ(lone.host.calls.last(), QStringLiteral("caption:A caption"));
}

TEST(TextBoxViewTest, TheMenusFollowTheBox)
{
    LoneView front(boxWith([](FloatingTextBox &b) {
        b.title = QString();
        b.fontSize = 20;
        b.footnoteID = QUuid::createUuid();
    }));
    const auto menu = front.view.makeContextMenu({10, 10});
    EXPECT_EQ(titles(*menu),
              (QStringList{"Copy", "-", "Add Title", "Caption…", "Appearance", "Text Size", "Color",
                           "-", "Remove Footnote", "Set Reminder…", "-", "Delete Text Box"}));
    // The box was not selected, so making the menu selects it first. The second box below is
    // selected beforehand and its log stays empty.
    EXPECT_EQ(front.host.calls.first(), QStringLiteral("select"));
    // Separators count as actions, so Text Size is at index 5: Copy 0, separator 1, Add Title 2,
    // Caption… 3, Appearance 4.
    const QMenu *size = menu->actions().at(5)->menu();
    ASSERT_TRUE(size);
    EXPECT_EQ(size->actions().size(), 2) << "the slider and Reset Text Size";
    EXPECT_EQ(size->actions().at(1)->text(), QStringLiteral("Reset Text Size"));

    // A box behind the text gets a shorter menu, with Bring to Front at the top and no entries for
    // title, caption or looks.
    LoneView behind(boxWith([](FloatingTextBox &b) {
        b.isBehindText = true;
        b.hasBorder = true;
    }));
    behind.view.setSelected(true);
    EXPECT_EQ(
        titles(*behind.view.makeContextMenu({10, 10})),
        (QStringList{"Bring to Front", "-", "Copy", "-", "Set Reminder…", "-", "Delete Text Box"}));
    EXPECT_TRUE(behind.host.calls.isEmpty()) << "no selection asked for";
    EXPECT_EQ(behind.view.accessibleValue(), QStringLiteral("Selected, Behind text, Has border"));
}

TEST(TextBoxViewTest, AccessibilityNamesTheBoxAndOffersNineActions)
{
    // Text made of white space alone counts as no text, so the label falls back to the general
    // name.
    LoneView blank(boxWith([](FloatingTextBox &b) { b.text = QStringLiteral("  \n"); }));
    EXPECT_EQ(blank.view.accessibleLabel(), QStringLiteral("Text box: Text box"));
    LoneView named(boxWith([](FloatingTextBox &b) {
        b.title = QStringLiteral("  Plan \n");
        b.caption = QStringLiteral("\n Week 1 ");
    }));
    EXPECT_EQ(named.view.accessibleLabel(), QStringLiteral("Text box: Plan, Week 1"));
    LoneView untitled(boxWith([](FloatingTextBox &b) {
        // With no title the label comes from the text, with runs of white space made into single
        // spaces. "first line " has 11 characters, and 48 of the 70 x's follow, which makes 59;
        // the ellipsis is the 60th.
        b.text = QStringLiteral(" first\n\n line ") + QString(70, QLatin1Char('x'));
    }));
    EXPECT_EQ(untitled.view.accessibleLabel(),
              QStringLiteral("Text box: first line ") + QString(48, QLatin1Char('x')) +
                  QStringLiteral("…"));
    const auto actions = named.view.accessibleActions();
    QStringList names;
    for (const auto &action : actions)
        names << action.name;
    EXPECT_EQ(names, (QStringList{"Edit Text", "Edit Title", "Edit Caption", "Send to Back",
                                  "Hide Background", "Toggle Linked Objects", "Copy", "Duplicate",
                                  "Delete Text Box"}));
    // The indexes rely on the order checked above: 7 is Duplicate and 0 is Edit Text.
    actions.at(7).trigger();
    EXPECT_EQ(named.host.calls.last(), QStringLiteral("duplicate"));
    actions.at(0).trigger();
    EXPECT_TRUE(named.view.isEditingMode());
}

TEST(TextBoxViewTest, LinksShowAsAnchorsAndComeBackFromTheText)
{
    LoneView lone(boxWith([](FloatingTextBox &b) {
        b.text = QStringLiteral("see https://a.example now");
        // The link starts at 4, after "see ", and is 17 characters long, the length of the
        // address.
        b.hyperlinks = QList<TextHyperlink>{{4, 17, QStringLiteral("https://a.example")}};
    }));
    EXPECT_EQ(lone.view.editor().hyperlinks(), lone.view.record().hyperlinks);
    lone.view.enterEditingMode();
    // Typing before the link has to move it: three characters are inserted, so the start goes from
    // 4 to 7 while the length stays 17.
    lone.view.editor().moveCursor(QTextCursor::Start);
    lone.view.editor().insertPlainText(QStringLiteral(">> "));
    EXPECT_EQ(lone.view.record().text, QStringLiteral(">> see https://a.example now"));
    EXPECT_EQ(lone.view.record().hyperlinks,
              (QList<TextHyperlink>{{7, 17, QStringLiteral("https://a.example")}}));
    EXPECT_EQ(lone.host.calls.last(), QStringLiteral("text:>> see https://a.example now:1"));
}

TEST(TextBoxViewTest, TypingIsOneMergedStepPerEditingSession)
{
    TextBoxFixture f;
    const FloatingTextBox box = TextBoxFixture::boxAt(40, 40);
    f.add({box});
    FloatingTextBoxView &view = *f.viewOf(box.id);
    view.enterEditingMode();
    for (const QString &part : {QStringLiteral("He"), QStringLiteral("ll"), QStringLiteral("o")}) {
        view.editor().insertPlainText(part);
        // Ending the undo step after each part makes three separate steps, which must merge
        // because they belong to one editing session.
        f.endUndoStep();
    }
    EXPECT_EQ(f.record().text, QStringLiteral("Hello"));
    // The note is up to date although editing is still going on. value(0) gives a default box if
    // the list is empty, so a failure shows as a mismatch and not as a crash.
    EXPECT_EQ(f.note.floatingTextBoxes.value(0).text, QStringLiteral("Hello"));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Typing"));
    // A command of another kind comes after the typing. It must stay a step of its own, so that
    // the first undo leaves "Hello" alone.
    f.hosting->toggleBackground(view);
    f.endUndoStep();
    f.undo().undo();
    EXPECT_EQ(f.record().text, QStringLiteral("Hello")) << "the box command alone";
    f.undo().undo();
    EXPECT_EQ(f.record().text, QString()) << "then all the typing at once";
    EXPECT_EQ(view.editor().plainText(), QString());
}

TEST(TextBoxViewTest, TheControlsCopyOnlyWhenReleasedOverTheButton)
{
    TextBoxFixture f;
    FloatingTextBox box = TextBoxFixture::boxAt(40, 40);
    box.text = QStringLiteral("copied");
    f.add({box});
    FloatingTextBoxControlsView &controls = f.viewOf(box.id)->controls();
    // The fixture's mouse calls are given viewport positions, so the point (9, 9) on the copy
    // button is converted from the controls' own coordinates.
    const QPointF copy = controls.mapTo(f.viewport(), QPointF(9, 9));
    // Text left on the clipboard by an earlier test could otherwise pass for a copy made here.
    QGuiApplication::clipboard()->clear();
    f.press(copy);
    // Sliding 30 to the right before letting go cancels the copy. The same press released in place
    // then does copy, which shows that the point was on the button.
    f.moveTo(copy + QPointF(30, 0));
    f.release(copy + QPointF(30, 0));
    EXPECT_NE(QGuiApplication::clipboard()->text(), QStringLiteral("copied"));
    f.press(copy);
    f.release(copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("copied"));
}

TEST(TextBoxViewTest, TheEditorTitleFieldAndControlsFadeWithTheNoteText)
{
    LoneView lone(boxWith([](FloatingTextBox &box) { box.title = QStringLiteral("Plan"); }));
    const QList<QWidget *> parts{&lone.view.editor(), &lone.view.titleEditor(),
                                 &lone.view.controls()};
    lone.host.textOpacity = 0.5;
    // grab() paints the view without putting it on screen. The host's opacity was changed without
    // telling the view, so this pass is what brings the parts up to date.
    lone.view.grab();
    for (const QWidget *part : parts)
        EXPECT_EQ(WidgetOpacity::of(*part), 0.5) << part->metaObject()->className();

    // Going back to 1 shows that the parts follow the host in both directions and do not stay
    // faded.
    lone.host.textOpacity = 1;
    lone.view.grab();
    for (const QWidget *part : parts)
        EXPECT_EQ(WidgetOpacity::of(*part), 1) << part->metaObject()->className();
}
