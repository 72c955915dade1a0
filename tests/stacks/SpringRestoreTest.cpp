/*
 * Gives saved Spring records to restoreSpring and checks what forms, then goes the other way and
 * reads the record back from the written stacks file. launch() brings the controller to the end of
 * its own restore, and the bubbles a record should find are made after that. A record that forms
 * no Spring is held by the controller's persistence state and written again until a formed Spring
 * replaces it. restoreSpring leaves a standing Spring alone, so tests that form one in several
 * cases take it down in between.
 */
#include "BubblesFixture.h"
#include "FormedSpring.h"
#include "LogCapture.h"
#include "model/stacks/saved/StackPersistenceFileJson.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "windows/fan/FanBubbleHost.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

// The Spring rebuilt from the stacks file's record at launch, and the record the file keeps, on
// the real controller with bubbles registered as a collapse leaves them and a temporary data
// folder.
namespace {

using SpringRecord = StackPersistenceFile::SpringRecord;
using Member = SpringRecord::Member;

// An unpinned member leaves the flag out instead of storing false. The two do not compare equal,
// and the file's records leave it out as well.
Member savedNoteMember(const QUuid &noteID, bool pinned = false)
{
    return {noteID, std::nullopt, pinned ? std::optional(true) : std::nullopt};
}

Member savedStackMember(const QUuid &stackID)
{
    return {std::nullopt, stackID, std::nullopt};
}

} // namespace

class SpringRestoreTest : public BubblesFixture
{
protected:
    // Twelve notes are enough for a full Spring of ten with two over. They are just prepared here
    // and seeded in launch(), so a test can still write a stacks file before the controller
    // starts.
    void SetUp() override
    {
        BubblesFixture::SetUp();
        for (int i = 0; i < 12; ++i)
            notes.append(note(QStringLiteral("note %1").arg(i), {100.0 + 40 * i, 300, 240, 200}));
    }

    // Runs due scheduler work on each poll until the initial restore has finished and all the
    // notes have windows. Both matter: bubbleNotes() puts those windows away, and a restore still
    // running could mix with the one a test calls itself.
    void launch()
    {
        seedNotes(notes);
        startStacks();
        ASSERT_TRUE(processEventsUntil([this] {
            scheduler.runDue();
            return controller().persistence.hasFinishedInitialRestore &&
                   std::ranges::all_of(
                       notes, [this](const NoteRecord &record) { return hasWindow(record.id); });
        }));
    }

    // Tests that do not call this rely on the Spring being switched on already, since a record
    // forms nothing while it is off.
    void setSpringEnabled(bool on)
    {
        AppPreferences preferences = store->preferences();
        preferences.springEnabled = on;
        store->setPreferences(preferences);
    }

    // Each note's bubble, a column's step apart; its window put away as a collapse does.
    void bubbleNotes(qsizetype count)
    {
        // Note 0 stands at y 20, note 1 at 84.2 and note 2 at 148.4; tests further down expect
        // these places.
        for (qsizetype i = 0; i < count; ++i) {
            noteBubble({800, 20 + 64.2 * double(i)}, notes.at(i).id);
            orderWindowOut(notes.at(i).id);
        }
    }

    // The end is not included: noteRefs(0, 10) gives notes 0 to 9.
    QList<SpringMemberRef> noteRefs(qsizetype from, qsizetype to) const
    {
        QList<SpringMemberRef> refs;
        for (qsizetype i = from; i < to; ++i)
            refs.append(SpringMemberRef::note(notes.at(i).id));
        return refs;
    }

    // Saves at once and decodes what is on disk, so a test sees the file and not the controller's
    // memory. The checks are EXPECT because ASSERT needs a function that returns void; if decoding
    // fails, the result is an empty file.
    StackPersistenceFile writtenFile()
    {
        controller().persistStacksNow();
        QFile file(dataFolder() + u"/stacks.json");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const auto decoded = StackPersistenceJson::decode(file.readAll());
        EXPECT_TRUE(decoded);
        return decoded.value_or(StackPersistenceFile());
    }

    std::optional<SpringRecord> writtenSpring() { return writtenFile().spring; }

    SpringController &spring() { return controller().springState(); }

