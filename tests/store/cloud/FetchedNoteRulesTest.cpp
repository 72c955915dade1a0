/*
 * Checks the rules that decide what happens to a fetched note, without a store. The classify tests
 * pair a local and a remote version with the date of the last sync and expect one of four
 * verdicts: keep the local, take the remote, push the local again, or conflict. Further tests
 * cover the comparisons behind these verdicts, the repair of fetched records, the merging of
 * reminders and the titles of conflict copies. Locked notes use a real NoteCrypto over an
 * in-memory keychain, because comparing sealed bodies depends on whether the key is known.
 */
#include "model/note/LockedNotePayload.h"
#include "model/note/LockedNoteSealing.h"
#include "model/note/NoteCrypto.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "platform/security/InMemoryKeychain.h"
#include "store/cloud/ConflictCopyTitles.h"
#include "store/cloud/FetchedNoteReminders.h"
#include "store/cloud/FetchedNoteRules.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The date of the last sync in these tests. Offsets below a thousandth of a second count as no
// change, 0.002 s already as an edit.
constexpr double baseline = 700000000.0;

// The identifier is fixed, so any two records made here are versions of one note and share one
// cached key.
NoteRecord noteAt(double modifiedAt, const QString &text)
{
    NoteRecord record;
    record.id = QUuid::fromString(QStringLiteral("6F3A1C2E-0B7D-4E51-9A83-2C4D5E6F7081"));
    record.text = text;
    record.modifiedAt = Date(modifiedAt);
    return record;
}

class FetchedNoteRulesTest : public ::testing::Test
{
protected:
    // The base defaults to the common synced date; pass std::nullopt for a note that has none.
    FetchedNoteVerdict classify(const NoteRecord &local, const NoteRecord &remote,
                                std::optional<Date> base = Date(baseline)) const
    {
        return FetchedNoteRules::classify(local, remote, base, crypto);
    }

    // The note locked with a cached key and its body sealed away.
    NoteRecord sealed(NoteRecord record)
    {
        // Reusing the cached key lets two sealings of the same note be opened with one key, on
        // which the comparison of resealed bodies relies.
        if (!crypto.cachedKey(record.id))
            crypto.storeKey(record.id, *NoteCrypto::makeKey());
        const QByteArray key = *crypto.cachedKey(record.id);
        record.isLocked = true;
        // Seals the body while the record still has it; clearBody must come after.
        record.encryptedPayload = *NoteCrypto::seal(
            LockedNoteSealing::encodedPayload(LockedNotePayload::fromNote(record)), key);
        record.clearBody();
        return record;
    }

    // Has to be declared before crypto, which is built with a reference to it: members are
    // constructed in the order of their declaration.
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
};

// All five cases have different texts, so the dates alone decide. Being newer does not help
// without a baseline: a remote a whole day ahead is still a conflict. If neither side moved beyond
// the tolerance but the texts differ, the dates explain nothing and that is a conflict too.
TEST_F(FetchedNoteRulesTest, BaselineDecidesWhichSideMoved)
{
    struct Case
    {
        const char *name;
        std::optional<double> base;
        double local;
        double remote;
        FetchedNoteVerdict expected;
    };
    const Case cases[] = {
        {"no baseline, remote much newer", std::nullopt, baseline, baseline + 86400,
         FetchedNoteVerdict::conflict},
        {"only the remote moved, by 0.002 s", baseline, baseline, baseline + 0.002,
         FetchedNoteVerdict::takeRemote},
        {"only the local moved", baseline, baseline + 5, baseline + 0.0005,
         FetchedNoteVerdict::keepLocal},
        {"both moved", baseline, baseline + 5, baseline + 9, FetchedNoteVerdict::conflict},
        {"neither moved beyond the tolerance", baseline, baseline + 0.0008, baseline - 0.0005,
         FetchedNoteVerdict::conflict},
    };
    for (const Case &c : cases) {
        const std::optional<Date> base = c.base ? std::optional(Date(*c.base)) : std::nullopt;
        EXPECT_EQ(classify(noteAt(c.local, QStringLiteral("mine")),
                           noteAt(c.remote, QStringLiteral("theirs")), base),
                  c.expected)
            << c.name;
    }
}

