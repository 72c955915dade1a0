/*
 * Pins the text written when notes are archived, mostly as whole strings, so that a change in
 * spacing, order or wording shows. archiveNoteSection turns one record, optional rich text and an
 * optional manifest of saved files into a section, and archiveFileText puts a header before the
 * sections and separators between them. archiveObjectsText covers the floating objects and
 * reminders of a note. The last test checks how such a file is recognised again by its first line
 * and its name.
 */
#include "model/archive/ArchiveAttachmentManifest.h"
#include "model/archive/ArchiveNoteText.h"
#include "model/archive/ArchiveTextHelpers.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/AttributedText.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

InlineChecklistItem checklistItem(const QString &text, bool checked, int indent = 0)
{
    InlineChecklistItem entry;
    entry.id = QUuid::createUuid();
    entry.text = text;
    entry.isChecked = checked;
    entry.indent = indent;
    return entry;
}

// Fixed to UTC so that the expected timestamps do not depend on the time zone of the machine.
Date utcDate(int year, int month, int day, int hour)
{
    return Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC));
}

} // namespace

TEST(ArchiveTextHelpersTest, NumberText)
{
    // Values are rounded to one decimal, and a whole result loses its ".0". 2.25 is exact in
    // binary and lies halfway, so it shows that ties go to the even digit, 2.2. -0.004 must not
    // become "-0". 1e20 and -1e19 lie outside the range of a 64-bit integer, so whole numbers
    // cannot simply be cast to one.
    const std::pair<double, const char *> cases[] = {
        {3.004, "3"},     {2.996, "3"},     {-2.004, "-2"},  {-0.004, "0"},
        {2.5, "2.5"},     {2.44, "2.4"},    {2.46, "2.5"},   {2.25, "2.2"},
        {1234567.89, "1234567.9"},          {240.004, "240"}, {240.5, "240.5"},
        {1e20, "100000000000000000000"},    {-1e19, "-10000000000000000000"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(archiveNumberText(value), QLatin1StringView(text)) << value;
    EXPECT_EQ(archiveNumberText(std::numeric_limits<double>::infinity()), u"inf");
}

TEST(ArchiveTextHelpersTest, OrderAndFootnotes)
{
    NoteRecord a, b, c, never;
    a.id = QUuid::createUuid();
    b.id = QUuid::createUuid();
    c.id = QUuid::createUuid();
    never.id = QUuid::createUuid();
    const QHash<QUuid, Date> viewed{{a.id, Date(10)}, {b.id, Date(20)}, {c.id, Date(10)}};
    // a and c were viewed at the same time and keep their input order, so the sort has to be
    // stable. A note without an entry goes last, although it comes first in the input.
    const QList<NoteRecord> ordered = notesOrderedByLastViewed({never, a, b, c}, viewed);
    QList<QUuid> ids;
    for (const NoteRecord &note : ordered)
        ids.append(note.id);
    EXPECT_EQ(ids, (QList<QUuid>{b.id, a.id, c.id, never.id}));

    InlineFootnote blank, spaced;
    blank.text = u"   \n"_s;
    spaced.text = u" x "_s;
    const QList<InlineFootnote> kept = nonBlankFootnotes({blank, spaced});
    ASSERT_EQ(kept.size(), 1);
    // Blank space decides only whether a footnote is kept; the text itself is not trimmed.
    EXPECT_EQ(kept.first().text, u" x ");
}

// The example archive of one note with a checklist, a divider, a reminder and a saved file.
TEST(ArchiveNoteTextTest, TripArchiveByteForByte)
{
    NoteRecord note;
    note.id = QUuid(u"6F1C2A34-0B7D-4E55-9A10-3C2B8E77D001"_s);
    note.title = u"Trip"_s;
    note.text = u"Pack the bags.\n"_s;
    FloatingChecklist packing;
    packing.title = u"Packing"_s;
    // An indent of 1 adds two spaces before the box, and the progress count follows the text in
    // brackets.
    InlineChecklistItem visa = checklistItem(u"Visa"_s, false, 1);
    visa.progressEnabled = true;
    visa.progressCurrent = 2;
    packing.items = {checklistItem(u"Passport"_s, true), visa};
    note.floatingChecklists = {packing};
    note.floatingDividers = {FloatingDivider{}};
    NoteReminder reminder;
    reminder.nextFireDate = utcDate(2026, 1, 6, 8);
    reminder.sound = ReminderSound::bark;
    note.reminders = {reminder};

    ArchiveAttachmentManifest manifest;
    FloatingFileAttachment file;
    // Each entry pairs an attachment with the name its file was saved under, and that name is what
    // the archive prints.
    manifest.floatingFiles = {{file, u"Itinerary.pdf"_s}};
    manifest.sidecarRelativePath = u"./Archive 2026-01-05 at 3.04.05 PM_files/"_s;

    const QString section = archiveNoteSection(note, std::nullopt, &manifest, {});
    const QString text = archiveFileText({note.id}, u"January 5, 2026 at 3:04 PM"_s, {section});
    // Blocks are separated by one blank line. The body's own trailing newline is dropped, or there
    // would be two before the checklist. The id is printed in upper case without braces, and the
    // file ends without a newline.
    EXPECT_EQ(text, u"Mirvo Archive v1\n"
                    "Note ID: 6F1C2A34-0B7D-4E55-9A10-3C2B8E77D001\n"
                    "Mirvo Archive: January 5, 2026 at 3:04 PM\n"
                    "════════════════════════════════════════════\n"
                    "\n"
                    "Title: Trip\n"
                    "\n"
                    "Pack the bags.\n"
                    "\n"
                    "Checklist: Packing\n"
                    "  [x] Passport\n"
                    "    [ ] Visa (Worked on 2 times)\n"
                    "\n"
                    "Dividers:\n"
                    "  • full width\n"
                    "\n"
                    "Reminders:\n"
                    "  • 2026-01-06T08:00:00.000Z [enabled; sound bark]\n"
                    "\n"
                    "Attachments saved to: ./Archive 2026-01-05 at 3.04.05 PM_files/\n"
                    "  • Itinerary.pdf: floating file attachment"_s);
}

TEST(ArchiveNoteTextTest, SectionsAndSeparators)
{
    NoteRecord shopping;
    shopping.id = QUuid::createUuid();
    shopping.title = u"Shopping\nlist"_s;
    // The title has to stay on one line, so its newline becomes a space. Without a manifest there
    // is no attachments block.
    const QString one = archiveFileText({shopping.id}, u"now"_s,
                                        {archiveNoteSection(shopping, std::nullopt, nullptr, {})});
    EXPECT_TRUE(one.endsWith(u"═\n\nTitle: Shopping list"_s)) << one.toStdString();

    NoteRecord empty;
    EXPECT_EQ(archiveNoteSection(empty, std::nullopt, nullptr, {}), u"");
    // The id line is written for a single note only. An empty section keeps its place between two
    // separators, so the sections still match the notes by position.
    const QString two = archiveFileText({shopping.id, empty.id}, u"now"_s, {u"A"_s, u""_s, u"B"_s});
    EXPECT_FALSE(two.contains(u"Note ID: "_s));
    EXPECT_TRUE(two.endsWith(u"\n\nA\n\n---\n\n\n\n---\n\nB"_s));

    ArchiveAttachmentManifest nothingSaved;
    nothingSaved.sidecarRelativePath = u"./x_files/"_s;
    // One image with a null name counts as nothing saved, so the result is nullopt and not a
    // heading with an empty list.
    nothingSaved.inlineImageNames = {QString()};
    EXPECT_EQ(archiveAttachmentsText(nothingSaved), std::nullopt);
}

TEST(ArchiveNoteTextTest, RichBodyUsesSavedNames)
{
    NoteRecord note;
    note.codeBlocks = {CodeSnippet{}};
    note.codeBlocks[0].code = u"print(1)"_s;
    note.codeBlocks[0].language = u"Python"_s;
    AttributedText rich(u"Look "_s);
    // The attachments carry only their kind. The image's name comes from the manifest and the code
    // from the note's codeBlocks, so both lists must follow the order of the attachments in the
    // text.
    TextAttachment picture;
    picture.kind = AttachmentKind::Image;
    rich.appendAttachment(picture, {});
    TextAttachment code;
    code.kind = AttachmentKind::CodeBlock;
    rich.appendAttachment(code, {});
    ArchiveAttachmentManifest manifest;
    manifest.inlineImageNames = {u"photo (2).png"_s};
    manifest.sidecarRelativePath = u"./A_files/"_s;
    // Each attachment starts on a new line, and the language is put in lower case for the code
    // fence. The rich text supplies the body here, as the note's plain text was not set.
    EXPECT_EQ(archiveNoteSection(note, rich, &manifest, {}),
              u"Look \n[Image: photo (2).png]\n\n```python\nprint(1)\n```\n\n"
              "Attachments saved to: ./A_files/\n  • photo (2).png: image"_s);
}

TEST(ArchiveObjectsTextTest, EntryLines)
{
    NoteRecord note;
    FloatingShape emoji;
    emoji.kind = FloatingShapeKind::emoji;
    emoji.colorHex = u"FF0000"_s;
    // This angle is too small to print, so the entry has no rotation. The colour is left out for
    // an emoji as well.
    emoji.rotation = 0.00005;
    FloatingShape outline;
    outline.filled = false;
    // Half of pi in radians, printed as 90°.
    outline.rotation = 1.5707963267948966;
    outline.colorHex = u"00FF00"_s;
    outline.text = u"Top\nBottom"_s;
    // Puts this shape above the emoji, so it is listed first although it is added second.
    outline.y = -1;
    note.floatingShapes = {emoji, outline};
    FloatingDivider fixed;
    fixed.widthPoints = 240.004;
    note.floatingDividers = {fixed};
    FloatingClicker steps;
    steps.title = u"Steps"_s;
    steps.count = 7;
    FloatingClicker goal = steps;
    // The step is printed because it was set to 5; the counter above leaves it out. An untitled
    // counter falls back to "Clicker".
    goal.step = 5;
    goal.goal = 100;
    note.floatingClickers = {steps, goal, FloatingClicker{}};
    FloatingProgress none;
    // A target of zero must give 0% and not a division by zero. The next bar shows that the
    // percentage is not capped: 150 of 100 is 150%.
    none.target = 0;
    FloatingProgress over;
    over.current = 150;
    over.target = 100;
    over.unit = u"km"_s;
    note.floatingProgress = {none, over};
    FloatingFocusTimer stopwatch;
    stopwatch.mode = FloatingFocusTimer::Mode::stopwatch;
    note.floatingFocusTimers = {stopwatch};
    FloatingLinkPreview link;
    link.urlString = u"https://example.org"_s;
    // A title equal to the address is not printed a second time.
    link.title = link.urlString;
    note.floatingLinkPreviews = {link};
    NoteReminder weekly;
    weekly.nextFireDate = utcDate(2026, 1, 6, 8);
    // Given out of order on purpose; the text lists the days as 2, 4, 6.
    weekly.recurrence = NoteReminderRecurrence::onWeekdays({6, 2, 4});
    weekly.isEnabled = false;
    weekly.sound = ReminderSound::none;
    weekly.anchor = ReminderAnchor{ReminderAnchor::Kind::floatingChecklistItem, {}, {}};
    weekly.anchorTextPreview = u" buy\nmilk "_s;
    // Copied before the changes below, so it shares the silenced state and the sound. Its date is
    // a day earlier, which puts it first in the output. An empty set of weekdays still prints the
    // word, followed by no days.
    NoteReminder empty = weekly;
    empty.nextFireDate = utcDate(2026, 1, 5, 8);
    empty.recurrence = NoteReminderRecurrence::onWeekdays({});
    empty.anchor.reset();
    empty.anchorTextPreview.reset();
    note.reminders = {weekly, empty};

    EXPECT_EQ(archiveObjectsText(note, {}),
              u"Dividers:\n  • fixed width 240 pt\n\n"
              "Shapes:\n  • rectangle (outline 2 pt; 120 × 90 pt; color #00FF00; rotation 90°)\n"
              "    Top\n    Bottom\n"
              "  • emoji sticker (white border; 120 × 90 pt)\n\n"
              "Links:\n  • https://example.org\n\n"
              "Counters:\n  • Steps: 7\n  • Steps: 7 of 100 (step 5)\n  • Clicker: 0\n\n"
              "Progress:\n  • Progress: 0.0 of 0.0 (0%)\n  • Progress: 150.0 of 100.0 km (150%)\n\n"
              "Timers:\n  • Timer: 0 min (stopwatch)\n\n"
              "Reminders:\n"
              "  • 2026-01-05T08:00:00.000Z [silenced; weekdays ; sound none]\n"
              "  • 2026-01-06T08:00:00.000Z [silenced; weekdays 2, 4, 6; sound none; "
              "target Checklist Item]: buy milk"_s);
}

TEST(ArchiveObjectsTextTest, ChecklistsAndMindMapCycles)
{
    NoteRecord note;
    FloatingChecklist blank;
    // An item of spaces only is left out. Without a title the whole checklist then disappears,
    // while the titled copy keeps its heading line.
    blank.items = {checklistItem(u"  "_s, false)};
    FloatingChecklist titled = blank;
    titled.title = u"Errands"_s;
    titled.y = 100;
    note.floatingChecklists = {blank, titled};

    FloatingMindMap map;
    MindMapNode a, b, c;
    a.id = QUuid::createUuid();
    b.id = QUuid::createUuid();
    c.id = QUuid::createUuid();
    a.parentID = b.id; // a synced cycle: a under b, b under a
    b.parentID = a.id;
    c.parentID = a.id;
    a.text = u"A"_s;
    c.text = u"C"_s;
    // All three nodes have a parent, so no root exists to start from. The output starts at a, the
    // first in the list, and goes down to b and c. b's child is a again, which has been written
    // already, so the walk ends there and each node appears once.
    map.nodes = {a, b, c};
    note.floatingMindMaps = {map};
    EXPECT_EQ(archiveObjectsText(note, {}),
              u"Checklist: Errands\n\n"
              "Mind Maps:\n  • Mind Map\n    - A\n      - Untitled idea\n      - C"_s);
}

TEST(ArchiveRecognitionTest, FirstLineTellsAnArchive)
{
    // The first line has to be complete: the same words without a line break do not count, while
    // \n and \r\n both do. A byte order mark in front, another version number or bytes that are
    // not valid UTF-8 are refused.
    const std::pair<QByteArray, bool> starts[] = {
        {"Mirvo Archive v1\nNote", true},
        {"Mirvo Archive v1\r\n", true},
        {"Mirvo Archive v1", false},
        {"\xEF\xBB\xBFMirvo Archive v1\n", false},
        {"Mirvo Archive v2\n", false},
        {"\xFF\xFE", false},
    };
    for (const auto &[bytes, archive] : starts)
        EXPECT_EQ(beginsAsArchive(bytes), archive) << bytes.toStdString();
    // The extension is matched without regard to case, must come last and needs a name in front of
    // it.
    EXPECT_TRUE(hasArchiveFileName(u"Archive 1.TXT"));
    EXPECT_FALSE(hasArchiveFileName(u"Archive 1.txt.bak"));
    EXPECT_FALSE(hasArchiveFileName(u".txt"));
}
