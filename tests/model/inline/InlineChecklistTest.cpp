/*
 * Reads checklist rows and whole checklists from JSON and checks what comes out, then checks the
 * repair functions on lists built in code. Within a row an unusable value is replaced or clamped
 * and the other keys are kept, though some faults fail the whole row. In a checklist a failed row
 * is dropped, and a missing or unusable list of rows becomes one blank row.
 */
#include "JsonTestSupport.h"
#include "model/inline/InlineChecklist.h"

namespace {

QJsonObject row(const char *text, bool checked = false, int indent = 0)
{
    return QJsonObject{{QStringLiteral("text"), QString::fromUtf8(text)},
                       {QStringLiteral("isChecked"), checked},
                       {QStringLiteral("indent"), indent}};
}

QJsonValue rows(qsizetype count)
{
    QJsonArray array;
    for (qsizetype i = 0; i < count; ++i)
        array.append(row("r"));
    return array;
}

} // namespace

TEST(InlineChecklistTest, RowsReadEachKeyOnItsOwn)
{
    const struct
    {
        const char *json;
        // An integer indent is clamped to 0…1, but 1.5 is not an integer and gives the default 0.
        // The step is not rounded: 15 falls back to 5, while 20 is accepted. The total depends on
        // the kind: 100 for percent whatever is stored, 2…50 for a goal. The count is cut after
        // the total, so 99 of 80 becomes 50 of 50.
        int indent, current, total, step;
        // Tick and count are reconciled only when progress is enabled: 5 of 5 then sets the tick,
        // and a stored tick fills 2 of 5 up to 5. Without it, 50 of 50 stays unchecked.
        bool checked;
        // Also the fallback for an unknown kind such as "sideways".
        ChecklistProgressType type = ChecklistProgressType::workedOn;
    } cases[] = {
        {"{}", 0, 0, 4, 5, false},
        {R"({"indent": 3})", 1, 0, 4, 5, false},
        {R"({"indent": -2})", 0, 0, 4, 5, false},
        {R"({"indent": 1.5})", 0, 0, 4, 5, false},
        {R"({"percentStep": 15})", 0, 0, 4, 5, false},
        {R"({"percentStep": 20})", 0, 0, 4, 20, false},
        {R"({"progressType": "percent", "progressTotal": 7})", 0, 0, 100, 5, false,
         ChecklistProgressType::percent},
        {R"({"progressType": "percent"})", 0, 0, 100, 5, false, ChecklistProgressType::percent},
        {R"({"progressType": "goalCount", "progressTotal": 1})", 0, 0, 2, 5, false,
         ChecklistProgressType::goalCount},
        {R"({"progressType": "goalCount", "progressTotal": 80, "progressCurrent": 99})", 0, 50, 50,
         5, false, ChecklistProgressType::goalCount},
        {R"({"progressType": "sideways", "progressCurrent": 5000000})", 0, 999999, 4, 5, false},
        {R"({"progressType": "goalCount", "progressEnabled": true, "progressCurrent": 5,
             "progressTotal": 5})",
         0, 5, 5, 5, true, ChecklistProgressType::goalCount},
        {R"({"progressType": "goalCount", "progressEnabled": true, "isChecked": true,
             "progressCurrent": 2, "progressTotal": 5})",
         0, 5, 5, 5, true, ChecklistProgressType::goalCount},
    };
    for (const auto &c : cases) {
        const auto item = decoded<InlineChecklistItem>(c.json);
        EXPECT_EQ(item.indent, c.indent) << c.json;
        EXPECT_EQ(item.progressCurrent, c.current) << c.json;
        EXPECT_EQ(item.progressTotal, c.total) << c.json;
        EXPECT_EQ(item.percentStep, c.step) << c.json;
        EXPECT_EQ(item.isChecked, c.checked) << c.json;
        EXPECT_EQ(item.progressType, c.type) << c.json;
    }
}

TEST(InlineChecklistTest, RowTextIsCutAndABadFootnoteFailsTheRow)
{
    const QString long600(600, u'x');
    QJsonObject longRow{{QStringLiteral("text"), long600}};
    EXPECT_EQ(decoded<InlineChecklistItem>(QJsonValue(longRow)).text.size(), 500);
    // A footnote identifier that cannot be parsed fails the row, while null counts as having none.
    EXPECT_FALSE(Json<InlineChecklistItem>::read(jsonValue(R"({"footnoteID": "nope"})")));
    EXPECT_FALSE(Json<InlineChecklistItem>::read(jsonValue("[]")));
    EXPECT_TRUE(Json<InlineChecklistItem>::read(jsonValue(R"({"footnoteID": null})")));
}

