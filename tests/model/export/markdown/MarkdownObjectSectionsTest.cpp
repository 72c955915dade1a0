/*
 * Checks the lines that a Markdown export writes for the objects on a note. The tests fill a
 * NoteRecord, run appendMarkdownObjectSections over it and compare the resulting list line by
 * line. A MarkdownBodyState travels along in both directions: it brings in attachment names,
 * footnote numbers, the current time and a title lookup, and takes back the lines and the names
 * referred to. Most kinds of object are rows of one table, and separate tests cover order, cycles,
 * damaged numbers and export without a folder. The last group calls the fence, language tag and
 * text block functions directly.
 */
#include "model/export/markdown/MarkdownBodyState.h"
#include "model/export/markdown/MarkdownText.h"
#include "model/export/markdown/sections/MarkdownCodeSections.h"
#include "model/export/markdown/sections/MarkdownObjectSections.h"
#include "model/export/markdown/sections/MarkdownShapeSection.h"
#include "model/note/record/NoteRecord.h"
#include "export/markdown/MarkdownLocaleFixture.h"
#include "tables/TableFormulaFixture.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

class MarkdownObjectSections : public MarkdownLocaleFixture
{
protected:
    // The lines the sections write for the note.
    QStringList linesOf(const NoteRecord &note, bool hasFolder = true)
    {
        // The state is not cleared here, so a second call in one test starts from whatever the
        // first left in it.
        state.hasFolder = hasFolder;
        appendMarkdownObjectSections(note, state);
        return state.lines;
    }

    // Input and output at once: a test puts names or a clock in before linesOf and may read
    // referencedNames after it. GoogleTest builds a new fixture for each test, but the rows of a
    // table share this one.
    MarkdownBodyState state;
};

// Puts an empty line, the heading and another empty line in front of the rows, prepending from the
// last to the first. Rows {"- a"} under "Files" become {"", "### Files", "", "- a"}. Sections with
// another layout, such as checklists and text boxes, spell out their lines instead.
QStringList headed(const QString &heading, QStringList lines)
{
    lines.prepend(QString());
    lines.prepend(u"### "_s + heading);
    lines.prepend(QString());
    return lines;
}

// Built in UTC to match the zone the fixture sets, so 9:00 given here is also read as 9:00 in the
// written line.
Date utcDate(int year, int month, int day, int hour, int minute)
{
    return Date::fromQDateTime(
        QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc()));
}

// Nodes are linked by id alone, so a parent has to be made before its child can name it; without a
// parent the node is a root.
MindMapNode idea(const QString &text, std::optional<QUuid> parent = std::nullopt)
{
    MindMapNode node;
    node.id = QUuid::createUuid();
    node.parentID = parent;
    node.text = text;
    return node;
}

// One row of the table: fill prepares an empty note and a fresh state, and lines is the complete
// expected output, empty lines included.
struct KindCase
{
    const char *name;
    // Gets the state as well because attachment names, footnote numbers, the clock and the title
    // lookup live there and not in the note.
    std::function<void(NoteRecord &, MarkdownBodyState &)> fill;
    QStringList lines;
};

