/*
 * Tests the text of an exported Markdown note, from single body lines up to whole documents. Body
 * lines are turned into Markdown lists, breaks and dividers, and object characters are replaced by
 * links or plain text. Around the body, the renderer puts the title and the sections for
 * checklists, images, linked notes, footnotes, attachments and reminders. The expected strings are
 * exact, because a missing blank line or space changes how Markdown reads the blocks.
 */
#include "model/export/markdown/MarkdownBody.h"
#include "model/export/markdown/MarkdownBodyORC.h"
#include "model/note/record/NoteRecord.h"
#include "export/markdown/MarkdownLocaleFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString body(std::initializer_list<QString> lines)
{
    return markdownBodyText(QStringList(lines).join(u'\n'));
}

QString lines(std::initializer_list<QString> lines)
{
    return QStringList(lines).join(u'\n');
}

NoteRecord noteWithText(const QString &title, const QString &text)
{
    NoteRecord note;
    note.title = title;
    note.text = text;
    return note;
}

// Renders without names for floating images and without a lookup for note titles; tests that need
// either call the renderer directly.
QString document(const NoteRecord &note, const QStringList &unreferenced = {},
                 bool hasFolder = true)
{
    return renderMarkdownBody(note, unreferenced, {}, hasFolder);
}

using MarkdownReminderTest = MarkdownLocaleFixture;

} // namespace

TEST(MarkdownBody, ListRowsBecomeMarkdownListsWithTheirNesting)
{
    // A nested item is indented by the width of its parent's marker: two spaces below "- ", three
    // below "1. ".
    EXPECT_EQ(body({u"\u2022 a"_s, u"\t\u2022 b"_s}), lines({u"- a"_s, u"  - b"_s}));
    EXPECT_EQ(body({u"1. a"_s, u"\t\u2022 b"_s}), lines({u"1. a"_s, u"   - b"_s}));
    // U+25C9 counts as a ticked box, like U+2611.
    EXPECT_EQ(body({u"\u2611 done"_s, u"\u2610 todo"_s, u"\u25C9 x"_s}),
              lines({u"- [x] done"_s, u"- [ ] todo"_s, u"- [x] x"_s}));
    // A blank line between items keeps the nesting.
    EXPECT_EQ(body({u"\u2022 a"_s, u""_s, u"\t\u2022 b"_s}), lines({u"- a"_s, u""_s, u"  - b"_s}));
}

TEST(MarkdownBody, BlankLinesGoWhereAReaderWouldJoinBlocks)
{
    // In CommonMark only a list that starts with 1 can interrupt a paragraph, so "3." needs a
    // blank line before it and "1." does not.
    EXPECT_EQ(body({u"Intro"_s, u"3. third"_s}), lines({u"Intro"_s, u""_s, u"3. third"_s}));
    EXPECT_EQ(body({u"Intro"_s, u"1. first"_s}), lines({u"Intro"_s, u"1. first"_s}));
    EXPECT_EQ(body({u"## Head"_s, u"3. third"_s}), lines({u"## Head"_s, u"3. third"_s}));
    // Without the blank line "after" would be read as a continuation of the list item. A heading
    // ends the item by itself.
    EXPECT_EQ(body({u"\u2022 a"_s, u"after"_s}), lines({u"- a"_s, u""_s, u"after"_s}));
    EXPECT_EQ(body({u"\u2022 a"_s, u"## Next"_s}), lines({u"- a"_s, u"## Next"_s}));
    EXPECT_EQ(body({markdownDividerMarker(), u"x"_s}), lines({u"---"_s, u""_s, u"x"_s}));
    // Dashes directly below a text line would turn that line into a heading.
    EXPECT_EQ(body({u"x"_s, markdownDividerMarker()}), lines({u"x"_s, u""_s, u"---"_s, u""_s}));
}

TEST(MarkdownBody, LinesOfOneParagraphGetHardBreaks)
{
    // Two spaces at the end of a line are a hard break; without them the two lines would flow
    // together.
    EXPECT_EQ(body({u"a"_s, u"b"_s}), lines({u"a  "_s, u"b"_s}));
    // Spaces that already form a break are not doubled.
    EXPECT_EQ(body({u"a  "_s, u"b"_s}), lines({u"a  "_s, u"b"_s}));
    EXPECT_EQ(body({u"\\- a"_s, u"- b"_s, u"c"_s}), lines({u"\\- a"_s, u"- b"_s, u"c"_s}));
    EXPECT_EQ(body({u"## H"_s, u"b"_s}), lines({u"## H"_s, u"b"_s}));
    // A line holding only a space separates paragraphs already, so "a" needs no break.
    EXPECT_EQ(body({u"a"_s, u" "_s, u"b"_s}), lines({u"a"_s, u" "_s, u"b"_s}));
}

