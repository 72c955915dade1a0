/*
 * Drives JotRouting on a test desktop and checks where a jot lands: in a named note, in the open
 * note viewed last, or in a new one. The tests go through jotManager, which seeds notes, starts
 * the desktop, sets the default list style and begins to collect alerts. Results are then read
 * from three places that can differ: the open text view, the store and the notes on disk. Window
 * work that runs after a delay is reached by advancing the fixture's scheduler.
 */
#include "WindowsFixture.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "model/note/NoteLimit.h"
#include "model/note/record/NoteRecord.h"
#include "windows/jots/JotRouting.h"
#include "windows/manager/ObservedNoteState.h"

using namespace Qt::StringLiterals;

namespace {

const QString routedNbsp(QChar(0x00A0));
// The prefix of an open checklist line as it is stored: U+25EF and a no-break space, two UTF-16
// units. It must stay below routedNbsp, because globals in one file are initialised in the order
// they are defined.
const QString routedOpen = QString(QChar(0x25EF)) + routedNbsp;

class JotRoutingTest : public WindowsFixture
{
protected:
    // Notes are seeded before the desktop starts, so that it launches with them and opens those
    // marked open. The alert handler is set once the desktop exists, so a test should not count on
    // seeing alerts from the launch itself.
    TestDesktop &jotManager(const QList<NoteRecord> &notes, DefaultListStyle style)
    {
        seedNotes(notes);
        TestDesktop &windows = startDesktop();
        // Changed as a copy and written back whole, so the other preferences keep their values.
        AppPreferences preferences = store->preferences();
        preferences.defaultListStyle = style;
        store->setPreferences(preferences);
        windows.onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
        return windows;
    }
    MirvoTextView *textView(const QUuid &id) const { return desktop->noteTextView(id); }
    QList<AlertRequest> alerts;
};

QList<QUuid> routedIds(const QList<NoteRecord> &notes)
{
    QList<QUuid> result;
    for (const NoteRecord &n : notes)
        result.append(n.id);
    return result;
}

} // namespace

