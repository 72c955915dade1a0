/*
 * Checks when an edit is handed back for saving and when it is not. Typing marks the content as
 * changed, takes a lease in EditorPersistenceSafety and waits for a pause of 0.15 seconds; the
 * delivery then carries the text with its rich form, and the lease ends. Commands skip the wait,
 * while loads, echoes and the first styling must deliver nothing. The pause runs on the fixture's
 * scheduler, which the tests advance by hand, so the order of typing, advancing and checking
 * matters. Other tests cover the caret, colours, font sizes, focus and scrollers.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/WritingTools.h"
#include "editor/bridge/RichTextEditorCoordinator.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TintedKnobScroller.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"

#include <gtest/gtest.h>

TEST(EditorPersistenceTest, TenQuickKeystrokesAreOneUpdateAfterTheDebounce)
{
    EditorFixture f;
    EXPECT_TRUE(f.deliveries.isEmpty()) << "the first load is not an edit";
    const double start = f.seconds();
    // Steps of 0.01 seconds are shorter than the typing pause, so every keystroke restarts the
    // wait and none is delivered inside the loop.
    for (const QChar c : QStringLiteral("abcdefghij")) {
        QTest::keyClicks(f.view(), QString(c));
        f.scheduler.advanceSeconds(0.01);
    }
    EXPECT_TRUE(f.safety.hasLease(f.value.noteID));
    // One lease serves all ten keystrokes: the disabling callback ran once, and the enabling one
    // runs once after the delivery.
    EXPECT_EQ(f.disabled, 1);
    EXPECT_NE(f.view()->lastSyncedContentStamp(), f.view()->contentChangeStamp());
    f.scheduler.advanceSeconds(1);
    ASSERT_EQ(f.deliveries.size(), 1);
    EXPECT_EQ(f.deliveries[0].text, QStringLiteral("abcdefghij"));
    // The tenth key falls at 0.09, as the clock moves after each key, and the pause adds 0.15:
    // delivery at 0.24, which is 0.1 + 0.15 - 0.01.
    EXPECT_NEAR(f.deliveries[0].at - start, 0.1 + 0.15 - 0.01, 1e-9);
    EXPECT_FALSE(f.deliveries[0].richTextData);
    const auto stored =
        StoredRichText::attributedTextFromStoredRichText(f.deliveries[0].richTextDataV2, {});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text(), QStringLiteral("abcdefghij"));
    EXPECT_FALSE(f.safety.hasLease(f.value.noteID));
    EXPECT_EQ(f.enabled, 1);
    EXPECT_EQ(f.view()->lastSyncedContentStamp(), f.view()->contentChangeStamp());
}

TEST(EditorPersistenceTest, AnEchoOfTheEditReloadsNothing)
{
    EditorFixture f(QStringLiteral("hello world"));
    QTest::keyClick(f.view(), Qt::Key_End);
    QTest::keyClicks(f.view(), QStringLiteral("!"));
    f.scheduler.advanceSeconds(0.2);
    ASSERT_EQ(f.deliveries.size(), 1);
    // Set after the delivery, so that a reload caused by the echo would show in the selection, the
    // stamp or the undo history.
    f.view()->setSelectedRange(TextRange{2, 3});
    const qint64 stamp = f.view()->contentChangeStamp();
    f.echo();
    EXPECT_EQ(f.view()->selectedRange(), (TextRange{2, 3}));
    EXPECT_EQ(f.view()->contentChangeStamp(), stamp);
    EXPECT_TRUE(noteHistory(*f.view()).canUndo()) << "a reload would have cleared the history";
    f.scheduler.advanceSeconds(1);
    EXPECT_EQ(f.deliveries.size(), 1);
}

TEST(EditorPersistenceTest, AChangeFromOutsideReloadsAndKeepsTheCaretInRange)
{
    EditorFixture f(QStringLiteral("a fairly long line of text"));
    f.view()->setSelectedRange(TextRange{20, 0});
    AttributedText replacement(QStringLiteral("short"));
    f.value.text = replacement.text();
    f.value.richTextDataV2 = StoredRichText::richTextDataV2(replacement);
    f.host->update(f.value);
    EXPECT_EQ(f.view()->string(), QStringLiteral("short"));
    // The caret stood at 20; the new text has 5 characters, so it is brought back to 5.
    EXPECT_EQ(f.view()->selectedRange(), (TextRange{5, 0}));
    f.scheduler.advanceSeconds(1);
    EXPECT_TRUE(f.deliveries.isEmpty());
}

TEST(EditorPersistenceTest, ClosingRightAfterAKeystrokeStillSaves)
{
    EditorFixture f;
    QTest::keyClicks(f.view(), QStringLiteral("x"));
    // Still inside the pause, so the save is waiting when the view is deleted.
    f.scheduler.advanceSeconds(0.05);
    // The window goes with its editor.
    delete f.host->scrollView();
    EXPECT_TRUE(f.deliveries.isEmpty()) << "no callback runs while the editor is taken down";
    // The editor that was taken down leaves its last save with the scheduler, so it arrives on the
    // next turn; the advance further down shows that the typing pause does not deliver it again.
    f.scheduler.runDue();
    ASSERT_EQ(f.deliveries.size(), 1);
    EXPECT_EQ(f.deliveries[0].text, QStringLiteral("x"));
    EXPECT_FALSE(f.safety.hasLease(f.value.noteID));
    f.scheduler.advanceSeconds(1);
    EXPECT_EQ(f.deliveries.size(), 1);
}

TEST(EditorPersistenceTest, CommandsPersistAtOnce)
{
    EditorFixture f(QStringLiteral("plain"));
    f.view()->setSelectedRange(TextRange{0, 5});
    QTest::keyClick(f.view(), Qt::Key_B, Qt::ControlModifier);
    // No time has passed: a command is delivered before the key press returns, and its lease is
    // already gone.
    ASSERT_EQ(f.deliveries.size(), 1);
    EXPECT_FALSE(f.safety.hasLease(f.value.noteID));
    const auto stored =
        StoredRichText::attributedTextFromStoredRichText(f.deliveries[0].richTextDataV2, {});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->attributesAt(0).get<qint64>(TextAttribute::FontWeight), qint64(QFont::Bold));
    f.scheduler.advanceSeconds(1);
    EXPECT_EQ(f.deliveries.size(), 1) << "the command cancelled the typing persistence";
}

// The store counts the typing pause as part of its own save delay; a command waited for nothing.
TEST(EditorPersistenceTest, OnlyTypingTellsTheStoreItWaitedForAPause)
{
    QList<double> pauses;
    EditorFixture f(QStringLiteral("plain"), [&pauses](RichTextEditor &value) {
        value.onChanges = [&pauses](const RichTextEditor::Changes &changes) {
            pauses.append(changes.typingPauseSeconds);
        };
    });
    f.caret(5);
    f.type(QStringLiteral(" text"));
    f.scheduler.advanceSeconds(RichTextEditor::Coordinator::typingDelay);
    f.view()->setSelectedRange(TextRange{0, 5});
    QTest::keyClick(f.view(), Qt::Key_B, Qt::ControlModifier);
    // The typing reports the delay it waited out and the command 0, in the order they were
    // delivered.
    EXPECT_EQ(pauses, (QList<double>{RichTextEditor::Coordinator::typingDelay, 0}));
}

TEST(EditorPersistenceTest, LeaseIsHeldPerEditorAndNote)
{
    const QUuid note = QUuid::createUuid();
    const QUuid other = QUuid::createUuid();
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    int toggles = 0;
    // Both callbacks raise the same counter, so it reads 1 once the first lease is taken and 2
    // once the last is released.
    EditorPersistenceSafety counted([&toggles] { ++toggles; }, [&toggles] { ++toggles; });
    counted.acquire(note, first);
    counted.acquire(note, second);
    counted.acquire(other, first);
    // A repeat of the first lease adds nothing: a lease is held once per editor and note, so one
    // release ends it. Releasing twice has no further effect either.
    counted.acquire(note, first);
    EXPECT_EQ(toggles, 1);
    counted.release(note, first);
    EXPECT_TRUE(counted.hasLease(note));
    counted.release(note, second);
    counted.release(note, second);
    EXPECT_FALSE(counted.hasLease(note));
    EXPECT_EQ(toggles, 1);
    counted.release(other, first);
    EXPECT_EQ(toggles, 2);
    EXPECT_TRUE(counted.isEmpty());
}

TEST(EditorPersistenceTest, OwnSchemeLinksNeverLeaveTheProgram)
{
    EditorFixture f;
    QList<QUrl> activated;
    RichTextEditor::Coordinator &coordinator = *f.host->coordinator();
    // True means the click has been dealt with; false leaves the address to the caller.
    EXPECT_TRUE(coordinator.routeEditorLinkClick(QStringLiteral("mirvo://note/1")))
        << "handled without a callback";
    f.value.onLinkActivated = [&activated](const QUrl &url) {
        activated.append(url);
    };
    coordinator.setParent(f.value);
    EXPECT_TRUE(coordinator.routeEditorLinkClick(QStringLiteral("mirvo://note/1")));
    // The scheme has to match as written, so capitals are not taken, and neither is a web address
    // or text that is no address.
    EXPECT_FALSE(coordinator.routeEditorLinkClick(QStringLiteral("MIRVO://note/1")));
    EXPECT_FALSE(coordinator.routeEditorLinkClick(QStringLiteral("https://example.com")));
    EXPECT_FALSE(coordinator.routeEditorLinkClick(QStringLiteral("just words")));
    EXPECT_EQ(activated, QList<QUrl>{QUrl(QStringLiteral("mirvo://note/1"))});
}

TEST(EditorPersistenceTest, EmptyingTheNoteDeliversEmptyTextWithoutRichText)
{
    EditorFixture f(QStringLiteral("a"));
    f.caret(1);
    f.key(Qt::Key_Backspace);
    f.scheduler.advanceSeconds(0.2);
    ASSERT_EQ(f.deliveries.size(), 1);
    EXPECT_EQ(f.deliveries[0].text, QString());
    EXPECT_FALSE(f.deliveries[0].richTextData);
    EXPECT_FALSE(f.deliveries[0].richTextDataV2);
    EXPECT_FALSE(f.safety.hasLease(f.value.noteID));
}

TEST(EditorPersistenceTest, TypingUndoneWithinTheDebounceDeliversNothing)
{
    EditorFixture f(QStringLiteral("same"));
    f.caret(4);
    f.type(QStringLiteral("!"));
    f.scheduler.advanceSeconds(0.2);
    ASSERT_EQ(f.deliveries.size(), 1);
    // Without a list, the next snapshot would bring the record its first one and so count as a
    // change, even with the text back as it was.
    f.value.headingRuns = QList<HeadingRun>();
    f.echo();
    // Closes the step that typed "!", so the undo below takes back the "?" alone.
    endUndoStep();

    f.caret(0);
    f.type(QStringLiteral("?"));
    f.key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(f.text(), QStringLiteral("same!"));
    f.scheduler.advanceSeconds(1);
    EXPECT_EQ(f.deliveries.size(), 1);
    EXPECT_FALSE(f.safety.hasLease(f.value.noteID));
    // Skipping the delivery does not mark the content as synced, so the stamps still differ.
    EXPECT_NE(f.view()->lastSyncedContentStamp(), f.view()->contentChangeStamp());
}

TEST(EditorPersistenceTest, ANewNoteFontSizeRescalesTheTextAndPersistsIt)
{
    struct Case
    {
        const char *name;
        double newSize;
        bool dormant;
        bool rescaled;
        bool persisted;
    };
    // From a size of 18, a difference of 0.005 is too small to count. Two points rescale the text
    // in both other cases, but a dormant note keeps the change to its view.
    const QList<Case> cases{
        {"a tiny change does nothing", 18.005, false, false, false},
        {"two points more", 20, false, true, true},
        {"a note that only shows is not written", 20, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f(QStringLiteral("sized text"));
        // Sent in an update of its own, so the new size meets an editor that is already dormant.
        f.value.isDormant = c.dormant;
        f.host->update(f.value);
        f.value.fontSize = c.newSize;
        f.host->update(f.value);
        // Plain text has no size of its own and follows the document's font.
        const double own = f.formatAt(3).fontPointSize();
        const double size = own > 0 ? own : f.view()->baseFont().pointSizeF();
        EXPECT_EQ(size, c.rescaled ? 20 : 18);
        EXPECT_TRUE(f.deliveries.isEmpty());
        f.scheduler.advanceSeconds(0.15);
        EXPECT_EQ(f.deliveries.size(), c.persisted ? 1 : 0);
    }
}

TEST(EditorPersistenceTest, TheNoteTextOffersNoWritingAids)
{
    EditorFixture f;
    EXPECT_TRUE(WritingTools::isDisabled(*f.view()));
}

TEST(EditorPersistenceTest, LoadingPutsTheCaretWhereTypingContinues)
{
    struct Case
    {
        const char *name;
        QString text;
        bool checklist;
        bool bullets;
        bool arrivesAfterAnEmptyNote;
        qsizetype caret;
    };
    const QString nbsp(QChar(0x00A0));
    // Marker, no-break space, "milk", newline, marker, no-break space: 9 characters, which is
    // where the caret is expected.
    const QString item = QChar(0x25EF) + nbsp + u"milk\n" + QChar(0x25EF) + nbsp;
    const QList<Case> cases{
        {"at the end on the first load", QStringLiteral("some text"), false, false, false, 9},
        {"at the end of a list note on its first load", item, true, false, false, 9},
        {"after the first marker of a new checklist note", QChar(0x25EF) + nbsp + u"\n", true,
         false, true, 2},
        {"after the first bullet of a new bullet note", QChar(0x2022) + nbsp + u"\n", false, true,
         true, 2},
        {"unmoved when the row does not match the mode", QChar(0x2022) + nbsp + u"\n", true, false,
         true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto modes = [&c](RichTextEditor &value) {
            value.isChecklist = c.checklist;
            value.isBulletList = c.bullets;
        };
        // New notes begin empty and receive their first row through an update, with the caret at
        // 0. It moves to 2, behind the marker and its space, when the row's marker fits the mode,
        // and stays at 0 when a bullet arrives in a checklist.
        EditorFixture f(c.arrivesAfterAnEmptyNote ? QString() : c.text, modes);
        if (c.arrivesAfterAnEmptyNote) {
            f.value.text = c.text;
            f.host->update(f.value);
        }
        EXPECT_EQ(f.text(), c.text);
        EXPECT_EQ(f.view()->selectedRange(), (TextRange{c.caret, 0}));
    }
}

TEST(EditorPersistenceTest, UnreadableStoredRichTextShowsThePlainText)
{
    EditorFixture f;
    f.value.text = QStringLiteral("plain words");
    // Bytes that cannot be read fall back to the plain text, and nothing is delivered, so opening
    // the note does not overwrite what was stored.
    f.value.richTextDataV2 = QByteArrayLiteral("rtfd\x01 broken");
    f.host->update(f.value);
    EXPECT_EQ(f.text(), QStringLiteral("plain words"));
    f.scheduler.advanceSeconds(1);
    EXPECT_TRUE(f.deliveries.isEmpty()) << "showing is not editing";
}

TEST(EditorPersistenceTest, ADormantNoteIsNotReloaded)
{
    EditorFixture f(QStringLiteral("as loaded"));
    f.value.isDormant = true;
    f.value.text = QStringLiteral("changed elsewhere");
    f.host->update(f.value);
    EXPECT_EQ(f.text(), QStringLiteral("as loaded"));
}

TEST(EditorPersistenceTest, TheSnapshotListsOnlyHeadingsAndFontRunsThatRead)
{
    AttributedText body;
    TextAttributes heading;
    heading.set(TextAttribute::HeadingLevel, qint64(1));
    TextAttributes tooDeep;
    // Level 4 is outside what the snapshot lists, while the level 1 run is kept.
    tooDeep.set(TextAttribute::HeadingLevel, qint64(4));
    TextAttributes badFont;
    // A font choice that cannot be parsed is left out rather than reported as a run.
    badFont.set(TextAttribute::FontChoice, QStringLiteral("not json"));
    body.append(u"Title", heading);
    body.append(u" body", tooDeep);
    body.append(u" text", badFont);
    std::optional<QList<HeadingRun>> headings;
    std::optional<QList<FontRun>> fonts;
    EditorFixture f(body.text(), [&](RichTextEditor &value) {
        value.richTextDataV2 = StoredRichText::richTextDataV2(body);
        value.onHeadingRunsChange = [&headings](const QList<HeadingRun> &runs) {
            headings = runs;
        };
        value.onFontRunsChange = [&fonts](const QList<FontRun> &runs) {
            fonts = runs;
        };
    });
    f.caret(body.length());
    // The runs are reported with a save, so an edit is needed to get them; it goes at the end to
    // leave the heading's range at 0 to 5.
    f.type(QStringLiteral("!"));
    f.scheduler.advanceSeconds(0.2);
    ASSERT_EQ(f.deliveries.size(), 1);
    ASSERT_TRUE(headings) << "a record without heading runs gets its first list";
    ASSERT_EQ(headings->size(), 1);
    EXPECT_EQ(headings->first().location, 0);
    EXPECT_EQ(headings->first().length, 5);
    EXPECT_EQ(headings->first().level, 1);
    EXPECT_EQ(headings->first().text, QStringLiteral("Title"));
    EXPECT_FALSE(fonts) << "no font run read, and the record had none";
}

TEST(EditorPersistenceTest, ANewTextColourRecoloursTheNoteColouredRunsAndPersists)
{
    AttributedText body;
    TextAttributes red;
    red.set(TextAttribute::ForegroundColor, Rgb{1, 0, 0, 1});
    body.append(u"plain ", {});
    body.append(u"red", red);
    EditorFixture f(body.text(), [&body](RichTextEditor &value) {
        value.richTextDataV2 = StoredRichText::richTextDataV2(body);
    });
    // Text without a colour of its own is drawn in the view's text colour.
    const auto shown = [&f](qsizetype i) {
        // An unset foreground would read as a black default brush, hence the property check.
        // Comparing rgb() leaves out differences in how QColor holds its components.
        const QTextCharFormat format = f.formatAt(i);
        return (format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                                 : f.view()->textColor())
            .rgb();
    };
    EXPECT_EQ(shown(1), QColor(0x33, 0x33, 0x33).rgb());

    f.value.textColorHex = QStringLiteral("FFFFFF");
    f.host->update(f.value);
    EXPECT_EQ(shown(1), QColor(Qt::white).rgb());
    EXPECT_EQ(shown(7), QColor(Qt::red).rgb()) << "a colour the user chose stays";
    EXPECT_TRUE(f.deliveries.isEmpty());
    f.scheduler.advanceSeconds(0.15);
    EXPECT_EQ(f.deliveries.size(), 1);
}

TEST(EditorPersistenceTest, TheFirstAppearanceIsNoEdit)
{
    EditorFixture f(QStringLiteral("text"), [](RichTextEditor &value) {
        value.fontSize = 24;
        value.textColorHex = QStringLiteral("AA0000");
        value.rainbowTextHexes = QStringList{QStringLiteral("FF0000"), QStringLiteral("00FF00")};
    });
    // Well past the pause, so a save set off by the starting size, colour or rainbow would have
    // arrived.
    f.scheduler.advanceSeconds(1);
    EXPECT_TRUE(f.deliveries.isEmpty());
    EXPECT_FALSE(f.safety.hasLease(f.value.noteID));
}

TEST(EditorPersistenceTest, TheTextTakesTheFocusOnTheNextTurnAndOnlyInTheKeyWindow)
{
    // The hosts are given the scheduler and the safety object, so both are declared first and
    // destroyed last.
    ManualScheduler scheduler;
    EditorPersistenceSafety safety([] {}, [] {});
    RichTextEditor value;
    value.noteID = QUuid::createUuid();

    QWidget background;
    background.show();
    RichTextEditorHost quiet(value, scheduler, safety);
    quiet.scrollView()->setParent(&background);
    QWidget key;
    key.show();
    key.activateWindow();
    // Activation is up to the window system and takes time, and the focus is expected in the
    // active window only.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&key));
    RichTextEditorHost focused(value, scheduler, safety);
    focused.scrollView()->setParent(&key);
    focused.scrollView()->show();
    EXPECT_FALSE(focused.textView()->hasFocus()) << "not while it is being made";
    scheduler.runDue();
    EXPECT_TRUE(focused.textView()->hasFocus());
    EXPECT_FALSE(quiet.textView()->hasFocus());
}

TEST(EditorPersistenceTest, ScrollersStayHiddenFromTheFirstFrameWhenAsked)
{
    EditorFixture f(QString(),
                    [](RichTextEditor &value) { value.suppressScrollerPresentation = true; });
    EXPECT_TRUE(f.host->scrollView()->isScrollerPresentationSuppressed());
    // The flag has to reach the scroller itself as well as the scroll view, before any update.
    EXPECT_TRUE(f.host->scrollView()->scroller()->isPresentationSuppressed());
    f.value.suppressScrollerPresentation = false;
    f.host->update(f.value);
    EXPECT_FALSE(f.host->scrollView()->scroller()->isPresentationSuppressed());
}