    // The next case starts without a Spring.
    void takeSpringDown()
    {
        // With the panel gone restoreSpring can form a new Spring. Flags such as includesFan are
        // not reset here, and the notes' bubbles are left for the next case.
        delete spring().panel.data();
        spring().setMembers({});
    }

    QList<NoteRecord> notes;
};

// Fourteen entries name twelve notes. The first ten different ones, 0 to 9, fill the column; notes
// 10 and 11 lose their bubbles and show their windows again. If the early repeat took a place,
// note 9 would be the eleventh and be turned out; if the late one counted as overflow, note 2
// would be expanded.
TEST_F(SpringRestoreTest, TwelveSavedMembersGiveAColumnOfTenAndTheLastTwoComeBackAsWindows)
{
    launch();
    bubbleNotes(12);
    SpringRecord record;
    for (qsizetype i = 0; i < 12; ++i)
        record.members.append(savedNoteMember(notes.at(i).id, i == 3 || i == 10));
    // Repeats, one before the column is full and one after, take no place and expand nothing.
    record.members.insert(1, savedNoteMember(notes.at(0).id));
    record.members.append(savedNoteMember(notes.at(2).id));

    controller().springDock().restoreSpring(record);

    EXPECT_EQ(spring().members(), noteRefs(0, 10));
    EXPECT_EQ(spring().pinnedMembers, QList{SpringMemberRef::note(notes.at(3).id)})
        << "the pinned overflow is expanded like the rest";
    for (qsizetype i = 10; i < 12; ++i) {
        EXPECT_FALSE(controller().bubbles.noteBubblePanels.value(notes.at(i).id)) << i;
        EXPECT_TRUE(isWindowVisible(notes.at(i).id)) << i;
    }
    for (const qsizetype kept : {0, 2, 9})
        EXPECT_TRUE(controller().bubbles.noteBubblePanels.value(notes.at(kept).id)) << kept;
}

// For each entry the note's own bubble is tried first, then that of the stack named beside it. Two
// of the six entries find one. The pile, the two unknown ids and the entry without an id are
// dropped, and what is left keeps the record's order.
TEST_F(SpringRestoreTest, AMemberIsItsNotesBubbleElseItsStacksAndOtherwiseDropped)
{
    launch();
    bubbleNotes(1);
    NoteStack *collapsed = registeredStack({notes.at(5).id, notes.at(6).id});
    stackBubble(*collapsed, {700, 20});
    NoteStack *expanded = registeredStack({notes.at(7).id, notes.at(8).id});
    SpringRecord record;
    record.members = {
        // The note's bubble did not come back; its stack's did.
        {notes.at(4).id, collapsed->id, std::nullopt},
        savedNoteMember(notes.at(0).id),
        // A stack showing as a pile is not collapsed for the Spring.
        savedStackMember(expanded->id),
        savedStackMember(QUuid::createUuid()),
        savedNoteMember(QUuid::createUuid()),
        {std::nullopt, std::nullopt, true},
    };

    controller().springDock().restoreSpring(record);

    EXPECT_EQ(spring().members(),
              (QList{SpringMemberRef::stack(*collapsed), SpringMemberRef::note(notes.at(0).id)}));
    EXPECT_FALSE(expanded->isCollapsed);
    EXPECT_FALSE(expanded->bubblePanel);
}

// A record without the flag counts as including the fan bubble, so it takes an explicit false to
// leave it out. The false case runs first, before another case has had the fan bubble made, so the
// check for a null panel can hold.
TEST_F(SpringRestoreTest, TheFanBubbleLeadsTheColumnUnlessTheRecordSaysOtherwise)
{
    launch();
    bubbleNotes(1);
    const struct
    {
        const char *name;
        std::optional<bool> saved;
        bool includesFan;
    } cases[] = {{"false", false, false}, {"missing", std::nullopt, true}, {"true", true, true}};
    for (const auto &c : cases) {
        takeSpringDown();
        SpringRecord record;
        record.includesFan = c.saved;
        record.members = {savedNoteMember(notes.at(0).id)};

        controller().springDock().restoreSpring(record);

        EXPECT_EQ(spring().includesFan, c.includesFan) << c.name;
        EXPECT_EQ(spring().members(), noteRefs(0, 1)) << c.name;
        EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel() != nullptr, c.includesFan)
            << c.name << ": the fan bubble is made for the Spring";
    }
}

