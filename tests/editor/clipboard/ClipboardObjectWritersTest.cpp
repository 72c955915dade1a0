/*
 * Checks what ObjectCopyWriters::write puts into a QMimeData for a floating object: its plain
 * text, its own format and the extra flavours some objects have. Records mostly come from JSON
 * literals through one helper, and a second helper wraps such a record in a copy that can be run
 * later. The first test runs a table of those copies against expected text, the second decodes
 * each written record and compares it with the one that went in, and the third looks at the exact
 * formats and at rich text. No view or system clipboard is involved, as each test hands write its
 * own QMimeData.
 */
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/ObjectCopyWriters.h"
#include "model/objects/FloatingChecklist.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingCountdown.h"
#include "model/objects/FloatingDivider.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/FloatingMindMap.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "model/objects/cards/FloatingProgress.h"
#include "model/objects/FloatingShape.h"
#include "model/objects/cards/FloatingShortcut.h"
#include "model/tables/FloatingTable.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QMimeData>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A record as its own reader makes it from stored JSON, so members held as read (a clicker's
// count, a table's style) are there as in a note.
template<class Record> Record objectWritersRecord(const char *json)
{
    // Malformed JSON does not fail by itself here: fromJson gives a null document, whose object()
    // is empty, so the reader sees the same as for "{}". A typo in a literal therefore tends to
    // show up later, as a wrong text or value.
    const auto record = Json<Record>::read(QJsonDocument::fromJson(json).object());
    EXPECT_TRUE(record.has_value()) << json;
    // EXPECT_TRUE lets the function go on after a failure, so an unreadable record still needs a
    // value to return.
    return record.value_or(Record{});
}

using ObjectWritersCopy = std::function<void(QMimeData &)>;

// The JSON is read when the case is built, not when the copy runs. The lambda owns the record, so
// the case can be stored and called later.
template<class Record> ObjectWritersCopy objectWritersCopyOf(const char *json)
{
    return [record = objectWritersRecord<Record>(json)](QMimeData &data) {
        ObjectCopyWriters::write(data, record);
    };
}

// The std::function hides the record type, which lets clickers, tables and mind maps share one
// list of cases.
struct ObjectWritersTextCase
{
    const char *name;
    ObjectWritersCopy copy;
    std::optional<QString> plainText; // none: no plain text at all
};

} // namespace

