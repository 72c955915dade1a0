/*
 * Checks that records survive a read and a write without losing JSON they do not understand. The
 * template helper runs the same round trip for nine record types, and the later tests change
 * single fields to see that only the matching members change, at the top level and inside table
 * cells. Reminder anchors are tested apart, since they are strict: a form that does not fit is
 * refused instead of retained.
 */
#include "JsonTestSupport.h"
#include "model/inline/InlineKeyword.h"
#include "model/note/HeadingRun.h"
#include "model/note/ReminderAnchor.h"
#include "model/note/TextReminderAnchorPosition.h"
#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingCountdown.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "model/objects/cards/FloatingProgress.h"
#include "model/objects/cards/FloatingShortcut.h"
#include "model/tables/FloatingTable.h"

// Records whose own rules come later keep every member they do not model.
template<class T> void expectKeepsWhatItDoesNotModel(const char *fixture)
{
    // The helper runs for many types from one test, so the fixture is added to a failure message
    // to tell which one failed.
    SCOPED_TRACE(fixture);
    const QJsonObject original = jsonObject(fixture);
    const T record = decoded<T>(QJsonValue(original));
    // Whole objects are compared, so a default added on writing fails here just like a member that
    // was lost.
    EXPECT_EQ(encoded(record), original) << "read then written unchanged";

    QJsonObject withOtherFuture = original;
    // Replaces the nested futureMember that the fixtures carry; the modelled members stay the
    // same. The inequality below can therefore come only from the retained part.
    withOtherFuture.insert(QStringLiteral("futureMember"), 2);
    EXPECT_NE(decoded<T>(QJsonValue(withOtherFuture)), record)
        << "unmodelled members take part in equality";
    EXPECT_EQ(decoded<T>(QJsonValue(original)), record);
    // A value that is not an object is refused, not read as a record full of defaults.
    EXPECT_FALSE(Json<T>::read(QJsonValue(QJsonArray{})));
}

TEST(RetainedRecordsTest, EveryKindKeepsUnknownMembers)
{
// Joined to the raw strings by literal concatenation, which is why the fixtures end in a comma and
// the closing brace follows separately. It mixes an object, an array, a null and a fraction, so
// nested values must survive as well.
#define FUTURE "\"futureMember\": {\"deep\": [1, \"x\", null]}, \"legacyOdd\": 1.5"
    expectKeepsWhatItDoesNotModel<FloatingClicker>(
        R"({"id": "0A1B2C3D-0000-4000-8000-000000000002", "title": "Laps", "count": 12,
            "colorTheme": "teal", "addedAt": 700000000, "x": 10, "y": 20, )" FUTURE "}");
    expectKeepsWhatItDoesNotModel<FloatingCountdown>(
        R"({"id": "0A1B2C3D-0000-4000-8000-000000000003", "targetDate": 740000000,
            "finishSound": "moo", "addedAt": 700000000, )" FUTURE "}");
    expectKeepsWhatItDoesNotModel<FloatingFocusTimer>(
        R"({"id": "0A1B2C3D-0000-4000-8000-000000000004", "mode": "stopwatch",
            "runMark": 740000000.5, "pausedInterval": 10, "phase": "focus", "addedAt": 1, )" FUTURE
        "}");
    expectKeepsWhatItDoesNotModel<FloatingProgress>(
        R"({"id": "0A1B2C3D-0000-4000-8000-000000000005", "value": 0.4, "addedAt": 1, )" FUTURE
        "}");
    expectKeepsWhatItDoesNotModel<FloatingShortcut>(
        R"({"id": "0A1B2C3D-0000-4000-8000-000000000006", "name": "Backup", "addedAt": 1, )" FUTURE
        "}");
    // Retention has to work at several depths here: the table's style, a column, a row, and a cell
    // whose format is an object of its own.
    expectKeepsWhatItDoesNotModel<FloatingTable>(
        R"({"id": "0A1B2C3D-0000-4000-8000-000000000009", "style": {"compact": true},
            "createdAt": 700000000, "modifiedAt": 700000001,
            "columns": [{"id": "0A1B2C3D-0000-4000-8000-00000000000A", "title": "A",
                         "type": "number"}],
            "rows": [{"id": "0A1B2C3D-0000-4000-8000-00000000000B",
                      "cells": [{"rawValue": "=1+1", "format": {"decimal": {"_0": 2}}}]}],
            )" FUTURE "}");
    expectKeepsWhatItDoesNotModel<InlineKeyword>(
        R"({"id": "0A1B2C3D-0000-4000-8000-00000000000F", "term": "plans", "location": 4,
            "length": 5, "createdAt": 2, )" FUTURE "}");
    expectKeepsWhatItDoesNotModel<HeadingRun>(
        R"({"location": 0, "length": 5, "level": 2, "text": "Title", )" FUTURE "}");
    expectKeepsWhatItDoesNotModel<TextReminderAnchorPosition>(
        R"({"anchorID": "0A1B2C3D-0000-4000-8000-000000000010", "location": 1, "length": 2, )" FUTURE
        "}");
#undef FUTURE
}