TEST(MarkdownBody, ObjectCharactersBecomeTheirEntriesWhenTheCountsMatch)
{
    using Entry = MarkdownBodyORC;
    // The entries are used up in order, one for each U+FFFC. Images and files go on lines of their
    // own, a tally stays inside its line, and other() leaves the character where it is.
    const auto linked = substituteMarkdownBodyORCs(
        u"a\uFFFCb\uFFFCc\uFFFCd\uFFFC"_s,
        {Entry::image(u"my photo (1).png"_s), Entry::file(u"r_1.pdf"_s), Entry::tally(u"− 3 +"_s),
         Entry::other()},
        true);
    // Spaces and parentheses are percent-encoded in the target, where a bare ")" could end the
    // link early. The label has its underscore escaped instead.
    EXPECT_EQ(linked.text, u"a\n![my photo (1).png](attachments/my%20photo%20%281%29.png)\nb\n"
                           u"[r\\_1.pdf](attachments/r_1.pdf)\nc− 3 +d\uFFFC");
    EXPECT_EQ(linked.referencedNames, (QSet<QString>{u"my photo (1).png"_s, u"r_1.pdf"_s}));

    // Without a folder there is nothing to link to, so the bare name is written. An image without
    // a name leaves a note that it is missing.
    const auto plain = substituteMarkdownBodyORCs(
        u"\uFFFC\uFFFC"_s, {Entry::image(std::nullopt), Entry::image(u"a.png"_s)}, false);
    EXPECT_EQ(plain.text, u"\n*(image missing)*\n\na.png\n");

    // Two characters face three entries, so it is unclear which belongs to which. Nothing is
    // replaced, not even the first rating.
    const auto mismatched = substituteMarkdownBodyORCs(
        u"x\uFFFCy\uFFFC"_s, {Entry::rating(u"★"_s), Entry::other(), Entry::other()}, true);
    EXPECT_EQ(mismatched.text, u"x\uFFFCy\uFFFC");
    EXPECT_TRUE(mismatched.referencedNames.isEmpty());
    // The unmatched characters vanish from the body.
    EXPECT_EQ(document(noteWithText({}, mismatched.text)), u"xy\n");
}

TEST(MarkdownBody, DocumentStartsWithTheTitleAndEndsWithOneLineFeed)
{
    // A title of spaces gives no heading, and an empty document is still one line feed.
    EXPECT_EQ(document(noteWithText(u"  "_s, {})), u"\n");
    EXPECT_EQ(document(noteWithText(u"  Plan  "_s, u"\n\n"_s)), u"# Plan\n");
    EXPECT_EQ(document(noteWithText(u"a*b"_s, u"x"_s)), u"# a\\*b\n\nx\n");
}

TEST(MarkdownBody, TripExampleWithoutItsImageSection)
{
    const NoteRecord note = noteWithText(u"Trip"_s, u"Pack:\n\u2610 tent\n\u2611 stove"_s);
    // The extension is compared without regard to case: "Photo.JPG" is embedded as an image, the
    // PDF becomes a list item with a link.
    EXPECT_EQ(document(note, {u"notes.pdf"_s, u"Photo.JPG"_s}),
              lines({u"# Trip"_s, u""_s, u"Pack:"_s, u"- [ ] tent"_s, u"- [x] stove"_s, u""_s,
                     u"---"_s, u""_s, u"### Attachments"_s, u""_s,
                     u"- [notes.pdf](attachments/notes.pdf)"_s,
                     u"![Photo.JPG](attachments/Photo.JPG)\n"_s}));
    // Without a folder the image is listed like other files, by name only.
    EXPECT_TRUE(document(note, {u"Photo.JPG"_s}, false).endsWith(u"\n- Photo.JPG\n"));
}

TEST(MarkdownBody, TripExampleLineForLine)
{
    NoteRecord note = noteWithText(u"Trip"_s, u"Pack:\n\u2610 tent\n\u2611 stove"_s);
    FloatingImage map;
    map.id = QUuid::createUuid();
    map.caption = u"Map"_s;
    note.floatingImages.append(map);
    // Although map.png is passed as unreferenced, the Images section uses it, so Attachments lists
    // notes.pdf alone. The caption serves as alternative text and again as the line below the
    // picture.
    EXPECT_EQ(renderMarkdownBody(note, {u"map.png"_s, u"notes.pdf"_s}, {{map.id, u"map.png"_s}},
                                 true),
              lines({u"# Trip"_s, u""_s, u"Pack:"_s, u"- [ ] tent"_s, u"- [x] stove"_s, u""_s,
                     u"### Images"_s, u""_s, u"![Map](attachments/map.png)"_s, u"*Map*"_s,
                     u""_s, u""_s, u"---"_s, u""_s, u"### Attachments"_s, u""_s,
                     u"- [notes.pdf](attachments/notes.pdf)\n"_s}));
}