// Nothing forms for one of two reasons: the Spring is switched off, or no entry finds a bubble.
// Either way the record must come through the next save field by field, including members unknown
// at the moment, so a later launch still has it to work with.
TEST_F(SpringRestoreTest, ARecordThatFormsNoSpringChangesNothingAndIsWrittenBackAsRead)
{
    launch();
    bubbleNotes(2);
    SpringRecord saved;
    saved.x = 1377.75;
    saved.y = 9;
    saved.collapsed = true;
    saved.arranged = true;
    saved.fanX = 40;
    saved.fanY = 60;
    saved.revealOnHover = true;
    saved.members = {savedNoteMember(notes.at(0).id, true), savedNoteMember(notes.at(1).id),
                     savedNoteMember(QUuid::createUuid())};
    // Keeps the placement fields but names ids that belong to no note or stack here, so the Spring
    // is on and has nothing to form around.
    SpringRecord unknownOnly = saved;
    unknownOnly.members = {savedNoteMember(QUuid::createUuid()), savedStackMember(QUuid::createUuid())};

    const struct
    {
        const char *name;
        bool springEnabled;
        SpringRecord record;
    } cases[] = {{"Spring switched off", false, saved}, {"no bubble came back", true, unknownOnly}};
    for (const auto &c : cases) {
        setSpringEnabled(c.springEnabled);
        controller().springDock().restoreSpring(c.record);

        EXPECT_TRUE(spring().members().isEmpty()) << c.name;
        EXPECT_FALSE(spring().exists()) << c.name;
        for (qsizetype i = 0; i < 2; ++i) {
            StackBubblePanel *bubble = controller().bubbles.noteBubblePanels.value(notes.at(i).id);
            EXPECT_TRUE(bubble && bubble->isVisible()) << c.name << ": a free bubble still";
        }
        // The second case's record replaces the one held since the first, so the file shows the
        // record of the case being run.
        EXPECT_EQ(writtenSpring(), c.record) << c.name;
    }
}

// The standing Spring holds note 1 and the record names note 0. The record is neither merged in
// nor held for later, as the Spring that stands is the one to be saved.
TEST_F(SpringRestoreTest, ASpringThatStandsAlreadyIsLeftAsItIs)
{
    launch();
    bubbleNotes(2);
    const FormedSpring formed(controller(), scheduler, noteRefs(1, 2));
    SpringRecord record;
    record.members = {savedNoteMember(notes.at(0).id)};

    controller().springDock().restoreSpring(record);

    EXPECT_EQ(spring().members(), noteRefs(1, 2));
    EXPECT_FALSE(controller().persistence.keptSpring);
}

// What follows forming: the anchor helper's `formSpring` must have made the anchor.
TEST_F(SpringRestoreTest, TheFormedSpringTakesTheSavedArrangementOnlyFromARevealRecord)
{
    launch();
    bubbleNotes(2);
    // The saved arrangement counts when revealOnHover is stored as true; a missing flag is treated
    // like false. The fan bubble's place needs both coordinates as well, so a lone fanX restores
    // the arrangement but no fan origin.
    const struct
    {
        const char *name;
        std::optional<bool> revealOnHover;
        std::optional<double> fanX;
        std::optional<double> fanY;
        bool arranged;
        std::optional<Point> fanOrigin;
    } cases[] = {
        {"reveal record", true, 40, 60, true, Point{40, 60}},
        {"a lone fanX", true, 40, std::nullopt, true, std::nullopt},
        {"no reveal flag", std::nullopt, 40, 60, false, std::nullopt},
        {"reveal off", false, 40, 60, false, std::nullopt},
    };
    // Saved at its reveal corner: placing it there keeps whatever arrangement it restored.
    const Point corner = controller().springDock().springRevealCorner(
        controller().springDock().springScreen(), true);
    for (const auto &c : cases) {
        takeSpringDown();
        SpringRecord record;
        record.x = corner.x;
        record.y = corner.y;
        record.arranged = true;
        record.revealOnHover = c.revealOnHover;
        record.fanX = c.fanX;
        record.fanY = c.fanY;
        record.members = {savedNoteMember(notes.at(0).id), savedNoteMember(notes.at(1).id)};

        LogCapture log("com.mirvo.app.Windows");
        controller().springDock().restoreSpring(record);
        ASSERT_TRUE(spring().exists()) << c.name;

        EXPECT_EQ(spring().membersArranged, c.arranged) << c.name;
        EXPECT_EQ(spring().fanArrangedOrigin, c.fanOrigin) << c.name;
        EXPECT_TRUE(spring().revealOnHover) << c.name << ": whatever the record says";
        // The log repeats the record's own flag, so it says arranged=true even in the two cases
        // where the arrangement is not taken over.
        EXPECT_TRUE(log.lines().contains(u"Spring restored: 2 members, 0 pinned, arranged=true"))
            << c.name;
        EXPECT_FALSE(controller().persistence.keptSpring) << c.name;
    }
}