TEST_F(JotRoutingTest, NotesSortByTheStoresLastViewMostRecentFirst)
{
    NoteRecord a = note(u"A"_s, {100, 100, 300, 300}, false);
    a.lastViewedAt = Date(launchTime - 100);
    NoteRecord b = note(u"B"_s, {100, 100, 300, 300}, false);
    b.lastViewedAt = Date::distantPast(); // never viewed
    NoteRecord c = note(u"C"_s, {100, 100, 300, 300}, false);
    c.lastViewedAt = Date(launchTime - 150); // stored older, but viewed just now
    const NoteRecord x = note(u"X"_s, {100, 100, 300, 300}, false); // not in the store
    TestDesktop &windows = jotManager({a, b, c}, DefaultListStyle::None);
    // The copy of c in the list below still says launchTime - 150, which is older than a. That c
    // comes first shows that the sort asks the store and not the records it is given.
    store->recordLastViewed(c.id);

    // x has no date in the store and b was never viewed, so the two tie at the end and keep their
    // input order, b before x. The second list holds them the other way round and must come back
    // unchanged.
    QList<NoteRecord> list{b, x, a, c};
    windows.room<JotRouting>().sortNotesByLastViewed(list);
    EXPECT_EQ(routedIds(list), (QList<QUuid>{c.id, a.id, b.id, x.id}));

    QList<NoteRecord> neverViewed{x, b};
    windows.room<JotRouting>().sortNotesByLastViewed(neverViewed);
    EXPECT_EQ(routedIds(neverViewed), (QList<QUuid>{x.id, b.id})) << "ties keep their order";
    QList<NoteRecord> empty;
    windows.room<JotRouting>().sortNotesByLastViewed(empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST_F(JotRoutingTest, AJotWithNoOpenNoteMakesANoteInTheDefaultListStyle)
{
    TestDesktop &windows = jotManager({}, DefaultListStyle::Checklist);
    const Date fire(launchTime + 3600);
    // The third argument asks for a new note. It is false here, so the note is made because the
    // store holds none that could take the jot.
    const std::optional<QUuid> id = windows.room<JotRouting>().jotToNote(
        u"milk\neggs"_s, std::nullopt, false, fire, std::nullopt, false);
    ASSERT_TRUE(id.has_value());
    const NoteRecord made = stored(*id);
    EXPECT_EQ(made.text, routedOpen + u"milk\n" + routedOpen + u"eggs");
    EXPECT_TRUE(made.isChecklist);
    EXPECT_FALSE(made.isBulletList);
    // The reminder holds the whole stored text, prefixes included.
    ASSERT_EQ(made.reminders.size(), 1);
    const NoteReminder &reminder = made.reminders.first();
    ASSERT_TRUE(reminder.anchor.has_value());
    // The preview collapses white space, the no-break spaces included.
    const QString circle(QChar(0x25EF));
    EXPECT_EQ(reminder.anchorTextPreview, circle + u" milk " + circle + u" eggs");
    EXPECT_EQ(reminder.nextFireDate, fire);
    EXPECT_EQ(reminder.sound, ReminderSound::drop);
    ASSERT_EQ(made.textReminderAnchorPositions.size(), 1);
    EXPECT_EQ(made.textReminderAnchorPositions.first().anchorID, reminder.anchor->id);
    EXPECT_EQ(made.textReminderAnchorPositions.first().location, 0);
    // The anchor covers the whole stored text in UTF-16 units: prefix 2, "milk" 4, newline 1,
    // prefix 2, "eggs" 4, which makes 13. The caret check at the end uses the same number.
    EXPECT_EQ(made.textReminderAnchorPositions.first().length, 13);
    ASSERT_NE(windows.window(*id), nullptr);

    // The window comes forward once it has faded in, the caret at the end.
    scheduler.advanceSeconds(JotRouting::newJotNoteActivationDelaySeconds);
    scheduler.advanceSeconds(JotRouting::jotFocusDelaySeconds);
    EXPECT_GE(activations, 1);
    MirvoTextView *view = textView(*id);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(selectedRange(*view), (TextRange{13, 0}));
}

TEST_F(JotRoutingTest, TheNoteLimitStopsANewNoteAndItsPromptTriesAgain)
{
    QList<NoteRecord> notes;
    // Fills the store to one below the limit: the first jot takes the last place, and the second
    // is refused with one alert and adds nothing.
    for (qsizetype i = 0; i < noteLimit - 1; ++i)
        notes.append(note(u"n%1"_s.arg(i), {100, 200, 300, 400}, false));
    TestDesktop &windows = jotManager(notes, DefaultListStyle::None);
    const auto first =
        windows.room<JotRouting>().jotToNote(u"one more"_s, std::nullopt, true, {}, {}, false);
    ASSERT_TRUE(first.has_value()) << "199 notes leave room for one";
    EXPECT_EQ(stored(*first).text, u"one more"_s);

    const auto refused =
        windows.room<JotRouting>().jotToNote(u"too many"_s, std::nullopt, true, {}, {}, false);
    EXPECT_FALSE(refused.has_value());
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, u"Note limit reached"_s);
    EXPECT_EQ(store->notes().size(), noteLimit);
}

TEST_F(JotRoutingTest, ImplicitJotsGoToTheNoteViewedLastAndClosedNotesChangeOnlyInTheStore)
{
    NoteRecord older = note(u"older"_s, {100, 100, 300, 300}, true);
    older.lastViewedAt = Date(launchTime - 500);
    NoteRecord newer = note(u"newer"_s, {500, 100, 300, 300}, true);
    newer.lastViewedAt = Date(launchTime - 10);
    NoteRecord closed = note(u"closed"_s, {100, 100, 300, 300}, false);
    TestDesktop &windows = jotManager({older, newer, closed}, DefaultListStyle::None);
    // Launch reopening views notes; the one viewed last here is the one the jot goes to.
    store->recordLastViewed(newer.id);
    // Both jots go into notes that exist already, so the count must be the same at the end.
    const qsizetype count = store->notes().size();

    // With no target and no wish for a new note, the jot goes to the last viewed note and is
    // joined to its text by a blank line.
    EXPECT_EQ(windows.room<JotRouting>().jotToNote(u"jot"_s, std::nullopt, false, {}, {}, false),
              newer.id);
    ASSERT_NE(textView(newer.id), nullptr);
    EXPECT_EQ(noteText(*textView(newer.id)), u"newer\n\njot"_s);

    EXPECT_EQ(windows.room<JotRouting>().jotToNote(u"later"_s, closed.id, false, {}, {}, false),
              closed.id);
    EXPECT_EQ(stored(closed.id).text, u"closed\n\nlater"_s);
    EXPECT_EQ(windows.window(closed.id), nullptr) << "no window opens";
    EXPECT_EQ(store->notes().size(), count);
}

TEST_F(JotRoutingTest, LockedDeletedAndOverfullTargetsSendTheJotWholeToANewNote)
{
    NoteRecord locked = note(u"sealed"_s, {100, 100, 300, 300}, false);
    locked.isLocked = true;
    // A jot of 10 units and the blank line before it would bring this note to 100007, more than
    // jotToNote puts in one note. A newline at index 79, 159 and so on breaks the text into lines
    // of 79 letters.
    QString nearlyFull(99995, u'a');
    for (qsizetype i = 79; i < nearlyFull.size(); i += 80)
        nearlyFull[i] = u'\n';
    NoteRecord full = note(nearlyFull, {100, 100, 300, 300}, true);
    TestDesktop &windows = jotManager({locked, full}, DefaultListStyle::None);
    const QUuid gone = Identifier::make();
    const Date fire(launchTime + 600);

    // The count is taken again in each pass, because each pass leaves one more note behind. The
    // jot must arrive whole, neither cut to fit the full note nor split between two notes.
    for (const QUuid &target : {locked.id, gone, full.id}) {
        const qsizetype count = store->notes().size();
        const auto id =
            windows.room<JotRouting>().jotToNote(u"0123456789"_s, target, false, fire, {}, false);
        ASSERT_TRUE(id.has_value());
        EXPECT_NE(*id, target);
        EXPECT_EQ(store->notes().size(), count + 1);
        EXPECT_EQ(stored(*id).text, u"0123456789"_s);
        EXPECT_EQ(stored(*id).reminders.size(), 1) << "the reminder goes with the jot";
    }
    EXPECT_EQ(textLength(*textView(full.id)), 99995) << "the full note is left as it was";
    EXPECT_TRUE(stored(full.id).reminders.isEmpty());

    // The record itself stays locked. Having its id in unlockedNoteIDs is enough for the note to
    // take the jot.
    windows.room<ObservedNoteState>().unlockedNoteIDs.insert(locked.id);
    EXPECT_EQ(windows.room<JotRouting>().jotToNote(u"open now"_s, locked.id, false, {}, {}, false),
              locked.id);
}

// Goes through the three ways a jot is placed: into an open text view, into a closed note in the
// store and into a new note. Each check follows its call directly, so the write must be part of
// the call.
TEST_F(JotRoutingTest, TheNoteThatTookAJotIsOnDiskBeforeTheJotReturns)
{
    const NoteRecord open = note(u"open"_s, {100, 100, 300, 300}, true);
    const NoteRecord closed = note(u"closed"_s, {500, 100, 300, 300}, false);
    TestDesktop &windows = jotManager({open, closed}, DefaultListStyle::None);
    ASSERT_NE(textView(open.id), nullptr);
    // Looks in notesOnDisk() instead of the store, which may be ahead of it. A note that is not
    // there gives an empty string and so fails the comparison like a wrong text.
    const auto onDisk = [this](const QUuid &id) {
        for (const NoteRecord &record : notesOnDisk())
            if (record.id == id)
                return record.text;
        return QString();
    };

    // No debounce is run: a crash right after the call keeps every jot.
    const std::optional<QUuid> intoOpen =
        windows.room<JotRouting>().jotToNote(u"typed view"_s, open.id, false, {}, {}, false);
    EXPECT_EQ(intoOpen, open.id);
    EXPECT_EQ(onDisk(open.id), u"open\n\ntyped view"_s);
    EXPECT_EQ(windows.room<JotRouting>().jotToNote(u"stored"_s, closed.id, false, {}, {}, false),
              closed.id);
    EXPECT_EQ(onDisk(closed.id), u"closed\n\nstored"_s);
    const std::optional<QUuid> made =
        windows.room<JotRouting>().jotToNote(u"fresh"_s, std::nullopt, true, {}, {}, false);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(onDisk(*made), u"fresh"_s);
}

TEST_F(JotRoutingTest, AJotWhoseWriteFailsIsNotReportedAsPlaced)
{
    const NoteRecord open = note(u"open"_s, {100, 100, 300, 300}, true);
    TestDesktop &windows = jotManager({open}, DefaultListStyle::None);
    QList<AlertRequest> storeAlerts;
    // Listens to the store itself, since `alerts` holds what the desktop shows. Connected before
    // the writes begin to fail, so that the first alert is not missed.
    QObject::connect(store.get(), &NoteStore::alertRequested,
                     [&storeAlerts](const AlertRequest &alert) { storeAlerts.append(alert); });
    // Set after the launch, so that seeding and starting still write normally.
    writer.failWrites = true;

    EXPECT_EQ(windows.room<JotRouting>().jotToNote(u"lost?"_s, open.id, false, {}, {}, false),
              std::nullopt);
    EXPECT_EQ(windows.room<JotRouting>().jotToNote(u"new"_s, std::nullopt, true, {}, {}, false),
              std::nullopt);
    // The alert may come after the calls have returned, so events are processed until it is there.
    ASSERT_TRUE(processEventsUntil([&storeAlerts] { return !storeAlerts.isEmpty(); }));
    EXPECT_EQ(storeAlerts.first().message, u"Mirvo couldn't save your notes"_s);
}
