/*
 * Checks the plain text that floating objects put on the clipboard when they are copied by
 * selection. Records are read from JSON, loaded into the view's object host, selected by ID and
 * copied, and the clipboard is then compared with the expected line. Amounts follow the default
 * locale, so the test fixes it to US English while it runs.
 */
#include "EditorTestSupport.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/host/FloatingLayoutReach.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QLocale>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Unreadable JSON is reported as a failure, yet an empty record comes back so that the test can go
// on to its end.
template<class Record> Record cardLinesRecord(const char *json)
{
    const auto record = Json<Record>::read(QJsonDocument::fromJson(json).object());
    EXPECT_TRUE(record.has_value()) << json;
    return record.value_or(Record{});
}

// The known text goes in first, so a copy that writes nothing returns "before" and not the line of
// the previous case.
QString cardLinesCopy(MirvoTextView &view, const QSet<QUuid> &ids)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    view.floatingSelection().setFloatingMultiSelectedIDs(ids);
    view.textClipboard().copyToClipboard();
    return QGuiApplication::clipboard()->text();
}

} // namespace

// A table gives its formulas' results, as it shows them.
TEST(ClipboardCardLinesTest, ProgressBarsTimersAndTablesGiveWhatTheyShow)
{
    const QLocale before;
    // The default applies to the whole process and is put back on the last line. An early return
    // in between, as from an ASSERT, would leave it changed for later tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TextViewFixture f;
    NoteRecord note;
    note.floatingProgress = {
        cardLinesRecord<FloatingProgress>(
            R"({"id":"00000000-0000-0000-0000-0000000000B1","title":"Reading",
                "current":2.5,"target":10,"unit":"pages"})"),
        cardLinesRecord<FloatingProgress>(
            R"({"id":"00000000-0000-0000-0000-0000000000B2","title":"  ",
                "current":1500,"target":2000,"style":"currency"})")};
    // 3,725 seconds are 3,600 + 120 + 5, shown as 1:02:05.
    note.floatingFocusTimers = {cardLinesRecord<FloatingFocusTimer>(
        R"({"id":"00000000-0000-0000-0000-0000000000B3","mode":"timer","pausedInterval":3725})")};
    note.floatingTables = {cardLinesRecord<FloatingTable>(
        R"({"id":"00000000-0000-0000-0000-0000000000B4",
            "columns":[{"title":"Item"},{"title":"Qty"}],
            "rows":[{"cells":[{"rawValue":"tea"},{"rawValue":"=1+1"}]}]})")};
    loadFloatingObjects(f.view->floatingObjectHost(), note);

    struct Case
    {
        QUuid id;
        QString line;
    };
    // The title of two spaces counts as none and gives way to "Progress". The unit follows both
    // amounts, while the currency style puts its sign in front and groups thousands. The cell =1+1
    // arrives as 2.
    const Case cases[] = {
        {QUuid("00000000-0000-0000-0000-0000000000B1"), QStringLiteral("Reading: 2.5 pages / 10 pages")},
        {QUuid("00000000-0000-0000-0000-0000000000B2"), QStringLiteral("Progress: $1,500 / $2,000")},
        {QUuid("00000000-0000-0000-0000-0000000000B3"), QStringLiteral("Timer: 1:02:05")},
        {QUuid("00000000-0000-0000-0000-0000000000B4"),
         QStringLiteral("| Item | Qty |\n| :--- | :--- |\n| tea | 2 |")},
    };
    // Each alone with an object that adds nothing, then two together, a blank line apart.
    const QUuid unknown = QUuid::createUuid();
    for (const Case &c : cases)
        EXPECT_EQ(cardLinesCopy(*f.view, {c.id, unknown}), c.line);
    // A QSet has no fixed order, so either object may come first.
    const QString both = cardLinesCopy(*f.view, {cases[0].id, cases[2].id});
    EXPECT_TRUE(both == cases[0].line + u"\n\n" + cases[2].line ||
                both == cases[2].line + u"\n\n" + cases[0].line)
        << both.toStdString();
    QLocale::setDefault(before);
}
