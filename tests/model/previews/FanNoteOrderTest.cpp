/*
 * Checks how note records are graded by content and put in order. The first test feeds single
 * records to contentTier, each differing from a blank note in one respect. The second runs whole
 * records through ordered, together with view times not yet saved and stack memberships, and
 * compares the resulting ids. Both build on blankNote, so whatever a test sets afterwards is what
 * moves the result.
 */
#include "NoteRecordTestSupport.h"
#include "model/previews/fan/FanNoteOrder.h"

using namespace NoteTesting;
using FanOrdering::ContentTier;

namespace {

// The text is whitespace rather than empty, so the blank cases also show that spaces and line
// feeds do not count as content.
NoteRecord blankNote(int n, const QString &title = {})
{
    NoteRecord note;
    note.id = uuid(n);
    note.title = title;
    note.text = QStringLiteral(" \n ");
    return note;
}

} // namespace

TEST(FanNoteOrderTest, ContentTiers)
{
    FloatingImage defaultImage;
    defaultImage.id = uuid(50);
    FloatingImage copy = defaultImage;
    copy.id = uuid(51);
    // Ties the copy to its template. Its own id differs, yet it still counts as untouched as long
    // as the rest matches the template.
    copy.defaultTemplateSourceID = defaultImage.id;
    const QList<FloatingImage> defaults = {defaultImage};

    NoteRecord locked = blankNote(1);
    locked.isLocked = true;
    NoteRecord defaultsOnly = blankNote(2);
    defaultsOnly.floatingImages = {copy};
    NoteRecord movedDefault = defaultsOnly;
    // Moving the copy by 20 is enough to make it the user's own content, even though it still
    // names its template.
    movedDefault.floatingImages.first().y += 20;
    NoteRecord withReminder = blankNote(3);
    withReminder.reminders.append(NoteReminder());
    NoteRecord withText = blankNote(4, QStringLiteral("Untitled"));
    withText.text = QStringLiteral("milk");
    NoteRecord withDivider = blankNote(5);
    withDivider.floatingDividers.append(FloatingDivider());

    struct Case
    {
        const char *what;
        NoteRecord note;
        ContentTier tier;
    } cases[] = {
        {"locked and blank", locked, ContentTier::substantive},
        {"untouched default images only", defaultsOnly, ContentTier::blankDraft},
        {"one default image moved", movedDefault, ContentTier::substantive},
        {"a reminder only", withReminder, ContentTier::substantive},
        {"text", withText, ContentTier::substantive},
        {"a divider", withDivider, ContentTier::substantive},
        {"numbered placeholder title", blankNote(6, QStringLiteral("Untitled 3")),
         ContentTier::blankDraft},
        {"empty title", blankNote(7), ContentTier::blankDraft},
        {"a real title", blankNote(8, QStringLiteral("Plan")), ContentTier::titledOnly},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FanNoteOrder::contentTier(c.note, defaults), c.tier) << c.what;
}

TEST(FanNoteOrderTest, OrdersRecordsWithLiveViewsAndStacks)
{
    const Date base = Date::fromUnixSeconds(1'700'000'000);
    QList<NoteRecord> records;
    for (int n = 1; n <= 4; ++n) {
        NoteRecord note = blankNote(n, QStringLiteral("Note"));
        note.text = QStringLiteral("body");
        note.lastViewedAt = base.addingSeconds(-10.0 * n);
        records.append(note);
    }
    // Same id as note 4 under another title. The first record with an id is kept, which the title
    // check at the end confirms.
    NoteRecord duplicate = records[3];
    duplicate.title = QStringLiteral("second copy");
    records.append(duplicate);

    // Note 4 was looked at just now, not saved yet; notes 1 and 3 share a stack.
    const QHash<QUuid, Date> live = {{uuid(4), base.addingSeconds(5)}};
    // Note 1 is listed in both stacks and belongs to the first one, at position 1. That leaves
    // note 2 without a mate in the second stack.
    const QList<FanNoteOrder::StackMembers> stacks = {{uuid(100), {uuid(3), uuid(1)}},
                                                      {uuid(101), {uuid(1), uuid(2)}}};
    EXPECT_EQ(FanNoteOrder::stackPlaces(stacks).value(uuid(1)),
              (FanNoteOrder::StackPlace{uuid(100), 1}));

    const QList<NoteRecord> ordered = FanNoteOrder::ordered(records, live, {}, stacks);
    QList<QUuid> ids;
    for (const NoteRecord &note : ordered)
        ids.append(note.id);
    // Saved views alone would put note 4 last, at 40 seconds before base; its live view at 5
    // seconds after puts it first. Note 1 follows and pulls its mate 3 ahead of note 2, although 2
    // was viewed later than 3.
    EXPECT_EQ(ids, (QList<QUuid>{uuid(4), uuid(1), uuid(3), uuid(2)}));
    EXPECT_EQ(ordered.first().title, u"Note");
    EXPECT_TRUE(FanNoteOrder::ordered({}, {}, {}, {}).isEmpty());
}