// The frame, the open and collapsed state and the cached preview differ, yet the synced content is
// the same, so no conflict arises despite the missing baseline. Equal dates leave nothing to take.
// With the remote dated 60 seconds earlier it is taken, older or not, as no content can be lost.
TEST_F(FetchedNoteRulesTest, SameSyncedContentKeepsOrTakesByModificationDate)
{
    NoteRecord local = noteAt(baseline, QStringLiteral("same"));
    local.frame = Rect(10, 20, 300, 400);
    local.isOpen = true;
    local.isCollapsed = true;
    local.previewBodyText = QStringLiteral("cached");
    NoteRecord remote = noteAt(baseline, QStringLiteral("same"));
    remote.isOpen = false;

    EXPECT_TRUE(FetchedNoteRules::hasSameSyncedContent(local, remote, crypto));
    EXPECT_EQ(classify(local, remote, std::nullopt), FetchedNoteVerdict::keepLocal);
    remote.modifiedAt = Date(baseline - 60);
    EXPECT_EQ(classify(local, remote, std::nullopt), FetchedNoteVerdict::takeRemote);
    // The colour is synced, so this single difference ends the equality.
    remote.color = StickyColor::Blue;
    EXPECT_FALSE(FetchedNoteRules::hasSameSyncedContent(local, remote, crypto));
}

// The dates say take the remote in both halves. What differs is the flag: without it an empty body
// is treated as lost text and the local note is pushed; with it the emptiness is respected.
TEST_F(FetchedNoteRulesTest, EmptyRemoteBodyReplacesTextOnlyWhenClearedOnPurpose)
{
    const NoteRecord local = noteAt(baseline, QStringLiteral("keep me"));
    NoteRecord remote = noteAt(baseline + 10, QString());
    EXPECT_EQ(classify(local, remote), FetchedNoteVerdict::pushLocal);
    remote.bodyWasExplicitlyCleared = true;
    EXPECT_EQ(classify(local, remote), FetchedNoteVerdict::takeRemote);
}

// A remote without a lock would turn a protected note into a readable one, so it has to pass three
// tests: no sealed payload left over, a body that is not empty, and a later date. The first three
// calls each break one of them and the local note is pushed; the last meets them all.
TEST_F(FetchedNoteRulesTest, UnlockedVersionReplacesLockedNoteOnlyWhenTrulyUnsealedAndNewer)
{
    const NoteRecord local = sealed(noteAt(baseline, QStringLiteral("secret")));
    NoteRecord stillSealed = noteAt(baseline + 10, QStringLiteral("visible"));
    stillSealed.encryptedPayload = local.encryptedPayload;
    EXPECT_EQ(classify(local, stillSealed), FetchedNoteVerdict::pushLocal);
    EXPECT_EQ(classify(local, noteAt(baseline + 10, QString())), FetchedNoteVerdict::pushLocal);
    EXPECT_EQ(classify(local, noteAt(baseline, QStringLiteral("visible"))),
              FetchedNoteVerdict::pushLocal);
    EXPECT_EQ(classify(local, noteAt(baseline + 10, QStringLiteral("visible"))),
              FetchedNoteVerdict::takeRemote);
}

// The sealed bytes and the dates are equal throughout; only the references differ. They are taken
// from the remote only when the local note has none.
TEST_F(FetchedNoteRulesTest, AttachmentReferencesOfTheSameSealedBody)
{
    const NoteRecord withoutReferences = sealed(noteAt(baseline, QStringLiteral("secret")));
    NoteRecord withReferences = withoutReferences;
    const QUuid attachment = Identifier::make();
    withReferences.lockedAttachmentSidecarIDs = QList<QUuid>{attachment};
    withReferences.lockedAttachmentSidecarReferences =
        QList<LockedAttachmentSidecarReference>{{attachment, QStringLiteral("png")}};

    EXPECT_EQ(classify(withoutReferences, withReferences), FetchedNoteVerdict::takeRemote);
    // Here both sides have references, but to different attachments. The local ones stand and are
    // pushed, just as when the remote has none at all.
    NoteRecord otherReferences = withReferences;
    otherReferences.lockedAttachmentSidecarIDs = QList<QUuid>{Identifier::make()};
    EXPECT_EQ(classify(withReferences, otherReferences), FetchedNoteVerdict::pushLocal);
    EXPECT_EQ(classify(withReferences, withoutReferences), FetchedNoteVerdict::pushLocal);
}

