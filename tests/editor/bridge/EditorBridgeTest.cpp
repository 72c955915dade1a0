/*
 * Exercises the bridge between a RichTextEditor value and the text view that shows it. Most tests
 * build an EditorFixture from a starting value, change f.value, pass it to host->update and read
 * the result from the view, so they cover both the first load and later updates. Others type into
 * the view and check what follows, such as links detected in typed text or the order in which the
 * hooks run. The hooks are one shared object, so the recorder that replaces them has to restore
 * them before the next test.
 */
#include "EditorTestSupport.h"
#include "GeneratedMedia.h"
#include "NoteHistoryDriver.h"
#include "editor/bridge/EditorBridgeHooks.h"
#include "editor/bridge/RichTextEditorCoordinator.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/formatting/TextFormats.h"
#include "editor/links/TextLinks.h"
#include "editor/smartcalc/SmartCalcSwitch.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/MirvoTextView.h"
#include "model/appearance/ColorMath.h"
#include "model/note/HeadingRun.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "model/richtext/TextHyperlink.h"
#include "objects/media/images/ImageHostingReach.h"

#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

HeadingRun editorBridgeHeading(qint64 location, qint64 length, qint64 level, QString text)
{
    return HeadingRun{location, length, level, std::move(text)};
}

// Every bridge hook records its name; the hooks go back to unset afterwards.
class EditorBridgeHookRecorder
{
public:
    EditorBridgeHookRecorder() : m_installed(EditorBridgeHooks::shared())
    {
        // The recording functions capture this, so the recorder must outlive any call made while
        // its hooks are in place.
        EditorBridgeHooks &hooks = EditorBridgeHooks::shared();
        const auto record = [this](const char *name) {
            return [this, name](MirvoTextView &, const RichTextEditor &) {
                calls.append(QString::fromLatin1(name));
            };
        };
        hooks.beforeLoad = record("beforeLoad");
        hooks.resetInlineSignatures = record("resetInlineSignatures");
        hooks.applyLiveCalcs = record("applyLiveCalcs");
        hooks.checkOrphanedReminderAnchors = record("checkOrphanedReminderAnchors");
        hooks.applyInlineItems = record("applyInlineItems");
        hooks.ensureReminderSuggestions = record("ensureReminderSuggestions");
        hooks.matchInlineMarkers = record("matchInlineMarkers");
        hooks.noteLocalEdit = record("noteLocalEdit");
        hooks.syncInlineItemsFromText = record("syncInlineItemsFromText");
        hooks.refreshTableToolbars = record("refreshTableToolbars");
    }
    // The features' own steps come back for the tests that follow.
    ~EditorBridgeHookRecorder() { EditorBridgeHooks::shared() = m_installed; }

    QStringList calls;

private:
    // Copied in the initialiser list, before the constructor body overwrites the shared hooks.
    EditorBridgeHooks m_installed;
};

// A callback that hands its editor the next value while it runs, as a change that goes
// through the store does. It holds `token` alive, so the test sees whether the callback still
// existed once the value was in: what it gave the store (the note's id) is one of its captures.
struct ValueSwapDuringCallback
{
    // Static, so swapValue can go on after the update without touching the callback that called
    // it, which the update may have dropped.
    static inline EditorFixture *editor = nullptr;
    static inline std::weak_ptr<int> token;
    static inline int calls = 0;
    static inline bool outlivedTheSwap = false;

    static void swapValue()
    {
        ++calls;
        // The three callbacks under test are cleared in the next value, so the update takes the
        // running callback out of the editor; a token still alive right after it means the call
        // itself keeps the callback alive.
        RichTextEditor next = editor->value;
        next.onFloatingObjectsChange = {};
        next.onLinkActivated = {};
        next.onFormattingStateChange = {};
        editor->host->update(next);
        outlivedTheSwap = !token.expired();
    }
};