TEST_F(MarkdownObjectSections, WriteOneSectionPerKind)
{
    // Made before the table so that a lambda can capture the id by value and put the same one into
    // both the note and the state.
    const QUuid photo = QUuid::createUuid();
    const QUuid memo = QUuid::createUuid();
    const QUuid report = QUuid::createUuid();
    const QUuid footnote = QUuid::createUuid();
    const QUuid plan = QUuid::createUuid();
    const KindCase cases[] = {
        {"code holding a fence",
         [](NoteRecord &note, MarkdownBodyState &) {
             // The code holds three backticks in a row, so the fence needs four, or the code would
             // close it early.
             CodeSnippet snippet;
             snippet.code = u"say ```hi```"_s;
             snippet.language = u"Shell Script"_s;
             note.codeBlocks = {snippet};
         },
         {QString(), u"````shell script"_s, u"say ```hi```"_s, u"````"_s, QString()}},
        {"text block",
         [](NoteRecord &note, MarkdownBodyState &) {
             // The language "Text" gives escaped prose without a fence. Its two lines stay one
             // list entry with the line break inside.
             CodeSnippet snippet;
             snippet.code = u"a*b\nc"_s;
             snippet.language = u"Text"_s;
             // Copied for its language, then given only white space: such a block adds nothing,
             // not even the empty lines around it.
             CodeSnippet blank = snippet;
             blank.code = u"  \n "_s;
             note.codeBlocks = {blank, snippet};
         },
         {QString(), u"a\\*b\nc"_s, QString()}},
        {"floating code block with a footnote",
         [footnote](NoteRecord &note, MarkdownBodyState &state) {
             // The marker stands on a line of its own before the fence, since inside the fence it
             // would read as code. "Plain Code" leaves the fence untagged, and the title does not
             // appear.
             state.footnoteNumbers.insert(footnote, 1);
             FloatingCodeBlock block;
             block.code = u"x = 1"_s;
             block.language = u"Plain Code"_s;
             block.title = u"Not written"_s;
             block.footnoteID = footnote;
             note.floatingCodeBlocks = {block};
         },
         {QString(), u"[Footnote 1]"_s, u"```"_s, u"x = 1"_s, u"```"_s, QString()}},
        {"floating checklist",
         [](NoteRecord &note, MarkdownBodyState &) {
             FloatingChecklist checklist;
             checklist.title = u"Packing"_s;
             checklist.caption = u"for Friday"_s;
             InlineChecklistItem tent = InlineChecklistItem::make(u"tent"_s);
             tent.isChecked = true;
             // The item of spaces is dropped, so two rows come out of three items. The caption
             // follows in italics, set off by empty lines.
             checklist.items = {tent, InlineChecklistItem::make(u"  "_s),
                                InlineChecklistItem::make(u"stove"_s)};
             note.floatingChecklists = {checklist};
         },
         {QString(), u"### Packing"_s, u"- [x] tent"_s, u"- [ ] stove"_s, QString(),
          u"*for Friday*"_s, QString()}},
        {"table without title",
         [](NoteRecord &note, MarkdownBodyState &) {
             note.floatingTables = {tableOf({"Item"}, {{"a*b"}})};
         },
         {QString(), u"| Item |\n| :--- |\n| a\\*b |"_s, QString()}},
        {"text box",
         [](NoteRecord &note, MarkdownBodyState &) {
             FloatingTextBox box;
             box.title = u"Quote"_s;
             // Outer white space goes first, leaving a, b, an empty line and c. Only "a" has text
             // directly below it, so only it gets the two trailing spaces that make a Markdown
             // hard break. The empty line keeps its "> " so that the quote is not split in two.
             box.text = u"\n a\nb\n\nc \n"_s;
             note.floatingTextBoxes = {box};
         },
         {QString(), u"### Quote"_s, u"> a  "_s, u"> b"_s, u"> "_s, u"> c"_s, QString()}},
        {"images",
         [photo](NoteRecord &note, MarkdownBodyState &state) {
             // The link uses the name registered in the state. Its space and parentheses are
             // percent-encoded, as they could otherwise end the link destination.
             state.nameByID.insert(photo, u"sunset (1).png"_s);
             FloatingImage exported;
             exported.id = photo;
             exported.caption = u" Sunset "_s;
             exported.y = 10;
             FloatingImage missing;
             missing.id = QUuid::createUuid();
             // A smaller y than the image listed before it, so this one is written first: rows
             // follow the position on the note, not the list. Its id has no name in the state,
             // which makes it missing, and without a caption it is called "Image".
             missing.y = 5;
             note.floatingImages = {exported, missing};
         },
         headed(u"Images"_s, {u"- Image *(missing)*"_s, QString(),
                              u"![Sunset](attachments/sunset%20%281%29.png)"_s, u"*Sunset*"_s,
                              QString()})},
        {"audio with a transcript",
         [memo](NoteRecord &note, MarkdownBodyState &state) {
             state.nameByID.insert(memo, u"memo.m4a"_s);
             FloatingVideo audio;
             audio.id = memo;
             audio.filename = u"memo.m4a"_s;
             audio.isAudioOnly = true;
             // The final line break adds no empty quote line, and the asterisks stay unescaped.
             // The two-space indent keeps the transcript inside the list item of its recording.
             audio.transcript = u"first line\nsecond *line*\n"_s;
             FloatingVideo missing;
             missing.id = QUuid::createUuid();
             missing.filename = u"clip.mov"_s;
             missing.y = 1;
             note.floatingVideos = {audio, missing};
         },
         headed(u"Media"_s, {u"- [memo.m4a](attachments/memo.m4a) (Audio)"_s, QString(),
                             u"  **Transcript**"_s, u"  > first line"_s,
                             u"  > second *line*"_s, u"- clip.mov *(missing)*"_s})},
        {"files",
         [report](NoteRecord &note, MarkdownBodyState &state) {
             // The registered name differs from the file's own on purpose: the label shows
             // "report.pdf" while the link leads to "report (2).pdf".
             state.nameByID.insert(report, u"report (2).pdf"_s);
             FloatingFileAttachment file;
             file.id = report;
             file.filename = u"report.pdf"_s;
             note.floatingFileAttachments = {file};
         },
         headed(u"Files"_s, {u"- [report.pdf](attachments/report%20%282%29.pdf)"_s})},
        {"shapes",
         [](NoteRecord &note, MarkdownBodyState &) {
             FloatingShape rectangle;
             rectangle.width = 120;
             rectangle.height = 80.5;
             // Radians in, degrees out: 0.5 × 180 / π is 28.65, written as 28.6.
             rectangle.rotation = 0.5;
             FloatingShape outline;
             outline.kind = FloatingShapeKind::arrow;
             outline.filled = false;
             // Exactly halfway between 2.2 and 2.3; the expected text settles on 2.2. Width and
             // height are left at their defaults, which the row shows as 120 × 90.
             outline.lineWidth = 2.25;
             outline.colorHex = u"FF0000"_s;
             outline.rotation = std::numbers::pi;
             outline.isBehindText = true;
             outline.isInvisible = true;
             // The line break becomes a space, so the text stays a single indented line under its
             // row.
             outline.text = u"go\nhere"_s;
             outline.y = 5;
             FloatingShape sticker;
             sticker.kind = FloatingShapeKind::emoji;
             sticker.width = sticker.height = 64;
             // About -0.003 degrees, which rounds to zero, so no rotation is written. The colour
             // set below is not mentioned for a sticker either.
             sticker.rotation = -0.00005;
             sticker.colorHex = u"00FF00"_s;
             sticker.text = u"🎉"_s;
             sticker.y = 9;
             note.floatingShapes = {rectangle, outline, sticker};
         },
         headed(u"Shapes"_s,
                {u"- Rectangle (filled; 120 × 80.5 pt; rotation 28.6°)"_s,
                 u"- Arrow (outline 2.2 pt; 120 × 90 pt; color #FF0000; rotation 180°; behind text; "
                 u"invisible)"_s,
                 u"  go here"_s, u"- Emoji sticker (white border; 64 × 64 pt)"_s, u"  🎉"_s})},
        {"linked notes",
         [plan](NoteRecord &note, MarkdownBodyState &state) {
             // The note stores only the target's id, so the title comes from this lookup. No
             // result gives "Untitled note"; a found title is trimmed and its # escaped.
             state.linkedNoteTitle = [plan](const QUuid &id) -> std::optional<QString> {
                 if (id == plan)
                     return u" Plan #2 "_s;
                 return std::nullopt;
             };
             FloatingNoteReference existing;
             existing.targetNoteID = plan;
             existing.caption = u"see\nthis"_s;
             FloatingNoteReference gone;
             gone.targetNoteID = QUuid::createUuid();
             gone.y = 1;
             note.floatingNoteReferences = {existing, gone};
         },
         headed(u"Linked Notes"_s, {u"- Plan \\#2: see this"_s, u"- Untitled note"_s})},
        {"folder shortcut",
         [](NoteRecord &note, MarkdownBodyState &) {
             FloatingFolderShortcut folder;
             folder.displayName = u"Projects"_s;
             // A caption of white space counts as none, so no colon follows the name.
             folder.caption = u"  "_s;
             note.floatingFolderShortcuts = {folder};
         },
         headed(u"Folder Shortcuts"_s, {u"- Projects"_s})},
        {"link previews",
         [](NoteRecord &note, MarkdownBodyState &) {
             FloatingLinkPreview preview;
             // The destination is written between angle brackets, so those in the address itself
             // become %3C and %3E. The blank title gives way to the domain as label.
             preview.urlString = u"https://example.com/a<b>"_s;
             preview.title = u"  "_s;
             preview.domain = u"example.com"_s;
             preview.caption = u"docs"_s;
             note.floatingLinkPreviews = {preview};
         },
         headed(u"Links"_s, {u"- [example.com](<https://example.com/a%3Cb%3E>): docs"_s})},
        {"phone contact",
         [](NoteRecord &note, MarkdownBodyState &) {
             // The number is grouped for reading, while the email and address become nested rows,
             // with the address lines joined by a comma.
             FloatingContactCard card;
             card.kind = FloatingContactCardKind::phone;
             card.name = u"Ada"_s;
             card.value = u"+15551234567"_s;
             card.extraEmail = u"ada@example.com"_s;
             card.address = u"1 Main St\nSpringfield"_s;
             note.floatingContactCards = {card};
         },
         headed(u"Contacts"_s, {u"- Ada: +1-555-123-4567"_s, u"  - ada@example.com"_s,
                                u"  - 1 Main St, Springfield"_s})},
        {"counters",
         [](NoteRecord &note, MarkdownBodyState &) {
             // A blank title falls back to "Clicker". The step is mentioned here because it was
             // set to 2; the other counter keeps the default and shows none. This one comes first
             // because the other lies lower, at y 100.
             FloatingClicker untitled;
             untitled.title = u"  "_s;
             untitled.count = 3;
             untitled.step = 2;
             FloatingClicker goal;
             goal.title = u"Laps"_s;
             goal.count = 7;
             goal.goal = 10;
             goal.y = 100;
             note.floatingClickers = {goal, untitled};
         },
         headed(u"Counters"_s, {u"- Clicker: 3 (step 2)"_s, u"- Laps: 7 of 10"_s})},
        {"shortcuts launcher",
         [](NoteRecord &note, MarkdownBodyState &) {
             FloatingShortcut shortcut;
             shortcut.folder = u"Home"_s;
             note.floatingShortcuts = {shortcut};
         },
         headed(u"Shortcuts"_s, {u"- Shortcut (Home)"_s})},
        {"countdown",
         [](NoteRecord &note, MarkdownBodyState &) {
             FloatingCountdown countdown;
             countdown.title = u"Launch"_s;
             // The expected text has U+202F, a narrow no-break space, before AM, as the en_US
             // locale data writes it. An ordinary space there would fail the comparison.
             countdown.targetDate = utcDate(2026, 6, 3, 9, 0);
             note.floatingCountdowns = {countdown};
         },
         headed(u"Countdowns"_s, {u"- Launch: Jun 3, 2026, 9:00\u202FAM"_s})},
        {"progress bars",
         [](NoteRecord &note, MarkdownBodyState &) {
             FloatingProgress half;
             half.title = u"Pages"_s;
             half.current = 50;
             half.target = 100;
             half.unit = u"pages"_s;
             // Past its target the share is not capped: 1.5 of 1 is 150%.
             FloatingProgress over;
             over.current = 1.5;
             over.target = 1;
             over.y = 70;
             FloatingProgress noGoal;
             noGoal.current = 5;
             // A target of zero must give 0% instead of a division by zero.
             noGoal.target = 0;
             noGoal.y = 80;
             note.floatingProgress = {half, over, noGoal};
         },
         headed(u"Progress"_s, {u"- Pages: 50 pages of 100 pages (50%)"_s,
                                u"- Progress: 1.5 of 1 (150%)"_s, u"- Progress: 5 of 0 (0%)"_s})},
        {"mind map without title",
         [](NoteRecord &note, MarkdownBodyState &) {
             FloatingMindMap map;
             // Each level indents by two more spaces. The empty third idea is still written, as
             // "Untitled idea", and the untitled map gets the heading "Mind Map".
             const MindMapNode root = idea(u"Trip"_s);
             const MindMapNode child = idea(u"Gear *list*"_s, root.id);
             map.nodes = {root, child, idea(QString(), child.id)};
             note.floatingMindMaps = {map};
         },
         {QString(), u"### Mind Map"_s, QString(), u"- Trip"_s, u"  - Gear \\*list\\*"_s,
          u"    - Untitled idea"_s}},
        {"timers",
         [](NoteRecord &note, MarkdownBodyState &state) {
             // A fixed clock makes the remaining time exact: a mark 750 seconds ahead reads 12:30.
             // The stopwatch needs no clock, as its stored 3725 seconds are 1 hour, 2 minutes and
             // 5 seconds.
             state.now = utcDate(2026, 1, 1, 12, 0);
             FloatingFocusTimer running;
             running.title = u"Deep work"_s;
             running.runMark = state.now.addingSeconds(750);
             FloatingFocusTimer stopped;
             stopped.mode = FloatingFocusTimer::Mode::stopwatch;
             stopped.pausedInterval = 3725;
             stopped.y = 70;
             note.floatingFocusTimers = {running, stopped};
         },
         headed(u"Timers"_s,
                {u"- Deep work: 12:30 (focus, running)"_s, u"- Timer: 1:02:05 (stopwatch, paused)"_s})},
    };
    for (const KindCase &kind : cases) {
        NoteRecord note;
        // Has to come before fill, which writes into the state. Otherwise lines, names and
        // footnote numbers of the previous row would leak into this one.
        state = MarkdownBodyState();
        kind.fill(note, state);
        EXPECT_EQ(linesOf(note), kind.lines) << kind.name;
    }
}