// An opened note holds its text in memory beside the sealed payload. It must still match its own
// sealed version, or merely unlocking a note would look like an edit.
TEST_F(FetchedNoteRulesTest, OpenedLockedNoteMatchesItsUnchangedSealedBody)
{
    const NoteRecord plain = noteAt(baseline, QStringLiteral("secret"));
    NoteRecord remote = sealed(plain);
    remote.lockedAttachmentSidecarIDs = QList<QUuid>();
    remote.lockedAttachmentSidecarReferences = QList<LockedAttachmentSidecarReference>();
    NoteRecord opened = remote;
    opened.restoreBody(LockedNotePayload::fromNote(plain));

    EXPECT_TRUE(LockedNoteSealing::lockedContentMatches(crypto, opened, remote));
    EXPECT_EQ(classify(opened, remote, std::nullopt), FetchedNoteVerdict::keepLocal);

    // Without the key the open text can no longer be compared with the sealed one, so the answer
    // turns to false and does not assume a match.
    crypto.forget(plain.id);
    EXPECT_FALSE(LockedNoteSealing::lockedContentMatches(crypto, opened, remote));
}

// Each case changes one thing in a copy of the same note and says whether the content still counts
// as the same. State of this computer, such as the window, the zoom or a reminder's last firing,
// is ignored; mind map nodes, the map's identity and a reminder's next date are not.
TEST_F(FetchedNoteRulesTest, OnlyStateOfThisComputerLeavesTheSyncedContentTheSame)
{
    NoteRecord base = noteAt(baseline, QStringLiteral("same"));
    FloatingMindMap map;
    map.id = Identifier::make();
    base.floatingMindMaps.append(map);
    NoteReminder reminder;
    reminder.id = Identifier::make();
    reminder.nextFireDate = Date(baseline + 3600);
    base.reminders.append(reminder);
    struct Case
    {
        const char *name;
        std::function<void(NoteRecord &)> change;
        bool same;
    };
    const Case cases[] = {
        {"frame and window", [](NoteRecord &n) { n.frame = Rect(1, 2, 300, 300); n.isOpen = true; }, true},
        {"preview and last view", [](NoteRecord &n) { n.previewBodyText = u"x"_qs; n.lastViewedAt = Date(5); }, true},
        {"modification date", [](NoteRecord &n) { n.modifiedAt = Date(baseline + 9); }, true},
        {"zoom of the mind map", [](NoteRecord &n) { n.floatingMindMaps[0].zoom = 2; }, true},
        {"a reminder fired here", [](NoteRecord &n) { n.reminders[0].lastFiredAt = Date(baseline + 1); }, true},
        {"a new node", [](NoteRecord &n) { n.floatingMindMaps[0].nodes.append(MindMapNode()); }, false},
        {"another mind map", [](NoteRecord &n) { n.floatingMindMaps[0].id = Identifier::make(); }, false},
        {"no mind map", [](NoteRecord &n) { n.floatingMindMaps.clear(); }, false},
        {"the reminder moved", [](NoteRecord &n) { n.reminders[0].nextFireDate = Date(baseline + 60); }, false},
    };
    for (const Case &c : cases) {
        // A fresh copy for each case, so that changes do not add up and a failure points at its
        // own case.
        NoteRecord other = base;
        c.change(other);
        EXPECT_EQ(FetchedNoteRules::hasSameSyncedContent(base, other, crypto), c.same) << c.name;
    }
}

