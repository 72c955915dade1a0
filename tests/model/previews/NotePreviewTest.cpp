/*
 * Pins down three rules of a note preview: which fields its equality looks at, how display flags
 * and short texts are derived from bare values, and that a locked note's title is not taken from
 * its body. The first test compares changed copies of one base value; the others call the
 * functions directly.
 */
#include "NoteRecordTestSupport.h"
#include "model/previews/NotePreview.h"

using namespace NoteTesting;

TEST(NotePreviewTest, EqualityOnlyOnIdentityVersionUnlockDateAndStack)
{
    NotePreview a;
    a.id = uuid(1);
    a.modifiedDate = Date::fromUnixSeconds(1'700'000'000);
    NotePreview b = a;
    b.folderIDs = {uuid(9)};
    b.isPinned = true;
    b.title = QStringLiteral("other");
    EXPECT_EQ(a, b);

    // Each change is applied to a fresh copy of a, so an inequality can come from that one field
    // alone.
    const auto differs = [&a](auto change) {
        NotePreview c = a;
        change(c);
        return c != a;
    };
    EXPECT_TRUE(differs([](NotePreview &p) { p.id = uuid(2); }));
    // This passes only while a new preview starts with a contentVersion other than 0.
    EXPECT_TRUE(differs([](NotePreview &p) { p.contentVersion = 0; }));
    EXPECT_TRUE(differs([](NotePreview &p) { p.isSessionUnlocked = true; }));
    EXPECT_TRUE(differs([](NotePreview &p) { p.modifiedDate = p.modifiedDate.addingSeconds(1); }));
    EXPECT_TRUE(differs([](NotePreview &p) { p.stackName = QStringLiteral("Work"); }));
}

TEST(NotePreviewTest, DerivedFlags)
{
    EXPECT_TRUE(NotePreview::isHidden(true, false));
    EXPECT_FALSE(NotePreview::isHidden(true, true));
    EXPECT_FALSE(NotePreview::isHidden(false, false));

    EXPECT_EQ(NotePreview::extraFloaterCountFor(0), 0);
    EXPECT_EQ(NotePreview::extraFloaterCountFor(16), 0);
    // The first 16 floaters are not extra: 17 - 16 = 1, and 40 - 16 = 24.
    EXPECT_EQ(NotePreview::extraFloaterCountFor(17), 1);
    EXPECT_EQ(NotePreview::extraFloaterCountFor(40), 24);

    EXPECT_TRUE(NotePreview::isRenderingDarkFor(u"202020"));
    EXPECT_FALSE(NotePreview::isRenderingDarkFor(u"FFF3A0"));
    // Unreadable colours are mid grey, which is light enough.
    EXPECT_FALSE(NotePreview::isRenderingDarkFor(u"nonsense"));

    EXPECT_EQ(FanInlineTallyPreview({uuid(1), 3}).writtenForm(), QStringLiteral("\u2212 3 +"));
    EXPECT_EQ(FanInlineTallyPreview({uuid(1), -2}).writtenForm(), QStringLiteral("\u2212 -2 +"));
}

TEST(NotePreviewTest, HiddenNoteTitleNeverComesFromTheBody)
{
    NoteRecord note;
    note.isLocked = true;
    // The title is still empty, so the first line here must lose to a fixed word.
    note.text = QStringLiteral("bank PIN 1234\nmore");
    EXPECT_EQ(NotePreview::hiddenNoteTitle(note), u"Untitled");
    note.title = QStringLiteral("  Accounts ");
    EXPECT_EQ(NotePreview::hiddenNoteTitle(note), u"Accounts");
}