TEST(RetainedRecordsTest, WriteReplacesOnlyChangedModelledMembers)
{
    // The title has the wrong type on purpose, and several members are missing, among them
    // pausedInterval and x.
    const QJsonObject original = jsonObject(
        R"({"id": "0A1B2C3D-0000-4000-8000-000000000004", "mode": "timer", "title": 5,
            "runMark": 740000000, "focusDuration": 1500})");
    FloatingFocusTimer timer = decoded<FloatingFocusTimer>(QJsonValue(original));
    // The number can't be read as a title, so the field is empty. That must not be taken for a
    // title that was removed, as the check on the written title shows.
    EXPECT_EQ(timer.title, std::nullopt);
    EXPECT_EQ(timer.mode, FloatingFocusTimer::Mode::timer);

    // A paused copy: the run mark goes, the shown time is stored.
    timer.runMark.reset();
    timer.pausedInterval = 42;
    const QJsonObject written = encoded(timer);
    // An emptied field removes its member when the original value was readable. This is the
    // opposite of the title, which was empty from the start and stays 5.
    EXPECT_FALSE(written.contains(QStringLiteral("runMark")));
    // The member was missing in the source and is added because the field now differs from its
    // default.
    EXPECT_EQ(written.value(QStringLiteral("pausedInterval")), 42);
    EXPECT_EQ(written.value(QStringLiteral("title")), 5) << "an unreadable member stays as read";
    EXPECT_EQ(written.value(QStringLiteral("focusDuration")), 1500);
    EXPECT_FALSE(written.contains(QStringLiteral("x"))) << "a default is not added";

    // A record without an identifier gets one, and keeps it.
    const FloatingClicker clicker = decoded<FloatingClicker>(R"({"title": "Laps"})");
    EXPECT_FALSE(clicker.id.isNull());
    // The generated id has to be in the written object; otherwise the second read would generate a
    // different one.
    EXPECT_EQ(decoded<FloatingClicker>(QJsonValue(encoded(clicker))).id, clicker.id);
}

TEST(RetainedRecordsTest, NestedRecordsAreRetainedToo)
{
    // The cell carries a member of its own that is not modelled, two arrays below the table.
    FloatingTable table = decoded<FloatingTable>(
        R"({"columns": [{"id": "0A1B2C3D-0000-4000-8000-00000000000A", "type": "date"}],
            "rows": [{"id": "0A1B2C3D-0000-4000-8000-00000000000B",
                      "cells": [{"rawValue": "1", "future": []}]}]})");
    // Stops the test before the indexing below if the row was not read.
    ASSERT_EQ(table.rows.size(), 1);
    table.rows[0].cells[0].rawValue = QStringLiteral("2");
    // Walks the written JSON from table to row to cell, so the check sees what is stored and not
    // what the record type exposes.
    const QJsonObject cell = encoded(table)
                                 .value(QStringLiteral("rows"))[0]
                                 .toObject()
                                 .value(QStringLiteral("cells"))[0]
                                 .toObject();
    // Exactly two members: the new rawValue and the retained one, with no defaults added to the
    // cell.
    EXPECT_EQ(cell, jsonObject(R"({"rawValue": "2", "future": []})"));
    // The column was not touched and keeps its type although another part of the table changed.
    EXPECT_EQ(
        encoded(table).value(QStringLiteral("columns"))[0].toObject().value(QStringLiteral("type")),
        QStringLiteral("date"));
}

TEST(RetainedRecordsTest, ReminderAnchorForms)
{
    // An anchor is an object with one key that names its kind, and the value holds the labels this
    // kind needs. The refused cases are a checklist item without its item, a text range with the
    // wrong label, two kinds at once and an unknown kind.
    const struct
    {
        const char *json;
        bool reads;
    } cases[] = {
        {R"({"floatingImage": {"_0": "0A1B2C3D-0000-4000-8000-000000000001"}})", true},
        {R"({"textRange": {"anchorID": "0A1B2C3D-0000-4000-8000-000000000001"}})", true},
        {R"({"floatingChecklistItem": {"checklist": "0A1B2C3D-0000-4000-8000-000000000001",
             "item": "0A1B2C3D-0000-4000-8000-000000000002"}})",
         true},
        {R"({"floatingChecklistItem": {"checklist": "0A1B2C3D-0000-4000-8000-000000000001"}})",
         false},
        {R"({"textRange": {"_0": "0A1B2C3D-0000-4000-8000-000000000001"}})", false},
        {R"({"floatingImage": {"_0": "0A1B2C3D-0000-4000-8000-000000000001"},
             "floatingVideo": {"_0": "0A1B2C3D-0000-4000-8000-000000000001"}})",
         false},
        {R"({"somethingElse": {"_0": "0A1B2C3D-0000-4000-8000-000000000001"}})", false},
    };
    for (const auto &c : cases) {
        const auto anchor = Json<ReminderAnchor>::read(jsonValue(c.json));
        // Ends the whole test on a mismatch and prints the JSON of the case.
        ASSERT_EQ(anchor.has_value(), c.reads) << c.json;
        if (anchor) {
            // Strings in JSON compare by case, so the ids must come out in upper case and without
            // braces, as they went in.
            EXPECT_EQ(Json<ReminderAnchor>::write(*anchor), jsonValue(c.json));
        }
    }
}
