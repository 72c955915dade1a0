/*
 * Checks that redactions, ratings, tallies, keywords and footnotes survive being cut or copied and
 * pasted back, with the ordinary paste and with the one that keeps formatting. Small builder
 * functions make notes whose text carries ids and whose records hold the matching values. An
 * editor wrapper loads such a note and collects what the editor reports, and settling it turns the
 * last delivery into a stored note. The comparison uses descriptions without ids, because keywords
 * and footnotes have to come back under new ones.
 */
#include "EditorTestSupport.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/formatting/TextFormats.h"
#include "editor/paste/PasteChain.h"
#include "editor/textview/MirvoTextView.h"
#include "model/inline/InlineItemMarkers.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>

namespace {

// What a note holds: its rich text and the records its inline items stand for.
struct RoundTripNote
{
    AttributedText body;
    QList<InlineRating> ratings;
    QList<InlineTally> tallies;
    QList<InlineKeyword> keywords;
    QMap<QUuid, QString> footnotes;
};

// Empty both when the attribute is missing at that position and when its text is not a valid id;
// the callers treat the two alike.
std::optional<QUuid> roundTripID(const AttributedText &body, qsizetype at, TextAttribute key)
{
    const auto text = body.attributesAt(at).get<QString>(key);
    return text ? Identifier::parse(*text) : std::nullopt;
}

// Describes the record a marker refers to. A marker whose id is missing or matches nothing gives
// "no record", so a paste that brings back the marker but loses its record differs from the
// original.
template<class Record>
QString roundTripRecord(const QList<Record> &records, const std::optional<QUuid> &id,
                        const std::function<QString(const Record &)> &describe)
{
    for (const Record &record : records) {
        if (id && record.id == *id)
            return describe(record);
    }
    return QStringLiteral("no record");
}

// The note as the user sees it, without ids: its text, then each redacted stretch, keyword and
// inline item with where it stands and what its record holds.
QStringList roundTripDescription(const RoundTripNote &note)
{
    // A keyword on "Plan B" after "call " gives the line "keyword 5+6 Plan B", and a tally of 4
    // after "Cups " gives "tally@5 4". Positions are part of the lines, so an item that returns in
    // the wrong place is noticed too.
    QStringList lines{note.body.text()};
    for (const ValueRun &run : note.body.valueRuns(TextAttribute::Blackout))
        lines.append(QStringLiteral("redacted %1+%2").arg(run.location).arg(run.length));
    for (const ValueRun &run : note.body.valueRuns(TextAttribute::Keyword)) {
        const std::optional<QUuid> id =
            roundTripID(note.body, run.location, TextAttribute::Keyword);
        lines.append(QStringLiteral("keyword %1+%2 ").arg(run.location).arg(run.length) +
                     roundTripRecord<InlineKeyword>(note.keywords, id,
                                                    [](const InlineKeyword &k) { return k.term; }));
    }
    for (const PlacedAttachment &placed : note.body.attachments()) {
        const QString at = QStringLiteral("@%1 ").arg(placed.position);
        switch (placed.attachment.kind) {
        case AttachmentKind::Rating:
            lines.append(u"rating" + at +
                         roundTripRecord<InlineRating>(
                             note.ratings,
                             roundTripID(note.body, placed.position, TextAttribute::RatingId),
                             [](const InlineRating &r) {
                                 return QStringLiteral("%1%2/%3")
                                     .arg(r.value)
                                     .arg(r.hasHalfStar ? QStringLiteral("½") : QString())
                                     .arg(r.maximum);
                             }));
            break;
        case AttachmentKind::Tally:
            lines.append(u"tally" + at +
                         roundTripRecord<InlineTally>(
                             note.tallies,
                             roundTripID(note.body, placed.position, TextAttribute::TallyId),
                             [](const InlineTally &t) { return QString::number(t.count); }));
            break;
        case AttachmentKind::Footnote: {
            const auto id = roundTripID(note.body, placed.position, TextAttribute::FootnoteId);
            lines.append(u"footnote" + at +
                         (id ? note.footnotes.value(*id, QStringLiteral("no record"))
                             : QStringLiteral("no id")));
            break;
        }
        // An attachment of another kind still gets a line, so one that turned up unexpectedly
        // would make the descriptions differ.
        default:
            lines.append(u"other attachment" + at);
        }
    }
    return lines;
}

// Every id the text's keywords and footnote markers carry.
QSet<QString> roundTripFreshIDs(const AttributedText &body)
{
    // Ratings and tallies are left out, since the tests ask for new ids only on keywords and
    // footnotes.
    QSet<QString> ids;
    for (const TextAttribute key : {TextAttribute::Keyword, TextAttribute::FootnoteId}) {
        for (const ValueRun &run : body.valueRuns(key))
            ids.insert(std::get<QString>(run.value));
    }
    return ids;
}

// The note in an editor whose reports land in a stored copy of it, as the store keeps it.
class RoundTripEditor
{
public:
    // The callbacks keep a pointer to this object, so it has to stay where it was built. `stored`
    // starts as a copy of the note and changes only through those callbacks and settle().
    explicit RoundTripEditor(const RoundTripNote &note)
        : stored(note), editor(note.body.text(), [this, &note](RichTextEditor &value) {
              value.richTextDataV2 = StoredRichText::richTextDataV2(note.body);
              value.inlineRatings = note.ratings;
              value.inlineTallies = note.tallies;
              value.inlineKeywords = note.keywords;
              for (auto it = note.footnotes.cbegin(); it != note.footnotes.cend(); ++it)
                  value.inlineFootnotes.append(InlineFootnote{it.key(), it.value(), Date(1), {}, {}});
              value.onFootnotesChange = [this](const QList<InlineFootnote> &list) {
                  // The report is a full list, so the map is emptied first; otherwise a footnote
                  // that was cut would remain in the store.
                  stored.footnotes.clear();
                  for (const InlineFootnote &footnote : list)
                      stored.footnotes.insert(footnote.id, footnote.text);
              };
              value.onInlineRatingsChange = [this](const auto &list) {
                  stored.ratings = list;
              };
              value.onInlineTalliesChange = [this](const auto &list) {
                  stored.tallies = list;
              };
              value.onInlineKeywordsChange = [this](const auto &list) {
                  stored.keywords = list;
              };
          })
    {}