// With hasFolder false there is no attachments folder to link to, so the image is represented by
// its caption alone.
TEST_F(MarkdownObjectSections, NameAttachmentsWithoutLinksWithoutAFolder)
{
    const QUuid photo = QUuid::createUuid();
    state.nameByID.insert(photo, u"map.png"_s);
    NoteRecord note;
    FloatingImage image;
    image.id = photo;
    image.caption = u"Sunset"_s;
    FloatingImage unnamed;
    unnamed.id = QUuid::createUuid();
    // Unlike an absent caption, one of spaces is not replaced by "Image"; it is trimmed to
    // nothing, which leaves two spaces in the row.
    unnamed.caption = u"   "_s;
    unnamed.y = 1;
    note.floatingImages = {image, unnamed};
    EXPECT_EQ(linesOf(note, false),
              headed(u"Images"_s, {u"Sunset"_s, u"*Sunset*"_s, QString(),
                                   u"-  *(missing)*"_s, QString()}));
    // The name is recorded even though no link was written, and the missing image adds none.
    EXPECT_EQ(state.referencedNames, QSet<QString>{u"map.png"_s});
}

TEST_F(MarkdownObjectSections, FollowTheDocumentOrderAndWriteNothingForAbsentKinds)
{
    NoteRecord note;
    // Besides checking the empty note, this leaves no lines in the state, so the second call below
    // starts from an empty list.
    EXPECT_TRUE(linesOf(note).isEmpty());

    // Filled in a different order from the headings expected below, which shows that the section
    // order is fixed by the writer.
    note.floatingFocusTimers = {FloatingFocusTimer()};
    note.floatingShapes = {FloatingShape()};
    note.floatingClickers = {FloatingClicker()};
    QStringList headings;
    for (const QString &line : linesOf(note))
        if (line.startsWith(u"### "))
            headings.append(line);
    EXPECT_EQ(headings, (QStringList{u"### Shapes"_s, u"### Counters"_s, u"### Timers"_s}));
}

