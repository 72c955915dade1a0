/*
 * Checks the text that carries note identifiers through a drag: makeLibraryDragPayload writes it,
 * parseLibraryDragPayload reads one text and parseLibraryDragPayloads reads all the texts of a
 * drop. Reading skips entries it cannot parse and is bounded in text length and in number of
 * notes.
 */
#include "model/library/LibraryDragPayload.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>

namespace {

QUuid libraryDragTestId(int n)
{
    // The letters are lower case on purpose: the written payload is expected in upper case.
    return QUuid(QStringLiteral("abcdef00-0000-0000-0000-%1").arg(n, 12, 10, QChar(u'0')));
}

} // namespace

TEST(LibraryDragPayloadTest, WritesOneBareIdOrAPrefixedList)
{
    const QUuid a = libraryDragTestId(1);
    const QUuid b = libraryDragTestId(2);
    EXPECT_EQ(makeLibraryDragPayload({a}), u"ABCDEF00-0000-0000-0000-000000000001"_qs);
    EXPECT_EQ(makeLibraryDragPayload({b, a}),
              u"notes:"_qs + Identifier::text(b) + u","_qs + Identifier::text(a));
    EXPECT_EQ(makeLibraryDragPayload({}), u"notes:"_qs);

    // Order and repeats survive the round trip, and so does the empty list.
    for (const QList<QUuid> &ids : {QList<QUuid>{a}, QList<QUuid>{a, b, a}, QList<QUuid>{}})
        EXPECT_EQ(parseLibraryDragPayload(makeLibraryDragPayload(ids)), ids);
}

TEST(LibraryDragPayloadTest, ReadsWhatParsesAndSkipsTheRest)
{
    const QUuid a = libraryDragTestId(1);
    const QUuid b = libraryDragTestId(2);
    const QString textA = Identifier::text(a);
    const QString textB = Identifier::text(b);
    // The prefix must match in case, but the identifier need not. A stray space spoils just the
    // entry it touches, so "notes: A,B" still yields B. Braces are refused.
    const struct
    {
        QString text;
        QList<QUuid> ids;
    } cases[] = {
        {textA.toLower(), {a}},
        {u"notes:"_qs, {}},
        {u"notes:,,,"_qs, {}},
        {u"notes:"_qs + textA + u",,not-an-id,"_qs + textB + u","_qs, {a, b}},
        {u"notes: "_qs + textA + u","_qs + textB, {b}},
        {u"Notes:"_qs + textA, {}},
        {u"{"_qs + textA + u"}"_qs, {}},
        {u" "_qs + textA, {}},
        {QString(), {}},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(parseLibraryDragPayload(entry.text), entry.ids) << entry.text.toStdString();

    EXPECT_EQ(parseLibraryDragPayloads({textA, u"junk"_qs, u"notes:"_qs + textB + u","_qs + textA}),
              (QList<QUuid>{a, b, a}));
}

TEST(LibraryDragPayloadTest, OversizedTextAndExcessIdsAreNotRead)
{
    const QString textA = Identifier::text(libraryDragTestId(1));
    QString padded = u"notes:"_qs + textA;
    // Commas add length but no entries, so this text sits exactly at the limit and still yields
    // its one identifier. One more comma and the whole text is refused, not cut short.
    padded += QString(LibraryDragPayload::maximumTextLength - padded.size(), u',');
    EXPECT_EQ(parseLibraryDragPayload(padded).size(), 1);
    padded += u',';
    EXPECT_TRUE(parseLibraryDragPayload(padded).isEmpty());

    QStringList many;
    for (int n = 0; n < LibraryDragPayload::maximumNoteCount + 5; ++n)
        many.append(Identifier::text(libraryDragTestId(n)));
    // This list must itself fit in maximumTextLength, or nothing would be read and the cap on
    // notes would go untested.
    const QString list = u"notes:"_qs + many.join(u',');
    const QList<QUuid> read = parseLibraryDragPayload(list);
    ASSERT_EQ(read.size(), LibraryDragPayload::maximumNoteCount);
    EXPECT_EQ(read.back(), libraryDragTestId(LibraryDragPayload::maximumNoteCount - 1));

    // The cap holds across the texts of one drop as well.
    const QList<QUuid> joined = parseLibraryDragPayloads({list, textA});
    EXPECT_EQ(joined.size(), LibraryDragPayload::maximumNoteCount);
}