    // Long enough for the editor to hand everything on, then what reached the store.
    void settle()
    {
        // Closing the undo step and moving the test's clock on by a second lets delayed reports go
        // out without real waiting. Only then is the last delivery the current text, and there has
        // to be at least one.
        endUndoStep();
        editor.scheduler.advanceSeconds(1);
        const Delivered &last = editor.deliveries.last();
        // An empty note is stored without rich text.
        stored.body =
            StoredRichText::attributedTextFromStoredRichText(last.richTextDataV2, last.richTextData)
                .value_or(AttributedText(last.text, {}));
    }

    // Declared before `editor`, so it exists before the editor's callbacks can run and is
    // destroyed after them.
    RoundTripNote stored;
    EditorFixture editor;
};

// Fixed ids let the test compare what comes back after a paste with what the original note
// carried.
const QUuid ratingID = *Identifier::parse(u"5D0C9E1A-0000-4000-8000-0000000000B1");
const QUuid tallyID = *Identifier::parse(u"5D0C9E1A-0000-4000-8000-0000000000B2");
const QUuid keywordID = *Identifier::parse(u"5D0C9E1A-0000-4000-8000-0000000000B3");
const QUuid footnoteID = *Identifier::parse(u"5D0C9E1A-0000-4000-8000-0000000000B4");

RoundTripNote roundTripRedacted(std::initializer_list<std::pair<QString, bool>> pieces)
{
    RoundTripNote note;
    for (const auto &[text, redacted] : pieces)
        note.body.append(text, redacted
                                   ? attributesOf({{TextAttribute::Blackout, qint64(1)}})
                                   : TextAttributes());
    return note;
}

// The same id stands in the marker's attribute and in the record; that match is what joins the
// two.
RoundTripNote roundTripRating()
{
    const InlineRating rating{ratingID, 3, true, 5, false};
    RoundTripNote note;
    note.body.append(u"Mood ", {});
    note.body.appendAttachment(
        InlineItemMarkers::ratingMarker(rating),
        attributesOf({{TextAttribute::RatingId, Identifier::text(ratingID)}}));
    note.body.append(u" today", {});
    note.ratings = {rating};
    return note;
}

RoundTripNote roundTripTally()
{
    const InlineTally tally{tallyID, 4};
    RoundTripNote note;
    note.body.append(u"Cups ", {});
    note.body.appendAttachment(
        InlineItemMarkers::tallyMarker(tally),
        attributesOf({{TextAttribute::TallyId, Identifier::text(tallyID)}}));
    note.tallies = {tally};
    return note;
}

RoundTripNote roundTripKeyword(bool redactedBeside)
{
    RoundTripNote note;
    note.body.append(u"call ", {});
    note.body.append(u"Plan B",
                     attributesOf({{TextAttribute::Keyword, Identifier::text(keywordID)}}));
    note.body.append(u" at ", {});
    note.body.append(u"noon", redactedBeside
                                  ? attributesOf({{TextAttribute::Blackout, qint64(1)}})
                                  : TextAttributes());
    // The 5 and 6 repeat where the keyword stands in the text: after the five characters of "call
    // ", six characters long. Changing the text means changing them as well.
    note.keywords = {InlineKeyword{keywordID, QStringLiteral("Plan B"), 5, 6, Date(1)}};
    return note;
}

RoundTripNote roundTripFootnote()
{
    RoundTripNote note;
    note.body.append(u"cited", {});
    // The marker has no content of its own. The footnote's text is found only through the id, in
    // the map below.
    note.body.appendAttachment(
        TextAttachment{AttachmentKind::Footnote, {}, {}, {}},
        attributesOf({{TextAttribute::FootnoteId, Identifier::text(footnoteID)}}));
    note.body.append(u" here", {});
    note.footnotes = {{footnoteID, QStringLiteral("Page 12 of the report")}};
    return note;
}

} // namespace

