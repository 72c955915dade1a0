/*
 * Runs the preview editor against a store kept in a temporary folder and in-memory services, and
 * checks both directions of its text and its styling. editorWith() builds and shows the editor;
 * afterwards a test changes inputs and calls update() to play a change from outside, or sends key
 * and wheel events to play the user. Text the user types arrives in written through the change
 * handler. Styling is read from the document's character formats, by index into the text.
 */
#include "NoteTextViewDriver.h"
#include "editor/formatting/TextFormats.h"
#include "editor/smartcalc/SmartCalcSwitch.h"
#include "editor/textview/reach/TextViewSmartCalc.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/note/NoteCrypto.h"
#include "model/richtext/TextAttribute.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "windows/defaultnote/DefaultNoteStyledText.h"
#include "windows/defaultnote/PreferencesPreviewEditor.h"
#include "windows/defaultnote/VerticalOnlyPreviewScrollView.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

// Bullet and no-break space, two characters, so the words of a list line start at offset 2.
const QString bullet = QStringLiteral("\u2022\u00A0");

class PreferencesPreviewEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        StoreEnvironment environment;
        environment.dataFolder = dir.filePath(QStringLiteral("Mirvo"));
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        store = std::make_unique<NoteStore>(std::move(environment));
        store->start();
        inputs.textColor = QColor(0x33, 0x33, 0x33);
        inputs.paperColor = QColor(0xff, 0xf5, 0x9d);
        inputs.font = Fonts::system(20);
    }

    // The handler is set after construction and the final update() passes the same inputs again,
    // so the editor has been through one full update when a test starts. A second call replaces
    // the former editor.
    PreferencesPreviewEditor &editorWith(const QString &text)
    {
        inputs.text = text;
        editor = std::make_unique<PreferencesPreviewEditor>(scheduler, *store, defaults, inputs);
        editor->setTextChangeHandler([this](const QString &t) { written << t; });
        editor->widget().resize(300, 400);
        editor->widget().show();
        editor->update(inputs);
        return *editor;
    }
    MirvoTextView &view() const { return *editor->textView(); }
    QTextCharFormat formatAt(qsizetype index) const
    {
        return TextFormats::formatAt(*textEditOf(view()).document(), index);
    }
    bool underlined(qsizetype index) const
    {
        return TextFormats::integer(formatAt(index), TextAttribute::UnderlineStyle).value_or(0) !=
               0;
    }

    // Order matters here. store and editor use members above them by address or reference, and
    // members are destroyed in reverse order, so both go before what they use; keychain has to
    // exist before crypto is built from it.
    QTemporaryDir dir;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    std::unique_ptr<NoteStore> store;
    DefaultNoteEditor::Inputs inputs;
    std::unique_ptr<PreferencesPreviewEditor> editor;
    QStringList written;
};

} // namespace

TEST_F(PreferencesPreviewEditorTest, TypingWritesTheTextBackAndAnOutsideChangeIsNotEchoed)
{
    editorWith(QString());
    textEditOf(view()).setFocus();
    QTest::keyClicks(&textEditOf(view()), QStringLiteral("Hi"));
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(written.last(), "Hi");

    written.clear();
    inputs.text = QStringLiteral("Call Mum");
    editor->update(inputs);
    EXPECT_EQ(noteText(view()), "Call Mum");
    EXPECT_TRUE(written.isEmpty()) << "the editor does not echo a change from outside";
}