// Different sealed bytes do not prove different text, so the comparison has to open both bodies,
// and for that it needs the key.
TEST_F(FetchedNoteRulesTest, AResealedLockedNoteIsTheSameContentWhileItsKeyIsKnown)
{
    const NoteRecord plain = noteAt(baseline, QStringLiteral("secret"));
    const NoteRecord first = sealed(plain);
    NoteRecord again = sealed(plain); // new bytes: sealing draws a new nonce
    ASSERT_NE(first.encryptedPayload, again.encryptedPayload);
    // Attachment identifiers do not count in this comparison; the title set below does, although
    // the body is the same.
    again.lockedAttachmentSidecarIDs = QList<QUuid>{Identifier::make()};
    EXPECT_TRUE(FetchedNoteRules::hasSameSyncedContent(first, again, crypto));
    again.title = QStringLiteral("renamed");
    EXPECT_FALSE(FetchedNoteRules::hasSameSyncedContent(first, again, crypto));
    // Puts the title back first, so that the forgotten key is the only reason left for the last
    // result.
    again.title = first.title;
    crypto.forget(plain.id);
    EXPECT_FALSE(FetchedNoteRules::hasSameSyncedContent(first, again, crypto));
}

// Covers two questions: whether both sides edited a note since the last sync, and whether a note
// or folder is still what was pushed. The second is stricter, as it also looks at the modification
// date.
TEST_F(FetchedNoteRulesTest, ConcurrentEditsAndVersionsUnchangedSincePush)
{
    const NoteRecord mine = noteAt(baseline + 0.0005, QStringLiteral("mine"));
    const NoteRecord theirs = noteAt(baseline + 10, QStringLiteral("theirs"));
    using FetchedNoteRules::isConcurrentEdit;
    EXPECT_FALSE(isConcurrentEdit(mine, theirs, Date(baseline), crypto)); // only theirs moved
    // A local date 10 seconds before the baseline counts as moved as well: the distance from the
    // baseline matters, not its direction.
    EXPECT_TRUE(isConcurrentEdit(noteAt(baseline - 10, u"mine"_qs), theirs, Date(baseline), crypto));
    EXPECT_TRUE(isConcurrentEdit(mine, theirs, std::nullopt, crypto));
    // There is no baseline and the dates are 10 seconds apart, but the text is the same on both
    // sides, so there is nothing to be in conflict.
    EXPECT_FALSE(isConcurrentEdit(mine, noteAt(baseline + 10, u"mine"_qs), std::nullopt, crypto));

    using FetchedNoteRules::isUnchangedSincePush;
    // Window state and last view may change after a push without making the pushed version stale.
    // A new modification date does, even with the same text, and so does a note that no longer
    // exists.
    NoteRecord current = mine;
    current.isOpen = !mine.isOpen;
    current.lastViewedAt = Date(baseline + 99);
    EXPECT_TRUE(isUnchangedSincePush(mine, current, crypto));
    EXPECT_FALSE(isUnchangedSincePush(mine, std::nullopt, crypto));
    current.modifiedAt = Date(baseline + 1);
    EXPECT_FALSE(isUnchangedSincePush(mine, current, crypto));
    const NoteRecord locked = sealed(mine);
    NoteRecord referenced = locked;
    // An empty list where the pushed note had none is already a difference, even though it refers
    // to no attachment.
    referenced.lockedAttachmentSidecarReferences = QList<LockedAttachmentSidecarReference>();
    EXPECT_TRUE(isUnchangedSincePush(locked, locked, crypto));
    EXPECT_FALSE(isUnchangedSincePush(locked, referenced, crypto));

    NoteFolder folder;
    folder.id = Identifier::make();
    folder.name = QStringLiteral("Trips");
    NoteFolder renamed = folder;
    renamed.name = QStringLiteral("Travel");
    EXPECT_TRUE(isUnchangedSincePush(folder, folder));
    EXPECT_FALSE(isUnchangedSincePush(folder, renamed));
    EXPECT_FALSE(isUnchangedSincePush(folder, std::nullopt));
}

