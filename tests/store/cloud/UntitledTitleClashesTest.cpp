/*
 * Covers how two machines that gave the same untitled title to different notes settle the clash
 * without talking to each other. One test fixes which titles count as given by the program; the
 * other passes notes and the set that just arrived, and expects the identifiers to renumber. Since
 * identifiers compare the same way everywhere, just one side gives way.
 */
#include "model/note/record/NoteRecord.h"
#include "store/NewNoteDefaults.h"
#include "store/cloud/UntitledTitleClashes.h"

#include <gtest/gtest.h>

namespace {

TEST(UntitledTitleClashes, OnlyATitleAsTheProgramGivesItCounts)
{
    // The match is exact: one space, then a number in ASCII digits with no sign, leading zero or
    // trailing text. Zero is excluded, and so is a digit from another script.
    const QList<std::pair<const char16_t *, bool>> cases{
        {u"Untitled", true},      {u"Untitled 1", true},     {u"Untitled 42", true},
        {u"Untitled 0", false},   {u"Untitled 07", false},   {u" Untitled 7", false},
        {u"Untitled 7 ", false},  {u"Untitled  7", false},   {u"untitled 7", false},
        {u"Untitled -7", false},  {u"Untitled +7", false},   {u"Untitled 7a", false},
        {u"Untitled ٧", false},   {u"", false},              {u"Shopping", false},
    };
    for (const auto &[title, given] : cases)
        EXPECT_EQ(NewNoteDefaults::isGivenUntitledTitle(QStringView(title)), given)
            << QString::fromUtf16(title).toStdString();
}

NoteRecord note(const char *id, const QString &title)
{
    NoteRecord made;
    made.id = QUuid::fromString(QLatin1StringView(id));
    made.title = title;
    return made;
}

TEST(UntitledTitleClashes, TheNoteHereWithTheGreaterIdentifierTakesAnotherNumber)
{
    // The first digits make a < b < c, and the cases below rely on this order.
    constexpr const char *a = "1A000000-0000-4000-8000-000000000000";
    constexpr const char *b = "2B000000-0000-4000-8000-000000000000";
    constexpr const char *c = "3C000000-0000-4000-8000-000000000000";
    NoteRecord locked = note(c, u"Untitled 7"_qs);
    locked.isLocked = true;
    struct Case
    {
        const char *what;
        QList<NoteRecord> notes;
        QSet<QUuid> arrived;
        QList<const char *> renumbered;
    };
    const auto id = [](const char *text) { return QUuid::fromString(QLatin1StringView(text)); };
    // A note gives way when it was already here and an arrived note with the same title has a
    // lesser identifier. If a arrives and b is here, b moves; if b arrives and a is here, nothing
    // moves, as the machine that made b will rename it. When a and c arrive, a is the one
    // compared: measured against c, the lesser b would wrongly stay.
    const QList<Case> cases{
        {"the pull brought the lesser one", {note(a, u"Untitled 7"_qs), note(b, u"Untitled 7"_qs)}, {id(a)}, {b}},
        {"the pull brought the greater one: its maker renames it",
         {note(a, u"Untitled 7"_qs), note(b, u"Untitled 7"_qs)}, {id(b)}, {}},
        {"the pull brought both", {note(a, u"Untitled"_qs), note(b, u"Untitled"_qs)}, {id(a), id(b)}, {}},
        {"no clash", {note(a, u"Untitled 7"_qs), note(b, u"Untitled 8"_qs)}, {id(a)}, {}},
        {"a title the user wrote", {note(a, u"Shopping"_qs), note(b, u"Shopping"_qs)}, {id(a)}, {}},
        {"a title the user changed", {note(a, u"Untitled 7"_qs), note(b, u"Untitled 7 "_qs)}, {id(a)}, {}},
        {"untitled alone", {note(a, u"Untitled"_qs), note(b, u"Untitled"_qs)}, {id(a)}, {b}},
        {"a locked note keeps its title", {note(a, u"Untitled 7"_qs), locked}, {id(a)}, {}},
        {"a greater one that clashed here already waits for its maker",
         {note(c, u"Untitled 7"_qs), note(b, u"Untitled 7"_qs), note(a, u"Untitled 7"_qs)}, {id(a)}, {b}},
        {"the least one the pull brought decides",
         {note(c, u"Untitled 7"_qs), note(b, u"Untitled 7"_qs), note(a, u"Untitled 7"_qs)}, {id(a), id(c)}, {b}},
        {"one per title, in order",
         {note(c, u"Untitled"_qs), note(b, u"Untitled 7"_qs), note(a, u"Untitled 7"_qs),
          note("00000000-0000-4000-8000-000000000001", u"Untitled"_qs)},
         {id(a), id("00000000-0000-4000-8000-000000000001")}, {b, c}},
    };
    // The lists are compared in order. In the last case b must come before c, although c stands
    // first among the notes.
    for (const Case &c : cases) {
        QList<QUuid> expected;
        for (const char *renumbered : c.renumbered)
            expected.append(id(renumbered));
        EXPECT_EQ(UntitledTitleClashes::notesToRenumber(c.notes, c.arrived), expected) << c.what;
    }
}

} // namespace