// A picture whose bytes the record holds, already read so no recognition runs.
FloatingImage smallInlineImage()
{
    QImage picture(QSize(40, 20), QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    FloatingImage image;
    image.id = QUuid::createUuid();
    image.data = GeneratedMedia::encodedImage(picture, "PNG");
    image.fileExtension = u"png"_s;
    image.widthPoints = 200;
    image.recognizedText = QString();
    return image;
}

} // namespace

TEST(EditorBridgeTest, ACallbackThatBringsTheNextValueRunsToItsEnd)
{
    struct Case
    {
        const char *name;
        std::function<void(RichTextEditor &, std::shared_ptr<int>)> install;
        std::function<void(EditorFixture &)> trigger;
    };
    const FloatingImage image = smallInlineImage();
    // A case installs one callback and then makes the editor call it: by deleting the picture, by
    // clicking a link of the program, or by letting the scheduled work run.
    const QList<Case> cases{
        {"an object's change",
         [](RichTextEditor &value, std::shared_ptr<int> token) {
             value.onFloatingObjectsChange = [token](const auto &) {
                 ValueSwapDuringCallback::swapValue();
             };
         },
         [&image](EditorFixture &f) {
             deleteImage(f.view()->floatingObjectHost(), image.id);
         }},
        {"a link of the program",
         [](RichTextEditor &value, std::shared_ptr<int> token) {
             value.onLinkActivated = [token](const QUrl &) {
                 ValueSwapDuringCallback::swapValue();
             };
         },
         [](EditorFixture &f) {
             f.view()->textLinks().linkClickHandler(
                 u"mirvo://note/00000000-0000-0000-0000-000000000001"_s);
         }},
        {"the formatting state",
         [](RichTextEditor &value, std::shared_ptr<int> token) {
             value.onFormattingStateChange = [token](const NoteFormattingState &) {
                 ValueSwapDuringCallback::swapValue();
             };
         },
         [](EditorFixture &f) {
             // No edit is needed: work that is already due after the update reports the state.
             f.scheduler.runDue();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f(u"text"_s, [&image](RichTextEditor &value) {
            NoteRecord record;
            // The picture has to be in the record for the first case to have something to delete.
            record.floatingImages = {image};
            value.floatingObjects = std::make_shared<const NoteRecord>(record);
        });
        // Set again for each case, as the statics keep what the case before left.
        ValueSwapDuringCallback::editor = &f;
        ValueSwapDuringCallback::calls = 0;
        ValueSwapDuringCallback::outlivedTheSwap = false;
        {
            // The editor is the callback's only holder.
            RichTextEditor withCallback = f.value;
            auto token = std::make_shared<int>(0);
            ValueSwapDuringCallback::token = token;
            // Moved, so this local holds no reference; withCallback goes at the end of the block,
            // which leaves the editor's copy as the one thing keeping the token alive.
            c.install(withCallback, std::move(token));
            f.host->update(withCallback);
        }
        c.trigger(f);
        EXPECT_EQ(ValueSwapDuringCallback::calls, 1);
        EXPECT_TRUE(ValueSwapDuringCallback::outlivedTheSwap);
        EXPECT_TRUE(ValueSwapDuringCallback::token.expired()) << "and goes once it has run";
    }
    // The fixtures were locals of the loop, so the pointer is cleared rather than left dangling.
    ValueSwapDuringCallback::editor = nullptr;
}

TEST(EditorBridgeTest, DefaultItalicSurvivesTheNoteFont)
{
    EditorFixture f(u"slanted"_s, [](RichTextEditor &value) {
        value.defaultItalic = true;
        value.defaultBold = true;
    });
    EXPECT_TRUE(f.view()->baseFont().italic());
    EXPECT_TRUE(f.view()->baseFont().bold());
    // A new note font is applied over the whole text and keeps both traits.
    f.value.fontStyle = NoteFontStyle::Serif;
    f.value.fontChoice = NoteFontChoice::forPreset(NoteFontStyle::Serif);
    f.host->update(f.value);
    EXPECT_TRUE(f.view()->baseFont().italic());
    EXPECT_TRUE(f.view()->baseFont().bold());
}

TEST(EditorBridgeTest, HeadingRunsGetTheirLevelScaleAndSizeAtTheBaseSize)
{
    const QString text = u"Plan\nSteps\nbody"_s;
    EditorFixture f(text, [](RichTextEditor &value) {
        value.fontSize = 20;
        // "Plan" matches the text at 0 to 3 and is marked. The second run covers 5 to 9, where the
        // text reads "Steps", and the third would end at 51 in a text of 15, so both are dropped,
        // not moved or clipped.
        value.headingRuns = QList{editorBridgeHeading(0, 4, 2, u"Plan"_s),
                                  editorBridgeHeading(5, 5, 1, u"Other"_s), // text moved on
                                  editorBridgeHeading(11, 40, 3, {})};      // past the end
    });
    EXPECT_EQ(TextFormats::integer(f.formatAt(0), TextAttribute::HeadingLevel), 2);
    EXPECT_EQ(TextFormats::real(f.formatAt(3), TextAttribute::FontScale), 1.35);
    EXPECT_EQ(TextFormats::pointSize(f.formatAt(0), 0), HeadingRun::pointSize(2, 20));
    for (const qsizetype index : {qsizetype(6), qsizetype(12)}) {
        EXPECT_FALSE(f.has(index, TextAttribute::HeadingLevel)) << index;
        EXPECT_FALSE(f.has(index, TextAttribute::FontScale)) << index;
    }
    EXPECT_FALSE(noteHistory(*f.view()).canUndo()) << "marking headings is no edit";

    // Rich text that carries the level alone gets its scale too.
    AttributedText stored(u"Title"_s);
    // Only the level is stored here, so the scale of 1.6 and the size have to be added on loading.
    stored.setAttribute(TextAttribute::HeadingLevel, qint64(1), 0, 5);
    f.value.text = stored.text();
    f.value.richTextDataV2 = StoredRichText::richTextDataV2(stored);
    f.value.headingRuns = QList{editorBridgeHeading(0, 5, 1, u"Title"_s)};
    f.host->update(f.value);
    EXPECT_EQ(TextFormats::real(f.formatAt(0), TextAttribute::FontScale), 1.6);
    EXPECT_EQ(TextFormats::pointSize(f.formatAt(4), 0), HeadingRun::pointSize(1, 20));
}

TEST(EditorBridgeTest, TheSwitchesReachTheTextViewOnEveryUpdate)
{
    EditorFixture f(QString(), [](RichTextEditor &value) {
        value.cleanLinksEnabled = false;
        value.markdownShortcutsEnabled = false;
        value.imagePlacement = ImagePlacement::Floating;
    });
    MirvoTextView &view = *f.view();
    EXPECT_FALSE(view.cleanLinksEnabled);
    EXPECT_FALSE(view.markdownShortcutsEnabled);
    EXPECT_TRUE(view.slashCommandsEnabled);
    EXPECT_NE(view.smartCalc().smartCalcController(), nullptr);
    EXPECT_EQ(view.imagePlacement, ImagePlacement::Floating);

    // Turned the other way from the start: clean links on, slash commands and smart calc off,
    // pictures inline. Smart calc shows as a controller that is there or null.
    f.value.cleanLinksEnabled = true;
    f.value.slashCommandsEnabled = false;
    f.value.smartCalcEnabled = false;
    f.value.imagePlacement = ImagePlacement::Inline;
    f.host->update(f.value);
    EXPECT_TRUE(view.cleanLinksEnabled);
    EXPECT_FALSE(view.slashCommandsEnabled);
    EXPECT_EQ(view.smartCalc().smartCalcController(), nullptr);
    EXPECT_EQ(view.imagePlacement, ImagePlacement::Inline);
}

TEST(EditorBridgeTest, TypedWebAddressesBecomeLinksWhenTheyEnd)
{
    EditorFixture f;
    f.type(u"see www.example.com and https://a.io/b."_s);
    EXPECT_EQ(TextFormats::text(f.formatAt(4), TextAttribute::Link), u"https://www.example.com"_s);
    EXPECT_EQ(TextFormats::text(f.formatAt(18), TextAttribute::Link), u"https://www.example.com"_s);
    EXPECT_FALSE(f.has(19, TextAttribute::Link)) << "the space after it";
    f.type(u"\n"_s);
    EXPECT_EQ(TextFormats::text(f.formatAt(24), TextAttribute::Link), u"https://a.io/b"_s);
    EXPECT_FALSE(f.has(38, TextAttribute::Link)) << "the full stop";
    f.type(u"more"_s);
    EXPECT_FALSE(f.has(f.view()->textLength() - 1, TextAttribute::Link));

    f.scheduler.advanceSeconds(1);
    ASSERT_FALSE(f.deliveries.isEmpty());
    // A detected link has to reach the saved text as well, not just the view.
    const auto stored =
        StoredRichText::attributedTextFromStoredRichText(f.deliveries.last().richTextDataV2, {});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->attributesAt(25).get<QString>(TextAttribute::Link), u"https://a.io/b"_s);
}

TEST(EditorBridgeTest, ALinkTheUserSetIsNotReplacedAndOtherTextViewsDetectNothing)
{
    EditorFixture f(u"www.example.com"_s);
    f.view()->setSelectedRange(TextRange{0, 15});
    f.view()->applyAttributeQuietly(TextRange{0, 15}, TextAttribute::Link, u"https://mine.io"_s);
    f.caret(15);
    f.type(u" "_s);
    EXPECT_EQ(TextFormats::text(f.formatAt(0), TextAttribute::Link), u"https://mine.io"_s);

    // A text view without the bridge around it, which shows that detection does not come with the
    // view itself.
    TextViewFixture plain;
    plain.type(u"www.example.com "_s);
    EXPECT_FALSE(plain.has(0, TextAttribute::Link));
}

TEST(EditorBridgeTest, AnEditorHoldsStillWhileItsStackIsDragged)
{
    // Declared before the fixture, whose predicate refers to it.
    bool dragging = true;
    EditorFixture f(u"before"_s, [&dragging](RichTextEditor &value) {
        value.isStackBeingDragged = [&dragging] {
            return dragging;
        };
    });
    EXPECT_EQ(f.text(), u"before"_s) << "a new editor loads whatever its stack does";
    f.value.text = u"after"_s;
    f.value.cleanLinksEnabled = false;
    // While the predicate returns true the whole update is held back, text and switch alike; the
    // same value is passed again after the drag to bring it in.
    f.host->update(f.value);
    EXPECT_EQ(f.text(), u"before"_s);
    EXPECT_TRUE(f.view()->cleanLinksEnabled);
    dragging = false;
    f.host->update(f.value);
    EXPECT_EQ(f.text(), u"after"_s);
    EXPECT_FALSE(f.view()->cleanLinksEnabled);
}

TEST(EditorBridgeTest, TheScrollerKeepsClearOfTheBottomEdge)
{
    // 200 newlines make 201 lines, enough to need scrolling.
    EditorFixture f(QString(200, u'\n'));
    MirvoScrollView &scrollView = *f.host->scrollView();
    QScrollBar *bar = scrollView.verticalScrollBar();
    // Lets pending events run so that the layout and the scroll bar's place are settled before
    // they are measured.
    QTest::qWait(0);
    ASSERT_TRUE(bar->isVisible());
    // Taken in the scroll view's coordinates, to compare with its height. The second check keeps a
    // collapsed bar from passing.
    const int barBottom = bar->mapTo(&scrollView, QPoint(0, bar->height())).y();
    EXPECT_LE(barBottom, scrollView.height() - RichTextEditorHost::scrollerBottomInset);
    EXPECT_GT(barBottom, scrollView.height() / 2);
}

TEST(EditorBridgeTest, TheHooksRunAtTheirStepsOfLoadingUpdatingAndTyping)
{
    // Made before the fixture, so it catches the hooks that run while the editor is constructed,
    // and is destroyed after it.
    EditorBridgeHookRecorder recorder;
    EditorFixture f(u"text"_s, [](RichTextEditor &value) { value.liveCalcs = {LiveCalc{}}; });
    EXPECT_EQ(recorder.calls, (QStringList{"beforeLoad", "resetInlineSignatures", "applyLiveCalcs",
                                           "checkOrphanedReminderAnchors", "applyInlineItems",
                                           "ensureReminderSuggestions", "matchInlineMarkers"}));
    recorder.calls.clear();
    f.host->update(f.value);
    EXPECT_EQ(recorder.calls, (QStringList{"applyInlineItems", "ensureReminderSuggestions"}))
        << "nothing to load, no markers to recover";
    recorder.calls.clear();
    f.type(u"x"_s);
    EXPECT_EQ(recorder.calls,
              (QStringList{"noteLocalEdit", "syncInlineItemsFromText", "refreshTableToolbars"}));
}

TEST(EditorBridgeTest, LinksShowInAColourThatReadsOnThePaper)
{
    EditorFixture f(QString(), [](RichTextEditor &value) {
        value.notePaperHex = u"FFFFFF"_s;
        value.textOpacity = 0.5;
    });
    // Derived from the paper and then faded by the text opacity, so a new paper colour alone has
    // to change it.
    EXPECT_EQ(f.view()->textLinks().linkTextColor(),
              TextHyperlink::linkColor(Rgb{1, 1, 1, 1}).withAlpha(0.5).toQColor());
    f.value.notePaperHex = u"101010"_s;
    f.host->update(f.value);
    EXPECT_EQ(
        f.view()->textLinks().linkTextColor(),
        TextHyperlink::linkColor(ColorMath::colorFromHex(u"101010"_s)).withAlpha(0.5).toQColor());
}

// A run coloured for dark paper all but vanishes on light paper; a chosen colour that still
// reads keeps its colour.
TEST(EditorBridgeTest, RunsThePaperHidesTakeTheTextColourWhenThePaperChanges)
{
    AttributedText body;
    TextAttributes white;
    // 0.97 of 255 is 247.35, which comes out as 247, the f7 in the colour name expected below.
    white.set(TextAttribute::ForegroundColor, Rgb{0.97, 0.97, 0.97, 1});
    TextAttributes orange;
    orange.set(TextAttribute::ForegroundColor, ColorMath::colorFromHex(u"FB8C00"_s));
    body.append(u"white ", white);
    body.append(u"orange", orange);
    EditorFixture f(body.text(), [&body](RichTextEditor &value) {
        value.richTextDataV2 = StoredRichText::richTextDataV2(body);
        value.notePaperHex = u"101010"_s;
    });
    MirvoTextView &view = *f.view();
    const auto colourAt = [&view](int at) {
        return TextFormats::formatAt(*view.document(), at).foreground().color().name();
    };
    ASSERT_EQ(colourAt(2), u"#f7f7f7"_s);
    // Neither run is hidden on the dark paper, so there is nothing to adjust yet; the change below
    // comes from the new paper alone.
    EXPECT_FALSE(
        view.textColours().adjustTextContrast(QColor(0x10, 0x10, 0x10), QColor(0xEE, 0xEE, 0xEE)));

    f.value.notePaperHex = u"FFFFFF"_s;
    f.host->update(f.value);
    // Position 2 lies in the white run (0 to 5) and 8 in the orange one (6 to 11).
    EXPECT_EQ(colourAt(2), u"#333333"_s) << "the note's text colour";
    EXPECT_EQ(colourAt(8), u"#fb8c00"_s) << "orange still reads on white";
}
