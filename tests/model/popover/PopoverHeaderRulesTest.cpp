/*
 * Checks the rules behind a popover's header: the title's character counter, the title stored when
 * editing ends, and the icon, colour and tooltip of each quick action. The title rules take plain
 * text, and finishedTitle also needs the other notes to find clashes. QuickActionLooks::look
 * combines a note's stored flags and reminders with a passed state for recording and dictation.
 * Notes are built in memory, so each expected value follows from the few fields set here.
 */
#include "model/note/record/NoteRecord.h"
#include "model/popover/PopoverTitleRules.h"
#include "model/popover/QuickActionLooks.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

NoteRecord titled(const QString &title)
{
    NoteRecord note;
    // Each note needs its own id, because finishedTitle is told by id which note is being renamed.
    note.id = Identifier::make();
    note.title = title;
    return note;
}

} // namespace

TEST(PopoverTitleRulesTest, TheCounterShowsFromTwentyCharactersAndTurnsOrangeAtTwentyEight)
{
    using PopoverTitleRules::Counter;
    // The emoji in the last case takes 8 UTF-16 code units, so counting by QString::size would
    // give 27 and not 20. Below 20 there is no counter at all, which differs from a counter with
    // the flag off.
    const std::pair<QString, std::optional<Counter>> cases[] = {
        {QString(19, u'a'), std::nullopt},
        {QString(20, u'a'), Counter{u"20/30"_s, false}},
        {QString(27, u'a'), Counter{u"27/30"_s, false}},
        {QString(28, u'a'), Counter{u"28/30"_s, true}},
        // A family emoji is one character, however many code units it takes.
        {QString(19, u'a') + u"👨‍👩‍👧"_s, Counter{u"20/30"_s, false}},
    };
    for (const auto &[title, counter] : cases)
        EXPECT_EQ(PopoverTitleRules::counter(title), counter) << title.toStdString();
}

TEST(PopoverTitleRulesTest, AFinishedTitleIsTrimmedNumberedOnAClashAndBlankStoredEmpty)
{
    // The second note differs from this one only in case, so typing the same title again still
    // clashes and gets a number.
    const NoteRecord self = titled(u"groceries"_s);
    const QList<NoteRecord> notes{self, titled(u"Groceries"_s), titled(u"Idea"_s),
                                  titled(u"Idea 2"_s)};
    // Trimming comes before the clash test: "  idea " becomes "idea", which clashes with "Idea",
    // and "idea 2" clashes with "Idea 2", so 3 is the first free number. Spaces inside a title are
    // kept, and blank text gets no number.
    const std::pair<QString, QString> cases[] = {
        {u"groceries"_s, u"groceries 2"_s},
        {u"  idea \n"_s, u"idea 3"_s},
        {u" Plan  B "_s, u"Plan  B"_s},
        {u"   "_s, QString()},
        {QString(), QString()},
    };
    for (const auto &[typed, stored] : cases)
        EXPECT_EQ(PopoverTitleRules::finishedTitle(typed, self.id, notes), stored)
            << typed.toStdString();
}

TEST(QuickActionLooksTest, EachIconShowsTheNotesState)
{
    using QuickActionLooks::Look;
    // One note has everything at its defaults and the other has the flags set, so each icon can be
    // checked in both states. The cases hold pointers to them, so both must outlive the table.
    NoteRecord plain;
    NoteRecord marked;
    marked.isPinned = true;
    marked.isLocked = true;
    struct Case
    {
        NoteToolbarIcon icon;
        const NoteRecord *note;
        QuickActionLooks::NoteState state;
        Look look;
    };
    // Favorite follows isPinned and Lock follows isLocked. For Mic, the first state flag wins when
    // both are set: the look is then the red stop for recording, and the blue one for dictation
    // needs the first flag off. An empty colour means that the icon has no colour of its own.
    const Case cases[] = {
        {NoteToolbarIcon::Favorite, &plain, {}, {u"star"_s, std::nullopt, u"Favorite"_s}},
        {NoteToolbarIcon::Favorite, &marked, {}, {u"star.fill"_s, QuickActionLooks::orange(),
                                                  u"Unfavorite"_s}},
        {NoteToolbarIcon::Mic, &plain, {}, {u"mic"_s, std::nullopt,
                                            u"Record Audio or Dictate to Note"_s}},
        {NoteToolbarIcon::Mic, &plain, {true, true}, {u"stop.circle.fill"_s,
                                                      QuickActionLooks::red(),
                                                      u"Stop Recording"_s}},
        {NoteToolbarIcon::Mic, &plain, {false, true}, {u"stop.circle.fill"_s,
                                                       QuickActionLooks::blue(),
                                                       u"Stop Dictation"_s}},
        {NoteToolbarIcon::Reminders, &plain, {}, {u"alarm"_s, std::nullopt, u"Add Reminder"_s}},
        {NoteToolbarIcon::Lock, &plain, {}, {u"lock"_s, std::nullopt, u"Lock Note"_s}},
        {NoteToolbarIcon::Lock, &marked, {}, {u"lock.fill"_s, QuickActionLooks::orange(),
                                              u"Remove Lock"_s}},
        {NoteToolbarIcon::Folder, &plain, {}, {u"folder"_s, std::nullopt, u"Add to Folder"_s}},
        {NoteToolbarIcon::NewNote, &plain, {}, {u"plus"_s, std::nullopt, u"New Note"_s}},
    };
    // The tooltip differs from case to case, so it serves to name the failing one.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.look.tooltip.toStdString());
        EXPECT_EQ(QuickActionLooks::look(c.icon, *c.note, c.state), c.look);
    }
}

TEST(QuickActionLooksTest, RemindersAllDisabledShowSilencedAndOneEnabledShowsActive)
{
    NoteRecord note;
    NoteReminder first;
    first.isEnabled = false;
    // Two reminders are needed to tell "all disabled" from "one disabled". The list holds copies,
    // so enabling the second one below leaves the first disabled, and a single enabled reminder is
    // enough for the active look.
    note.reminders = {first, first};
    EXPECT_EQ(QuickActionLooks::look(NoteToolbarIcon::Reminders, note, {}),
              (QuickActionLooks::Look{u"zzz"_s, QuickActionLooks::red(), u"Reminders Silenced"_s}));
    note.reminders[1].isEnabled = true;
    EXPECT_EQ(QuickActionLooks::look(NoteToolbarIcon::Reminders, note, {}),
              (QuickActionLooks::Look{u"alarm.fill"_s, QuickActionLooks::orange(),
                                      u"Active Reminders"_s}));
}