// The record does not ask for a folded Spring, yet the restored one starts folded, with a fully
// transparent anchor in its pill phase. Docked bubbles are hidden at the anchor's corner, while
// the pinned one stays where bubbleNotes() put it, at y 20 + 64.2 = 84.2.
TEST_F(SpringRestoreTest, TheFormedSpringWaitsFoldedBehindItsPillWithItsPinnedBubblesInPlace)
{
    launch();
    bubbleNotes(3);
    const Point corner = controller().springDock().springRevealCorner(
        controller().springDock().springScreen(), true);
    SpringRecord record;
    record.x = corner.x;
    record.y = corner.y;
    record.includesFan = false;
    record.members = {savedNoteMember(notes.at(0).id), savedNoteMember(notes.at(1).id, true),
                      savedNoteMember(notes.at(2).id)};

    LogCapture log("com.mirvo.app.Windows");
    controller().springDock().restoreSpring(record);
    ASSERT_TRUE(spring().exists());

    EXPECT_TRUE(log.lines().contains(u"Spring restored: 3 members, 1 pinned, arranged=false"));
    EXPECT_TRUE(spring().isCollapsed);
    EXPECT_EQ(spring().panel->origin(), corner);
    EXPECT_EQ(spring().revealPresentation.phase, SpringRevealPresentationState::Phase::Pill);
    EXPECT_DOUBLE_EQ(spring().panel->alpha(), 0);
    for (const qsizetype docked : {0, 2}) {
        StackBubblePanel *bubble = controller().bubbles.noteBubblePanels.value(notes.at(docked).id);
        EXPECT_EQ(bubble->origin(), corner) << docked;
        EXPECT_FALSE(bubble->isVisible()) << docked;
    }
    StackBubblePanel *pinned = controller().bubbles.noteBubblePanels.value(notes.at(1).id);
    EXPECT_EQ(pinned->origin(), Point(800, 84.2));
    EXPECT_TRUE(pinned->isVisible());
}