// The writer must come to an end although the parent links of a and b lead round in a circle that
// the root is not part of. Only the heading and the root are checked, not where the other two go.
TEST_F(MarkdownObjectSections, EndAMindMapWhoseIdeasFormACycle)
{
    FloatingMindMap map;
    map.title = u"Loop"_s;
    MindMapNode root = idea(u"Root"_s);
    MindMapNode a = idea(u"A"_s, root.id);
    MindMapNode b = idea(u"B"_s, a.id);
    // Must happen before the nodes are copied into the map, or the copy would hold an ordinary
    // chain.
    a.parentID = b.id; // a and b are each other's parent
    map.nodes = {root, a, b};
    NoteRecord note;
    // The same ids occur in both maps, so anything remembered about visited ideas must not carry
    // over from one to the next; otherwise the second root would be lost.
    note.floatingMindMaps = {map, map};
    const QStringList lines = linesOf(note);
    EXPECT_EQ(lines.count(u"### Loop"_s), 2);
    EXPECT_EQ(lines.count(u"- Root"_s), 2);
}

// The fence is one backtick longer than the longest run in the code and never shorter than three.
// "a`b``c" has a run of two and keeps three, while a run of four needs five. Separate runs are not
// added up.
TEST(MarkdownCodeFence, GrowsPastTheLongestBacktickRun)
{
    const std::pair<const char *, const char *> cases[] = {
        {"", "```"},           {"a`b``c", "```"},     {"```", "````"},
        {"x````y`", "`````"},
    };
    for (const auto &[code, fence] : cases)
        EXPECT_EQ(markdownCodeFence(QString::fromUtf8(code)), QLatin1StringView(fence)) << code;
}