TEST(ClipboardObjectWriters, PlainTextOfEachKind)
{
    // Kept apart from the table because write takes the note's title as a further argument for
    // this kind. The cases that use it capture it by reference, so it has to outlive them.
    const FloatingNoteReference reference = objectWritersRecord<FloatingNoteReference>(
        R"({"id":"5C4F8E60-1D1B-4C1E-9E43-0D7A4A1B2C3D","targetNoteID":"6C4F8E60-1D1B-4C1E-9E43-0D7A4A1B2C3D"})");
    // Blank titles fall back to a word for the kind. The mind map lists the child before its
    // parent, so the outline order has to come from parentID. In tables a tab parts cells and a
    // line feed parts rows, and a cell holding a tab, a line feed or a quote is quoted with its
    // quotes doubled: a"b becomes "a""b". A lone carriage return stays bare. With two columns, a
    // row of just 1 is written as 1 and a tab, while a row of 2, 3, 4 loses the 4.
    const std::vector<ObjectWritersTextCase> cases = {
        {"clicker trims its title",
         objectWritersCopyOf<FloatingClicker>(R"({"title":" Laps\n","count":12})"), "Laps: 12"},
        {"untitled clicker with a negative count",
         objectWritersCopyOf<FloatingClicker>(R"({"count":-3})"), "Clicker: -3"},
        {"blank progress", objectWritersCopyOf<FloatingProgress>(R"({"title":"  "})"), "Progress"},
        {"blank shortcut", objectWritersCopyOf<FloatingShortcut>(R"({"name":" \n"})"), "Shortcut"},
        {"untitled focus timer", objectWritersCopyOf<FloatingFocusTimer>("{}"), "Timer"},
        {"mind map outline",
         objectWritersCopyOf<FloatingMindMap>(
             R"({"nodes":[{"id":"00000000-0000-0000-0000-000000000002","parentID":"00000000-0000-0000-0000-000000000001","text":"Child"},
                          {"id":"00000000-0000-0000-0000-000000000001","text":"Root"}]})"),
         "- Root\n  - Child"},
        {"blank shape has no text", objectWritersCopyOf<FloatingShape>(R"({"text":" "})"),
         std::nullopt},
        {"shape label trimmed", objectWritersCopyOf<FloatingShape>(R"({"text":" Go \n"})"), "Go"},
        {"divider has no text", objectWritersCopyOf<FloatingDivider>("{}"), std::nullopt},
        {"empty code is still text", objectWritersCopyOf<FloatingCodeBlock>(R"({"code":""})"),
         QString()},
        {"folder", objectWritersCopyOf<FloatingFolderShortcut>(R"({"displayName":"Work"})"),
         "Work"},
        {"link", objectWritersCopyOf<FloatingLinkPreview>(R"({"urlString":"https://a.example"})"),
         "https://a.example"},
        {"contact", objectWritersCopyOf<FloatingContactCard>(R"({"value":"+44 1"})"), "+44 1"},
        {"empty checklist has no text", objectWritersCopyOf<FloatingChecklist>("{}"), std::nullopt},
        {"note reference with a title",
         [&](QMimeData &data) {
             // A given title becomes the text, while an empty title and no title both leave the
             // plain text out, as the next two cases show.
             ObjectCopyWriters::write(data, reference, QStringLiteral("Plans"));
         },
         "Plans"},
        {"note reference with an empty title",
         [&](QMimeData &data) { ObjectCopyWriters::write(data, reference, QString()); },
         std::nullopt},
        {"note reference without a title",
         [&](QMimeData &data) { ObjectCopyWriters::write(data, reference, std::nullopt); },
         std::nullopt},
        {"quoted cell",
         objectWritersCopyOf<FloatingTable>(
             R"({"style":{"showsHeader":false},"columns":[{"title":"A"}],"rows":[{"cells":[{"rawValue":"a\"b"}]}]})"),
         R"("a""b")"},
        {"line break quoted, carriage return and formula as typed",
         objectWritersCopyOf<FloatingTable>(
             R"({"style":{"showsHeader":false},"columns":[{"title":"A"},{"title":"B"},{"title":"C"}],
                 "rows":[{"cells":[{"rawValue":"x\ny"},{"rawValue":"\r"},{"rawValue":"=A1+1"}]}]})"),
         "\"x\ny\"\t\r\t=A1+1"},
        {"no columns read as two untitled ones, rows padded",
         objectWritersCopyOf<FloatingTable>(R"({"rows":[{"cells":[{"rawValue":"kept"}]},{}]})"),
         "\t\nkept\t\n\t"},
        {"header alone, short rows padded, extra cells dropped",
         objectWritersCopyOf<FloatingTable>(
             R"({"columns":[{"title":"Na\tme"},{"title":"B"}],"rows":[{"cells":[{"rawValue":"1"}]},
                 {"cells":[{"rawValue":"2"},{"rawValue":"3"},{"rawValue":"4"}]}]})"),
         "\"Na\tme\"\tB\n1\t\n2\t3"},
        {"header off and every row deleted",
         [table = objectWritersRecord<FloatingTable>(
              R"({"style":{"showsHeader":false},"columns":[{"title":"A"}]})")](QMimeData &data) {
             // The captured table is const inside the lambda, so the rows are removed from a copy.
             // With the header off and no rows there is no line to write, hence no text at all.
             FloatingTable emptied = table;
             emptied.rows.clear();
             ObjectCopyWriters::write(data, emptied);
         },
         std::nullopt},
    };
    // A fresh QMimeData for each case keeps a flavour from one copy from passing for that of the
    // next.
    for (const ObjectWritersTextCase &testCase : cases) {
        QMimeData data;
        testCase.copy(data);
        // Presence is compared on its own because text() returns an empty string both for missing
        // and for empty text. Only hasText tells the empty code block, which has text, from the
        // blank shape, which has none.
        EXPECT_EQ(data.hasText(), testCase.plainText.has_value()) << testCase.name;
        if (testCase.plainText) {
            EXPECT_EQ(data.text(), *testCase.plainText) << testCase.name;
        }
    }
}

