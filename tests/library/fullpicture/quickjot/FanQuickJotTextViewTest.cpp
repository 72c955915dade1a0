/*
 * Checks the text editor inside the box: how it replays queued keys, mirrors the draft, underlines
 * the reminder phrase and treats Backspace, Shift+Return, input methods and undo. Typing in the
 * view changes the draft, and a draft set from outside appears in the view, except while an input
 * method is composing. The fixture's detector knows one phrase and counts its calls, which lets a
 * test tell a search that was skipped from one that found no match.
 */
#include "FanQuickJotFixture.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QInputMethodEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>

class FanQuickJotTextViewTest : public FanQuickJotFixture
{
protected:
    // The underlined range as (start, end); none without an underline.
    std::optional<std::pair<int, int>> underline() const
    {
        // Extra selections are painted over the document without becoming part of it. The box is
        // expected to set one for the phrase, or none.
        const QList<QTextEdit::ExtraSelection> selections = text().extraSelections();
        if (selections.isEmpty())
            return std::nullopt;
        EXPECT_EQ(selections.size(), 1);
        const QTextEdit::ExtraSelection &only = selections.constFirst();
        EXPECT_EQ(only.format.underlineStyle(), QTextCharFormat::SingleUnderline);
        EXPECT_EQ(only.format.underlineColor(), box->boxPalette().accent.toQColor());
        return std::pair{only.cursor.selectionStart(), only.cursor.selectionEnd()};
    }
    // Tells whether an underline got into the document's own formatting, where text typed next to
    // it could take it over and undo would record it. Looks at each fragment of each block, since
    // formats are stored per fragment.
    bool documentHasUnderline() const
    {
        for (QTextBlock block = text().document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().underlineStyle() != QTextCharFormat::NoUnderline)
                    return true;
            }
        }
        return false;
    }
};

TEST_F(FanQuickJotTextViewTest, KeysTypedBeforeTheFocusLandInOrderAndLaterOnesOnTheNextRefresh)
{
    state.queueFanQuickJotKeyEvent(key(Qt::Key_H, "H", Qt::ShiftModifier));
    state.queueFanQuickJotKeyEvent(key(Qt::Key_I, "i"));
    // Built by hand because openBox() also runs the scheduler, which would give the text the
    // keyboard before the waiting state can be checked.
    box = std::make_unique<FanQuickJotBox>(state, note, FanQuickJotServices{scheduler, detector},
                                           &window);
    window.show();
    // Nothing is replayed before the text has the keyboard.
    state.queueFanQuickJotKeyEvent(key(Qt::Key_Exclam, "!"));
    box->refresh();
    EXPECT_EQ(draft(), u"");

    // Runs the scheduled focus step, which gives the text the keyboard and replays the three
    // queued keys in the order they were typed.
    scheduler.runDue();
    EXPECT_EQ(window.focusWidget(), &text());
    EXPECT_EQ(draft(), u"Hi!");
    EXPECT_TRUE(state.fanQuickJotPendingKeyEvents().empty());
    EXPECT_EQ(text().textCursor().position(), 3);

    // Typed while the keyboard was away (the overview's search had it).
    window.setFocus();
    // With the keyboard elsewhere the key stays queued through a refresh. The first refresh after
    // the focus is back appends it, turning "Hi!" into "Hi!?".
    state.queueFanQuickJotKeyEvent(key(Qt::Key_Question, "?"));
    box->refresh();
    EXPECT_EQ(draft(), u"Hi!");
    text().setFocus();
    box->refresh();
    EXPECT_EQ(draft(), u"Hi!?");
}

TEST_F(FanQuickJotTextViewTest, TheFocusStepStartsWithTheCaretAtTheEndOfTheDraft)
{
    // Set before the box exists, so the typed words show where the caret began: at the start they
    // would give " and eggsMilk".
    state.fanQuickJotDraft().setText(QStringLiteral("Milk"));
    openBox();
    EXPECT_EQ(text().toPlainText(), u"Milk");
    QTest::keyClicks(&text(), " and eggs");
    EXPECT_EQ(draft(), u"Milk and eggs");
    // The draft changed from outside shows at once, caret at the end.
    state.fanQuickJotDraft().setText(QStringLiteral("Bread"));
    EXPECT_EQ(text().toPlainText(), u"Bread");
    EXPECT_EQ(text().textCursor().position(), 5);
}

TEST_F(FanQuickJotTextViewTest, BackspaceDeletesAndInAnEmptyBoxClosesTheQuickJot)
{
    openBox();
    int deleteEmpty = 0;
    // Replaces the box's own handler, so a Backspace in the empty text is counted here and the
    // quick jot stays open.
    text().onDeleteEmpty = [&] {
        ++deleteEmpty;
    };
    QTest::keyClicks(&text(), "ab");
    QTest::keyClick(&text(), Qt::Key_Backspace);
    EXPECT_EQ(draft(), u"a");
    // This press removes the last letter and must not count as one in an empty box; only the next
    // press, which finds no text to delete, does.
    QTest::keyClick(&text(), Qt::Key_Backspace);
    EXPECT_EQ(draft(), u"");
    EXPECT_EQ(deleteEmpty, 0);
    QTest::keyClick(&text(), Qt::Key_Backspace);
    EXPECT_EQ(deleteEmpty, 1);
    EXPECT_EQ(draft(), u"");

    // The box's own closure closes the quick jot.
    box.reset();
    // The previous box is destroyed before this one is built, so two never share the state, and
    // the new one has its own handler again in place of the counter.
    openBox();
    QTest::keyClick(&text(), Qt::Key_Backspace);
    EXPECT_EQ(state.fanQuickJotNoteID(), std::nullopt);
}