TEST(CutAndPasteRoundTripTest, CuttingEverythingAndPastingItBackGivesTheNoteBackAsItWas)
{
    const struct
    {
        const char *name;
        RoundTripNote note;
    } cases[] = {
        {"a redacted word", roundTripRedacted({{"my ", false}, {"secret", true}, {" pin", false}})},
        {"redaction over two lines", roundTripRedacted({{"a\n", false}, {"b c\nd", true}})},
        {"a rating with a half star", roundTripRating()},
        {"a tally", roundTripTally()},
        {"a keyword pill", roundTripKeyword(false)},
        {"a keyword pill beside a redacted word", roundTripKeyword(true)},
        {"a footnote marker", roundTripFootnote()},
    };
    for (const auto &c : cases) {
        for (const bool keepFormatting : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(keepFormatting ? "Ctrl+Shift+V" : "Ctrl+V");
            RoundTripEditor f(c.note);
            // Cutting through the keys takes the same way a user does: select all, then cut.
            f.editor.key(Qt::Key_A, Qt::ControlModifier);
            f.editor.key(Qt::Key_X, Qt::ControlModifier);
            f.settle();
            // `stored` began as the original note, so without this check the later comparison
            // could succeed merely because neither the cut nor the paste had been reported.
            ASSERT_EQ(f.stored.body.text(), QString()) << "the cut reached the store";
            EXPECT_TRUE(f.stored.ratings.isEmpty() && f.stored.tallies.isEmpty() &&
                        f.stored.keywords.isEmpty());
            if (keepFormatting)
                f.editor.view()->pasteChain().pasteKeepingFormatting();
            else
                f.editor.key(Qt::Key_V, Qt::ControlModifier);
            f.settle();

            EXPECT_EQ(f.editor.text(), c.note.body.text());
            // Compares what reached the store, while the line above looks at the editor's own
            // text.
            EXPECT_EQ(roundTripDescription(f.stored), roundTripDescription(c.note));
            EXPECT_TRUE(roundTripFreshIDs(f.stored.body)
                            .intersect(roundTripFreshIDs(c.note.body))
                            .isEmpty())
                << "pasted keywords and footnotes are new ones";
        }
    }
}

TEST(CutAndPasteRoundTripTest, TheOrdinaryPasteTakesTheCaretsStyleAndKeepsTheRedaction)
{
    for (const bool keepFormatting : {false, true}) {
        SCOPED_TRACE(keepFormatting ? "Ctrl+Shift+V" : "Ctrl+V");
        RoundTripNote note;
        note.body.append(u"plain ", {});
        note.body.append(u"secret",
                         attributesOf({{TextAttribute::Blackout, qint64(1)},
                                              {TextAttribute::FontWeight, qint64(700)}}));
        RoundTripEditor f(note);
        // Position 6, length 6: the word "secret" after the six characters of "plain ".
        f.editor.view()->setSelectedRange(TextRange{6, 6});
        f.editor.view()->textClipboard().copyToClipboard();
        // The copy goes in front of the original, so it takes positions 6 to 11 and the original
        // moves to 12 to 17. Position 6 therefore checks the pasted word and 12 the one that was
        // there.
        f.editor.caret(6);
        if (keepFormatting)
            f.editor.view()->pasteChain().pasteKeepingFormatting();
        else
            f.editor.key(Qt::Key_V, Qt::ControlModifier);

        EXPECT_EQ(f.editor.text(), QStringLiteral("plain secretsecret"));
        EXPECT_TRUE(f.editor.has(6, TextAttribute::Blackout));
        EXPECT_TRUE(f.editor.has(11, TextAttribute::Blackout));
        // A redaction turned into a mere background color would look much the same, but would no
        // longer count as one.
        EXPECT_FALSE(f.editor.formatAt(6).hasProperty(QTextFormat::BackgroundBrush))
            << "the black background of the copy is redaction again";
        // The copied word is bold and the text before the caret is not. The ordinary paste
        // therefore gives plain weight, and the one that keeps formatting gives bold.
        EXPECT_EQ(TextFormats::isBold(f.editor.formatAt(6)), keepFormatting);
        EXPECT_TRUE(TextFormats::isBold(f.editor.formatAt(12)));
    }
}