TEST(ClipboardObjectWriters, EachRecordReadsBackUnderItsOwnFormat)
{
    // Writes a record, decodes the bytes under the given format and compares the result with the
    // record that went in. The lambda is generic, so one body serves each record type.
    const auto roundTrip = [](const auto &record, QLatin1StringView format) {
        QMimeData data;
        ObjectCopyWriters::write(data, record);
        using Record = std::decay_t<decltype(record)>;
        // A format that was not written gives an empty byte array here, so a record filed under
        // another format's name does not get through.
        const auto back = ClipboardFormats::decodeJson<Record>(data.data(QString(format)));
        EXPECT_TRUE(back.has_value()) << format.data();
        if (back) {
            EXPECT_EQ(*back, record) << format.data();
        }
    };
    using namespace ClipboardFormats;
    // The pairs below tie each type to its format constant; a new kind of object needs a line of
    // its own here.
    roundTrip(objectWritersRecord<FloatingClicker>(
                  R"({"id":"00000000-0000-0000-0000-0000000000C1","count":12})"),
              floatingClicker);
    roundTrip(objectWritersRecord<FloatingCountdown>(R"({"title":"Exam","targetDate":800000000})"),
              floatingCountdown);
    roundTrip(objectWritersRecord<FloatingShortcut>(R"({"name":"Run"})"), floatingShortcut);
    roundTrip(objectWritersRecord<FloatingProgress>(R"({"title":"Read","current":3})"),
              floatingProgress);
    roundTrip(objectWritersRecord<FloatingMindMap>(R"({"title":"Ideas"})"), floatingMindMap);
    roundTrip(objectWritersRecord<FloatingFocusTimer>(R"({"title":"Deep"})"), floatingFocusTimer);
    roundTrip(objectWritersRecord<FloatingShape>(R"({"text":"Hi"})"), floatingShape);
    roundTrip(objectWritersRecord<FloatingDivider>("{}"), floatingDivider);
    roundTrip(objectWritersRecord<FloatingCodeBlock>(R"({"code":"x = 1"})"), floatingCodeBlock);
    roundTrip(objectWritersRecord<FloatingFolderShortcut>(R"({"displayName":"Work"})"),
              floatingFolderShortcut);
    roundTrip(objectWritersRecord<FloatingLinkPreview>(R"({"urlString":"https://a.example"})"),
              floatingLinkPreview);
    roundTrip(objectWritersRecord<FloatingContactCard>(R"({"value":"+44 1"})"),
              floatingContactCard);
    roundTrip(objectWritersRecord<FloatingChecklist>(R"({"title":"Jobs","items":[{"text":"a"}]})"),
              floatingChecklist);
    roundTrip(objectWritersRecord<FloatingTable>(R"({"columns":[{"title":"A"}]})"), floatingTable);
}

TEST(ClipboardObjectWriters, ExtraFlavoursOnlyWhereTheObjectHasThem)
{
    using namespace ClipboardFormats;
    QMimeData divider;
    // Comparing the full list of formats also rules out plain text and rich text, not just a
    // particular extra flavour.
    ObjectCopyWriters::write(divider, FloatingDivider{});
    EXPECT_EQ(divider.formats(), QStringList{QString(floatingDivider)});

    QMimeData blankShape;
    // A label of only a line break counts as blank, so the shape is left with its own format
    // alone.
    ObjectCopyWriters::write(blankShape, objectWritersRecord<FloatingShape>(R"({"text":"\n"})"));
    EXPECT_EQ(blankShape.formats(), QStringList{QString(floatingShape)});

    FloatingCodeBlock block;
    QMimeData plainBlock;
    ObjectCopyWriters::write(plainBlock, block);
    EXPECT_FALSE(plainBlock.hasFormat(QString(rtf)));
    // The bytes are compared as they stand below, so the writer has to hand on stored rich text
    // unchanged and not build it anew from the code.
    block.richTextData = QByteArray("{\\rtf1 x}");
    QMimeData richBlock;
    ObjectCopyWriters::write(richBlock, block);
    EXPECT_EQ(richBlock.data(QString(rtf)), *block.richTextData);

    FloatingTextBox box;
    box.id = QUuid::createUuid();
    box.text = QStringLiteral("inside");
    FloatingTextBoxClipboardBundle bundle;
    bundle.box = box;
    QMimeData boxData;
    // A text box is written twice over, once alone and once within its bundle, and both are
    // decoded below.
    ObjectCopyWriters::write(boxData, box, bundle);
    EXPECT_EQ(boxData.text(), QStringLiteral("inside"));
    // The decoded optional is compared with a plain value; a failed decode is an empty optional
    // and so counts as unequal.
    EXPECT_EQ(ClipboardFormats::decodeJson<FloatingTextBoxClipboardBundle>(
                  boxData.data(QString(floatingTextBoxBundle))),
              bundle);
    EXPECT_EQ(ClipboardFormats::decodeJson<FloatingTextBox>(boxData.data(QString(floatingTextBox))),
              box);
}