// Plain text kinds and an absent language give no tag. In the last case the backticks are removed,
// because Markdown does not allow them after a backtick fence, and the line break becomes a space
// to keep the tag on the fence's line.
TEST(MarkdownCodeFence, TagsWithTheLanguageInLowerCase)
{
    EXPECT_EQ(markdownFenceLanguageTag(std::nullopt), u"");
    EXPECT_EQ(markdownFenceLanguageTag(u"Text"_s), u"");
    EXPECT_EQ(markdownFenceLanguageTag(u"Plain Code"_s), u"");
    EXPECT_EQ(markdownFenceLanguageTag(u" `Shell`\nScript "_s), u"shell script");
}

TEST(MarkdownTextBlock, ReadsRichTextAndFallsBackToThePlainCode)
{
    // The font name in the table must not turn up in the result, which shows that the RTF is
    // parsed and not merely stripped of its control words.
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl\\f0 Helvetica;}\\f0 Rich text}";
    EXPECT_EQ(markdownTextBlock(u"plain"_s, rtf), u"Rich text");
    // Data that is not RTF falls back to the plain code, which is then escaped like other prose.
    EXPECT_EQ(markdownTextBlock(u"plain_*"_s, QByteArray("not rtf")), u"plain\\_\\*");
    EXPECT_EQ(markdownTextBlock(u"plain"_s, QByteArray()), u"plain");
}

// Infinite and undefined sizes are written as 0, and an undefined rotation is left out, so no
// "inf" or "nan" reaches the document.
TEST_F(MarkdownObjectSections, WriteAShapeWithDamagedMeasures)
{
    FloatingShape shape;
    shape.width = std::numeric_limits<double>::infinity();
    shape.height = std::numeric_limits<double>::quiet_NaN();
    shape.rotation = std::numeric_limits<double>::quiet_NaN();
    NoteRecord note;
    note.floatingShapes = {shape};
    EXPECT_EQ(linesOf(note), headed(u"Shapes"_s, {u"- Rectangle (filled; 0 × 0 pt)"_s}));
}

} // namespace