// Each field shows its own kind of repair: opacity 7 falls back to 1, font size 900 is cut to 50,
// and a colour that is not hexadecimal is dropped. In the frame both coordinates are limited to a
// million either way and the width to a million, while the height of 500 is in range and stays.
TEST_F(FetchedNoteRulesTest, FetchedRecordsAreRepairedAsLoadedOnes)
{
    NoteRecord record = noteAt(baseline, QStringLiteral("x"));
    record.opacity = 7;
    record.fontSize = 900;
    record.customColorHex = QStringLiteral("zzzzzz");
    record.frame = Rect(-5e12, 3e9, 2e13, 500);
    const NoteRecord repaired = FetchedNoteRules::repairedFetchedNote(record);
    EXPECT_EQ(repaired.opacity, 1.0);
    EXPECT_EQ(repaired.fontSize, 50.0);
    EXPECT_EQ(repaired.customColorHex, std::nullopt);
    EXPECT_EQ(repaired.frame, Rect(-1'000'000, 1'000'000, 1'000'000, 500));

    // An empty frame has no usable size to limit, so the default frame replaces it whole.
    record.frame = Rect();
    EXPECT_EQ(FetchedNoteRules::repairedFetchedNote(record).frame, Rect(100, 100, 305, 455));
}

// Builds the reminder by reading JSON, so fields not given here get the values a loaded reminder
// would have. The lastFiredAt key is left out entirely for a reminder that has not fired.
NoteReminder reminder(const QUuid &id, std::optional<double> lastFired, double nextFire)
{
    QJsonObject object{{"id", Identifier::text(id)}, {"nextFireDate", nextFire}};
    if (lastFired)
        object.insert("lastFiredAt", *lastFired);
    return *Json<NoteReminder>::read(object);
}

// The remote list decides which reminders exist and in what order; the local list only adds
// firings. For a, the local firing at 500 is later than none, and the remote's next date of 450
// lies before it, so the local 900 stays. For b, the remote firing at 150 is later than the local
// one at 100.
TEST(FetchedNoteRemindersTest, FiringsOfThisMachineSurviveTheRemoteList)
{
    const QUuid a = Identifier::make();
    const QUuid b = Identifier::make();
    const QUuid onlyHere = Identifier::make();
    const QList<NoteReminder> local = {reminder(a, 500, 900), reminder(b, 100, 200),
                                       reminder(onlyHere, std::nullopt, 300)};
    const QList<NoteReminder> remote = {reminder(b, 150, 400), reminder(a, std::nullopt, 450)};

    const QList<NoteReminder> merged = FetchedNoteReminders::merged(local, remote);
    // a fired here later, and the remote's next date is not past that firing.
    // b fired there later: the remote entry stands. The local-only reminder is gone.
    EXPECT_EQ(merged, (QList<NoteReminder>{reminder(b, 150, 400), reminder(a, 500, 900)}));
    // With no local reminders there are no firings to add, and the remote list comes back
    // unchanged.
    EXPECT_EQ(FetchedNoteReminders::merged({}, remote), remote);

    // Now the remote's next date of 700 lies past the local firing at 500, so it is taken, while
    // the firing itself is still kept.
    const QList<NoteReminder> laterNext = {reminder(a, std::nullopt, 700)};
    EXPECT_EQ(FetchedNoteReminders::merged(local, laterNext),
              (QList<NoteReminder>{reminder(a, 500, 700)}));
}

// Titles are trimmed before the suffix is added, and one that already ends with it is left alone,
// so a copy of a copy does not collect suffixes. A title empty after trimming becomes the bare
// suffix, with no space in front.
TEST(ConflictCopyTitlesTest, SuffixIsAddedOnceAndTakenOff)
{
    const std::pair<QString, QString> titled[] = {
        {"Plan", "Plan (Conflict Copy)"},
        {"  Plan\n", "Plan (Conflict Copy)"},
        {"Plan (Conflict Copy)", "Plan (Conflict Copy)"},
        {"", "(Conflict Copy)"},
        {" \n ", "(Conflict Copy)"},
    };
    for (const auto &[title, expected] : titled)
        EXPECT_EQ(ConflictCopyTitles::titled(title), expected) << title.toStdString();

    // Taking the suffix off also removes the space before it. The bare suffix gives an empty
    // title, and a title without one comes back as it was.
    EXPECT_EQ(ConflictCopyTitles::withoutSuffix(QStringLiteral("Plan (Conflict Copy)")), "Plan");
    EXPECT_EQ(ConflictCopyTitles::withoutSuffix(QStringLiteral("(Conflict Copy)")), "");
    EXPECT_EQ(ConflictCopyTitles::withoutSuffix(QStringLiteral("Plan")), "Plan");
}

} // namespace