TEST_F(PreferencesPreviewEditorTest, StyleChangesApplyOnlyPastTheirThresholds)
{
    editorWith(QStringLiteral("abc"));
    // Only the "b" is set to 12 points, as a marker: it survives as long as no font pass runs over
    // the text.
    QTextCursor run(textEditOf(view()).document());
    run.setPosition(1);
    run.setPosition(2, QTextCursor::KeepAnchor);
    QTextCharFormat smaller;
    TextFormats::setPointSize(smaller, 12);
    run.mergeCharFormat(smaller);
    // From 20 to 20.005 is too small a step to count as a new font, so the 12 stays. The step to
    // 24 counts and overwrites it.
    inputs.font = Fonts::sized(inputs.font, 20.005);
    editor->update(inputs);
    EXPECT_DOUBLE_EQ(TextFormats::pointSize(formatAt(1), 0), 12)
        << "an unchanged font touches nothing";
    inputs.font = Fonts::sized(inputs.font, 24);
    editor->update(inputs);
    EXPECT_DOUBLE_EQ(TextFormats::pointSize(formatAt(1), 0), 24)
        << "a changed one goes over the whole text";

    inputs.textColor = QColor(Qt::red);
    editor->update(inputs);
    EXPECT_EQ(formatAt(2).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(noteText(view()), "abc") << "restyled in place, not replaced";
}

TEST_F(PreferencesPreviewEditorTest, UnderlineInAListLeavesTheMarkersPlain)
{
    inputs.isBulletList = true;
    inputs.defaultUnderline = true;
    // Markers stand at indices 0-1, 5-6 and 8-9, "ab" at 2-3, line breaks at 4 and 7, "c" at 10.
    // Index 7 ends the line that holds a marker and nothing else.
    const QString text = bullet + "ab\n" + bullet + "\n" + bullet + "c";
    editorWith(text);
    EXPECT_FALSE(underlined(0));
    EXPECT_FALSE(underlined(1));
    EXPECT_TRUE(underlined(2));
    EXPECT_TRUE(underlined(3));
    EXPECT_FALSE(underlined(7)) << "a line of the marker alone has none";
    EXPECT_EQ(DefaultNoteStyledText::underlineRanges(QStringLiteral("ab"), false),
              (QList<TextRange>{{0, 2}}));
    EXPECT_TRUE(DefaultNoteStyledText::underlineRanges(QString(), false).isEmpty());

    inputs.isBulletList = false;
    editor->update(inputs);
    EXPECT_TRUE(underlined(0)) << "leaving the list mode rebuilds the text";
}

TEST_F(PreferencesPreviewEditorTest, TheRainbowSkipsWhiteSpaceAndClearingItRecolours)
{
    // White space takes the index of the next letter without using up a colour: "a" gets 0, the
    // blank and "b" both 1. With three colours "b" is therefore green and blue stays unused.
    EXPECT_EQ(DefaultNoteStyledText::rainbowIndices(QStringLiteral("a b"), 3),
              (QList<qsizetype>{0, 1, 1}));
    inputs.rainbowColors = QList<QColor>{Qt::red, Qt::green, Qt::blue};
    editorWith(QStringLiteral("a b"));
    EXPECT_EQ(formatAt(0).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(formatAt(2).foreground().color(), QColor(Qt::green));
    inputs.rainbowColors.reset();
    editor->update(inputs);
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_EQ(formatAt(i).foreground().color(), inputs.textColor) << i;
        EXPECT_FALSE(TextFormats::has(formatAt(i), TextAttribute::Rainbow)) << i;
    }
}

TEST_F(PreferencesPreviewEditorTest, AnEmptyTextTakesAFontChangeOnceThereIsText)
{
    editorWith(QString());
    inputs.font = Fonts::sized(inputs.font, 30);
    editor->update(inputs);
    textEditOf(view()).setFocus();
    QTest::keyClicks(&textEditOf(view()), QStringLiteral("x"));
    // The typed text is handed back as its owner would do; with the old empty text the update
    // would look like a change from outside that clears the note.
    inputs.text = noteText(view());
    editor->update(inputs);
    EXPECT_NEAR(TextFormats::pointSize(formatAt(0), 0), 30, 0.01);
}

TEST_F(PreferencesPreviewEditorTest, ASidewaysSwipeNeitherScrollsNorPassesOn)
{
    // Eighty lines overflow the 400 high view. Without room to scroll, a value of 0 would prove
    // nothing.
    editorWith(QString(QStringLiteral("line\n")).repeated(80));
    auto &scroll = static_cast<VerticalOnlyPreviewScrollView &>(editor->widget());
    QWheelEvent sideways(QPointF(10, 10), scroll.mapToGlobal(QPointF(10, 10)), QPoint(),
                         QPoint(-120, 0), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll.viewport(), &sideways);
    EXPECT_TRUE(sideways.isAccepted());
    EXPECT_EQ(scroll.verticalScrollBar()->value(), 0);
    QWheelEvent diagonal(QPointF(10, 10), scroll.mapToGlobal(QPointF(10, 10)), QPoint(),
                         QPoint(-30, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll.viewport(), &diagonal);
    EXPECT_GT(scroll.verticalScrollBar()->value(), 0);
}

TEST_F(PreferencesPreviewEditorTest, SmartCalcFollowsThePreference)
{
    AppPreferences off = store->preferences();
    off.smartCalcEnabled = false;
    store->setPreferences(off);
    editorWith(QString());
    EXPECT_FALSE(smartCalc(view()).smartCalcController());
    off.smartCalcEnabled = true;
    store->setPreferences(off);
    // The open editor gains the controller without being rebuilt. The check follows update(), so
    // it does not show whether storing the preference alone would bring it.
    editor->update(inputs);
    EXPECT_TRUE(smartCalc(view()).smartCalcController());
}