TEST(MarkdownBody, InlineChecklistsAndFootnotesFollowTheBody)
{
    NoteRecord note = noteWithText({}, u"Body"_s);
    InlineChecklist checklist;
    checklist.items = {InlineChecklistItem::make(u"one"_s), InlineChecklistItem::make(u" "_s)};
    note.inlineChecklists = {checklist};
    note.inlineFootnotes = {{QUuid::createUuid(), u"First"_s},
                            {QUuid::createUuid(), u"   "_s},
                            {QUuid::createUuid(), u" Line one\ntwo "_s}};
    // Blank checklist items and blank footnotes are dropped before numbering, so the third
    // footnote becomes 2. Its second line is indented by three spaces, the width of "2. ", to stay
    // inside the item.
    EXPECT_EQ(document(note), lines({u"Body"_s, u""_s, u"- [ ] one"_s, u""_s, u""_s,
                                     u"### Footnotes"_s, u""_s, u"1. First"_s,
                                     u"2. Line one\n   two\n"_s}));
}

TEST(MarkdownBody, ObjectSectionsSitBetweenTheChecklistsAndTheFootnotes)
{
    NoteRecord note = noteWithText({}, u"Body"_s);
    InlineChecklist checklist;
    checklist.items = {InlineChecklistItem::make(u"one"_s)};
    note.inlineChecklists = {checklist};
    const InlineFootnote footnote{QUuid::createUuid(), u"Why"_s};
    note.inlineFootnotes = {footnote};
    FloatingNoteReference plan;
    plan.targetNoteID = QUuid::createUuid();
    // The shared id is what makes the link read "[Footnote 1]".
    plan.footnoteID = footnote.id;
    FloatingNoteReference gone;
    gone.targetNoteID = QUuid::createUuid();
    // Linked notes are listed from the top down, so this one follows the first.
    gone.y = 1;
    note.floatingNoteReferences = {plan, gone};
    // Only the first target has a title; the other gets the "Untitled note" fallback.
    const auto titles = [id = plan.targetNoteID](const QUuid &target) -> std::optional<QString> {
        if (target == id)
            return u"Plan"_s;
        return std::nullopt;
    };
    EXPECT_EQ(renderMarkdownBody(note, {}, {}, false, titles),
              lines({u"Body"_s, u""_s, u"- [ ] one"_s, u""_s, u""_s, u"### Linked Notes"_s, u""_s,
                     u"- Plan [Footnote 1]"_s, u"- Untitled note"_s, u""_s, u"### Footnotes"_s,
                     u""_s, u"1. Why\n"_s}));
}

TEST_F(MarkdownReminderTest, RemindersInDateOrderWithAnchorStateAndRepeat)
{
    NoteRecord note;
    NoteReminder later;
    later.nextFireDate = Date::fromUnixSeconds(1798880400); // 2027-01-02 09:00 UTC
    later.isEnabled = false;
    later.anchorTextPreview = u" Call Bob\n"_s;
    // Day 2 is written as Mon, so weekdays count from Sunday as 1.
    later.recurrence = NoteReminderRecurrence::onWeekdays({2});
    NoteReminder sooner;
    sooner.nextFireDate = Date::fromUnixSeconds(1798794000); // 2027-01-01 09:00 UTC
    sooner.anchorTextPreview = u"  "_s;
    // Stored in the wrong order on purpose: the output has to be sorted by date.
    note.reminders = {later, sooner};
    const QStringList written = document(note).split(u'\n');
    // The sixth part is the empty string that split() leaves after the final line feed.
    ASSERT_EQ(written.size(), 6);
    EXPECT_EQ(written[1], u"### Reminders");
    // A blank anchor text adds no colon. The time has a narrow no-break space, U+202F, before AM.
    EXPECT_EQ(written[3], u"- Jan 1, 2027, 9:00\u202FAM");
    EXPECT_EQ(written[4], u"- Jan 2, 2027, 9:00\u202FAM: Call Bob (off) (Repeats Mon)");
}
