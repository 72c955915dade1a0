/*
 * Checks how a proposed title is made unique among existing notes: it is trimmed, compared without
 * regard to case, and given the first free number from 2 on. The note being named is left out of
 * the comparison by its id.
 */
#include "model/note/record/NoteRecord.h"
#include "model/note/UniqueNoteTitle.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>

namespace {

NoteRecord uniqueTitleNote(const QString &title)
{
    NoteRecord record;
    record.id = Identifier::make();
    record.title = title;
    return record;
}

} // namespace

TEST(UniqueNoteTitleTest, TrimsAndNumbersClashesIgnoringCase)
{
    const NoteRecord own = uniqueTitleNote(QStringLiteral("Plan"));
    // Stored titles are compared trimmed as well. For list, both List and LIST 2 are taken, so the
    // result is list 3 and keeps the proposed case. A blank proposal comes back untouched, not
    // even trimmed.
    const QList<NoteRecord> notes{own, uniqueTitleNote(QStringLiteral("  Shopping\n")),
                                  uniqueTitleNote(QStringLiteral("ÉTÉ")),
                                  uniqueTitleNote(QStringLiteral("List")),
                                  uniqueTitleNote(QStringLiteral("LIST 2"))};
    const struct
    {
        QString proposed;
        QString expected;
    } cases[] = {
        {QStringLiteral(" shopping "), QStringLiteral("shopping 2")},
        {QStringLiteral("list"), QStringLiteral("list 3")},
        {QStringLiteral("été"), QStringLiteral("été 2")},
        {QStringLiteral("Plan"), QStringLiteral("Plan")}, // the note's own title
        {QStringLiteral(" Plan\t"), QStringLiteral("Plan")},
        {QStringLiteral("   "), QStringLiteral("   ")},
        {QString(), QString()},
        {QStringLiteral("New"), QStringLiteral("New")},
    };
    for (const auto &test : cases)
        EXPECT_EQ(uniqueNoteTitle(test.proposed, own.id, notes), test.expected)
            << test.proposed.toStdString();
}