TEST(InlineChecklistTest, ProgressLabels)
{
    InlineChecklistItem item = InlineChecklistItem::make(QStringLiteral("Run"));
    item.progressCurrent = 1;
    EXPECT_EQ(item.progressLabel(), QStringLiteral("Worked on 1 time"));
    item.progressCurrent = 7;
    EXPECT_EQ(item.progressLabel(), QStringLiteral("Worked on 7 times"));
    // The kind is assigned directly, so no conversion takes place and the numbers set below are
    // used as they stand.
    item.progressType = ChecklistProgressType::goalCount;
    item.progressCurrent = 3;
    item.progressTotal = 5;
    EXPECT_EQ(item.progressLabel(), QStringLiteral("3 of 5 times"));
    item.progressType = ChecklistProgressType::percent;
    item.progressCurrent = 40;
    item.progressTotal = 100;
    EXPECT_EQ(item.progressLabel(), QStringLiteral("40% complete"));
}

TEST(InlineChecklistTest, ChecklistReadsRowsLeniently)
{
    const InlineChecklist empty = decoded<InlineChecklist>("{}");
    // A checklist read without rows still has one blank row to type into.
    ASSERT_EQ(empty.items.size(), 1);
    EXPECT_EQ(empty.items[0].text, QString());
    EXPECT_EQ(empty.createdAt, empty.modifiedAt);
    EXPECT_EQ(empty.manualWidth, std::nullopt);
    EXPECT_EQ(empty.isUnplaced, std::nullopt);

    // Wraps a value as the "items" key of an otherwise empty checklist, so that value alone
    // decides the result.
    const auto itemsOf = [](const QJsonValue &items) {
        return decoded<InlineChecklist>(QJsonValue(QJsonObject{{QStringLiteral("items"), items}}))
            .items;
    };
    EXPECT_EQ(itemsOf(rows(250)).size(), 200);
    QJsonArray thirdMalformed = rows(210).toArray();
    thirdMalformed[2] = QStringLiteral("not a row");
    // The list is cut to its first 200 entries before bad rows are dropped. In the other order the
    // 209 good rows would still have filled all 200 places.
    EXPECT_EQ(itemsOf(thirdMalformed).size(), 199) << "the malformed row counts towards 200";
    EXPECT_EQ(itemsOf(QStringLiteral("nope")).size(), 1);

    // An existing width is held to 220…720, whereas a missing one stays unset.
    EXPECT_EQ(decoded<InlineChecklist>(R"({"manualWidth": 100})").manualWidth, 220);
    EXPECT_EQ(decoded<InlineChecklist>(R"({"manualWidth": 1000})").manualWidth, 720);
}

TEST(InlineChecklistTest, SanitisingUniquesIdentifiersAndNormalisesIndents)
{
    InlineChecklistItem first = InlineChecklistItem::make(QStringLiteral("a"));
    // The copy carries the same identifier. The first row keeps it and the later one gets a new
    // one, so references to the first still match.
    InlineChecklistItem second = first;
    second.text = QStringLiteral("b");
    const auto uniqued = InlineChecklist::sanitizedItems({first, second});
    EXPECT_EQ(uniqued[0].id, first.id);
    EXPECT_NE(uniqued[1].id, first.id);

    const auto item = [](const char *text, int indent, bool checked = false) {
        InlineChecklistItem made = InlineChecklistItem::make(QString::fromLatin1(text));
        made.indent = indent;
        made.isChecked = checked;
        // Collapsing and progress are switched on for all rows, so the checks below show which
        // rows have them cleared.
        made.subtasksCollapsed = true;
        made.progressEnabled = true;
        return made;
    };
    // A leading indented row has no parent and moves to 0, and an indent of 4 is cut to 1.
    // "parent" then owns s1 and s2: it takes its tick from them, loses its own progress and may
    // stay collapsed. "alone" has no subtasks, so it cannot.
    const auto normalized =
        InlineChecklist::normalizedIndents({item("lead", 1), item("parent", 0), item("s1", 4, true),
                                            item("s2", 1, true), item("alone", 0)});
    QList<int> indents;
    for (const auto &row : normalized)
        indents.append(row.indent);
    EXPECT_EQ(indents, (QList<int>{0, 0, 1, 1, 0}));
    EXPECT_FALSE(normalized[0].subtasksCollapsed) << "a leading subtask became top-level";
    EXPECT_TRUE(normalized[1].isChecked) << "all subtasks checked";
    EXPECT_FALSE(normalized[1].progressEnabled);
    EXPECT_TRUE(normalized[1].subtasksCollapsed);
    EXPECT_FALSE(normalized[4].subtasksCollapsed);
}