TEST_F(FanQuickJotTextViewTest, ShiftReturnBreaksTheLineAsAParagraph)
{
    openBox();
    QTest::keyClicks(&text(), "one");
    // Only the draft is checked here: it must hold a plain newline between the two words.
    QTest::keyClick(&text(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&text(), "two");
    EXPECT_EQ(draft(), u"one\ntwo");
}

TEST_F(FanQuickJotTextViewTest, TheLastOccurrenceOfTheReminderPhraseIsUnderlinedOutsideTheText)
{
    openBox();
    state.fanQuickJotDraft().setText(QStringLiteral("Tomorrow at 9: call Ann, TOMORROW AT 9!"));
    // The first phrase covers 0 to 13. The colon, "call Ann," and the spaces take the text up to
    // 25, where the second begins, and 25 + 13 = 38. The detector answers in lower case, so
    // finding the capitals also needs a search that ignores case.
    EXPECT_EQ(underline(), (std::pair{25, 38}));
    EXPECT_FALSE(documentHasUnderline());
    EXPECT_EQ(draft(), u"Tomorrow at 9: call Ann, TOMORROW AT 9!");

    // Typing on moves nothing into the document either.
    QTest::keyClicks(&text(), " ok");
    EXPECT_EQ(underline(), (std::pair{25, 38}));
    EXPECT_FALSE(documentHasUnderline());

    // A phrase gone, a wish without a date, white space only: no underline.
    state.fanQuickJotDraft().setText(QStringLiteral("call Ann"));
    EXPECT_EQ(underline(), std::nullopt);
    // The detector still reports the phrase and a date, but marked as a mere wish, and that alone
    // must keep the underline away.
    detector.intentOnly = true;
    state.fanQuickJotDraft().setText(QStringLiteral("remind me tomorrow at 9"));
    EXPECT_EQ(underline(), std::nullopt);
    detector.intentOnly = false;
    // The calls are counted because the phrase cannot occur in white space: a missing underline
    // would not show whether the detector was asked.
    const int asked = detector.asked;
    state.fanQuickJotDraft().setText(QStringLiteral(" \n\t "));
    EXPECT_EQ(detector.asked, asked);
}

TEST_F(FanQuickJotTextViewTest, LongTextsAndTheSwitchedOffPreferenceAreNotSearched)
{
    openBox();
    // 3987 letters and the 13 of the phrase make exactly 4000 characters, the longest text still
    // searched. One more character gives 4001: the detector is not asked and the old underline
    // goes.
    const QString longText = QString(4000 - 13, u'x') + u"tomorrow at 9";
    state.fanQuickJotDraft().setText(longText);
    EXPECT_EQ(underline(), (std::pair{4000 - 13, 4000}));
    const int asked = detector.asked;
    state.fanQuickJotDraft().setText(longText + u'!');
    EXPECT_EQ(detector.asked, asked);
    EXPECT_EQ(underline(), std::nullopt);

    box->setDetectsReminders(false);
    state.fanQuickJotDraft().setText(QStringLiteral("tomorrow at 9"));
    EXPECT_EQ(underline(), std::nullopt);
    // Switching it on leaves a text already worked out until it changes.
    box->setDetectsReminders(true);
    box->refresh();
    EXPECT_EQ(underline(), std::nullopt);
    // Any change to the text starts a new search; the underline covers the 13 characters of the
    // phrase and not the added space.
    QTest::keyClicks(&text(), " ");
    EXPECT_EQ(underline(), (std::pair{0, 13}));
}

TEST_F(FanQuickJotTextViewTest, AComposingInputMethodKeepsItsTextAndTheUnderline)
{
    openBox();
    state.fanQuickJotDraft().setText(QStringLiteral("tomorrow at 9"));
    ASSERT_TRUE(underline());
    // Preedit text without a commit string puts the editor into composition; "ni" is displayed but
    // is not part of the plain text.
    QInputMethodEvent composing(QStringLiteral("ni"), {});
    QCoreApplication::sendEvent(&text(), &composing);
    // While composing, the view holds on to its own text, as replacing it would pull the document
    // away from under the input method.
    state.fanQuickJotDraft().setText(QStringLiteral("something else"));
    EXPECT_EQ(text().toPlainText(), u"tomorrow at 9");
    EXPECT_TRUE(underline());

    // An empty preedit with a commit string ends the composition. The character lands at the
    // caret, after the phrase, and the view's text then replaces the "something else" set on the
    // draft meanwhile.
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("你"));
    QCoreApplication::sendEvent(&text(), &committed);
    EXPECT_EQ(draft(), u"tomorrow at 9你");
    EXPECT_EQ(underline(), (std::pair{0, 13}));
}

TEST_F(FanQuickJotTextViewTest, TheTextIsPlainAndKeepsItsOwnUndo)
{
    openBox();
    EXPECT_EQ(text().accessibleName(), u"Quick jot text");
    EXPECT_EQ(text().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(text().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QTest::keyClicks(&text(), "abc");
    // Letters typed in a row merge into one undo step, so a single Ctrl+Z takes back all three,
    // and the draft follows.
    QTest::keyClick(&text(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(draft(), u"");
}