// The anchor stands at x 300 but its home is at 400, so what moved along with it is written 100
// points further right: the fan origin goes from 300 to 400, note 1 from 800 to 900 and the stack
// from 700 to 800. The pinned note 0 stays at 800. The member whose note has no bubble is left
// out, and the others keep their order.
TEST_F(SpringRestoreTest, TheFileKeepsTheFormedSpringAtItsHomeWithItsPins)
{
    launch();
    bubbleNotes(3);
    NoteStack *stack = registeredStack({notes.at(5).id, notes.at(6).id});
    stackBubble(*stack, {700, 20});
    SpringRecord kept;
    // An older record waits here. It must not be written in place of the formed Spring, nor come
    // back at the end when that Spring has nothing left to write.
    kept.members = {savedNoteMember(QUuid::createUuid())};
    controller().persistence.keptSpring = kept;
    FormedSpring formed(controller(), scheduler,
                        {SpringMemberRef::note(notes.at(2).id), SpringMemberRef::note(notes.at(0).id),
                         SpringMemberRef::note(QUuid::createUuid()),
                         SpringMemberRef::note(notes.at(1).id), SpringMemberRef::stack(*stack)});
    formed.anchor().setOrigin({300, 9});
    spring().pinnedMembers = {SpringMemberRef::note(notes.at(0).id)};
    spring().isCollapsed = true;
    spring().membersArranged = true;
    spring().includesFan = true;
    spring().fanArrangedOrigin = Point{300, 200};
    const QDateTime until(QDate(2027, 1, 2), QTime(3, 4, 5), QTimeZone::utc());
    spring().snoozedUntil = Date::fromQDateTime(until);
    // Displaced by a display that went away, 100 points left of its home.
    controller().bubbles.displacedBubbleHomes.insert(static_cast<QWidget *>(&formed.anchor()),
                                                     Point{400, 9});
    // Marks the arranged places as shifted together with the anchor. Once this and the displaced
    // home are cleared below, the fan origin is written as it stands, at x 300.
    spring().arrangedHomesTemporarilyTranslated = true;

    SpringRecord expected;
    expected.x = 400;
    expected.y = 9;
    expected.collapsed = true;
    expected.arranged = true;
    expected.includesFan = true;
    expected.fanX = 400;
    expected.fanY = 200;
    // Hover reveal was not turned on for this Spring, and the file stores that as false instead of
    // leaving the field out.
    expected.revealOnHover = false;
    expected.snoozedUntil = until;
    expected.members = {savedNoteMember(notes.at(2).id), savedNoteMember(notes.at(0).id, true),
                        savedNoteMember(notes.at(1).id), savedStackMember(stack->id)};
    const StackPersistenceFile written = writtenFile();
    EXPECT_EQ(written.spring, expected);
    EXPECT_FALSE(controller().persistence.keptSpring) << "the formed Spring replaced it";
    // The docked bubbles moved along with the anchor and are written at home too; the pinned
    // one stays where the user put it.
    QHash<QUuid, Point> bubbleOrigins;
    for (const StackPersistenceFile::BubbledNote &bubble :
         written.bubbledNotes.value_or(QList<StackPersistenceFile::BubbledNote>()))
        bubbleOrigins.insert(bubble.noteID, {bubble.x, bubble.y});
    EXPECT_EQ(bubbleOrigins.value(notes.at(0).id), Point(800, 20));
    EXPECT_EQ(bubbleOrigins.value(notes.at(1).id), Point(900, 84.2));
    ASSERT_EQ(written.stacks.size(), 1);
    EXPECT_EQ(written.stacks.first().bubbleX, 800);

    // Once it stands at home the anchor's place is its own.
    controller().bubbles.displacedBubbleHomes.clear();
    spring().arrangedHomesTemporarilyTranslated = false;
    const std::optional<SpringRecord> atHome = writtenSpring();
    ASSERT_TRUE(atHome);
    EXPECT_EQ(Point(atHome->x, atHome->y), Point(300, 9));
    EXPECT_EQ(Point(*atHome->fanX, *atHome->fanY), Point(300, 200));

    // Without a live member, and once gone, the Spring writes nothing.
    spring().setMembers({SpringMemberRef::note(QUuid::createUuid())});
    EXPECT_EQ(writtenSpring(), std::nullopt);
    // Clearing the Spring's pointer to its anchor is enough to make it count as gone when the file
    // is written.
    spring().panel.clear();
    EXPECT_EQ(writtenSpring(), std::nullopt);
}

// The stacks file is written before launch(), so the controller reads it during its own start and
// the test does not call restoreSpring. The record lists note 1, an unknown id and note 0. The
// unknown one falls away, and the members keep the record's order although the file lists their
// bubbles the other way round.
TEST_F(SpringRestoreTest, ALaunchRebuildsTheSavedSpringAroundTheBubblesItRestored)
{
    SpringRecord saved;
    saved.x = 400;
    saved.y = 30;
    saved.members = {savedNoteMember(notes.at(1).id, true), savedNoteMember(QUuid::createUuid()),
                     savedNoteMember(notes.at(0).id)};
    StackPersistenceFile file;
    // The bubbles have to be in the same file, because a member is matched to a bubble that came
    // back. They must therefore be restored before the Spring is formed.
    file.bubbledNotes = {{notes.at(0).id, 800, 20, std::nullopt, std::nullopt},
                         {notes.at(1).id, 800, 84.2, std::nullopt, std::nullopt}};
    file.spring = saved;
    writeBytes(dataFolder() + u"/stacks.json", StackPersistenceJson::encode(file));

    launch();

    EXPECT_EQ(spring().members(), (QList{SpringMemberRef::note(notes.at(1).id),
                                         SpringMemberRef::note(notes.at(0).id)}));
    EXPECT_EQ(spring().pinnedMembers, QList{SpringMemberRef::note(notes.at(1).id)});
}
