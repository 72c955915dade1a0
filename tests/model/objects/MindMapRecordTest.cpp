/*
 * Checks how mind maps are read, repaired, queried and written. Small JSON builders make ideas
 * with numbered ids, decoding turns them into a map whose ideas form one tree, and parentNumbers()
 * reduces that tree to a list that is easy to compare. Later tests encode the map again: repaired
 * values are written in place of bad ones, unknown keys survive, and reading the output gives an
 * equal map. The last test looks at tint colours only.
 */
#include "JsonTestSupport.h"
#include "objects/MindMapTestSupport.h"

namespace {

// Without a parent the key is left out altogether, which is different from the malformed parent
// tested below.
QJsonObject mapIdea(int id, std::optional<int> parent, const QString &text = QStringLiteral("idea"))
{
    QJsonObject object{{"id", mindMapIdeaIDText(id)}, {"text", text}};
    if (parent)
        object.insert("parentID", mindMapIdeaIDText(*parent));
    return object;
}

// The map gets no keys besides its ideas, so everything else takes its fallback, and decoding also
// repairs the tree.
FloatingMindMap mapOfIdeas(const QJsonArray &nodes)
{
    return decoded<FloatingMindMap>(QJsonValue(QJsonObject{{"nodes", nodes}}));
}

// Each idea's parent, in list order, by the ids' numbers (0 for none).
QList<int> parentNumbers(const FloatingMindMap &map)
{
    QList<int> parents;
    // The number is the last twelve characters of the id, read in base ten. Letters there would
    // make toInt() return 0, which looks like having no parent, so test ids must use decimal
    // digits.
    for (const MindMapNode &node : map.nodes)
        parents.append(
            node.parentID ? node.parentID->toString(QUuid::WithoutBraces).right(12).toInt() : 0);
    return parents;
}

} // namespace

TEST(MindMapRecordTest, AnEmptyObjectIsAMapWithAnEmptyRoot)
{
    const Date before = Date::now();
    const auto map = decoded<FloatingMindMap>("{}");
    EXPECT_EQ(map.colorTheme, FloatingObjectColorTheme::followNote);
    EXPECT_FALSE(map.id.isNull());
    EXPECT_EQ(map.title, std::nullopt);
    // The checks below index the first idea, so the test stops if there is none.
    ASSERT_EQ(map.nodes.size(), 1);
    EXPECT_TRUE(map.nodes[0].text.isEmpty());
    EXPECT_EQ(map.nodes[0].parentID, std::nullopt);
    EXPECT_EQ(map.x, 0);
    EXPECT_EQ(map.width, 340);
    EXPECT_EQ(map.height, 236);
    EXPECT_EQ(map.zoom, 1);
    EXPECT_TRUE(map.showsFrame);
    EXPECT_GE(map.addedAt, before);
    EXPECT_EQ(map.rootNodeID(), map.nodes[0].id);
    // Writing stores the generated ids and the time of creation, so a second read finds them and
    // does not make new ones. Without that the maps could not be equal.
    EXPECT_EQ(decoded<FloatingMindMap>(QJsonValue(encoded(map))), map);
}

TEST(MindMapRecordTest, SizesZoomAndCoordinatesAreHeld)
{
    const auto read = [](const char *json) {
        return decoded<FloatingMindMap>(json);
    };
    // Sizes treat small and unusable values differently: a width of 100 is raised to 220, while 0
    // or -5 falls back to 340. Zoom has no such split, as 0 and -1 both go to the lowest zoom and
    // only a value that is no number gives 1. Coordinates are held within a million either way.
    const struct
    {
        const char *json;
        double FloatingMindMap::*field;
        double value;
    } cases[] = {
        {R"({"width": 100})", &FloatingMindMap::width, 220},
        {R"({"width": 0})", &FloatingMindMap::width, 340},
        {R"({"width": -5})", &FloatingMindMap::width, 340},
        {R"({"width": 1e9})", &FloatingMindMap::width, 100'000},
        {R"({"height": 100})", &FloatingMindMap::height, 150},
        {R"({"height": 0})", &FloatingMindMap::height, 236},
        {R"({"zoom": 0})", &FloatingMindMap::zoom, 0.00001},
        {R"({"zoom": -1})", &FloatingMindMap::zoom, 0.00001},
        {R"({"zoom": 5})", &FloatingMindMap::zoom, 2},
        {R"({"zoom": "near"})", &FloatingMindMap::zoom, 1},
        {R"({"x": 5e6})", &FloatingMindMap::x, 1'000'000},
        {R"({"panY": -2e7})", &FloatingMindMap::panY, -1'000'000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(read(c.json).*c.field, c.value) << c.json;
}

TEST(MindMapRecordTest, TitlesAndIdeaTextsStayOnOneLine)
{
    const auto titled = [](const QString &title) {
        return decoded<FloatingMindMap>(QJsonValue(QJsonObject{{"title", title}})).title;
    };
    // Nothing but spaces and line breaks counts as no title. Inside a title, a run of breaks
    // becomes one space.
    EXPECT_EQ(titled(QStringLiteral(" \n \r\n ")), std::nullopt);
    EXPECT_EQ(titled(QStringLiteral("Big\n\nPlan")), QStringLiteral("Big Plan"));
    EXPECT_EQ(titled(QString(100, u't'))->size(), 60);
    // The input has 61 characters and ends in x, so trimming finds nothing to remove; the cut to
    // 60 comes afterwards and leaves the space at the end.
    EXPECT_EQ(titled(QString(59, u't') + QStringLiteral(" x")), QString(59, u't') + u' ')
        << "the cut keeps a space in 60th place";

    QJsonObject noText{{"id", mindMapIdeaIDText(3)}};
    QJsonObject numberText{{"id", mindMapIdeaIDText(4)}, {"text", 4}};
    QJsonObject badID{{"id", "root"}, {"text", "x"}};
    const FloatingMindMap map =
        mapOfIdeas({mapIdea(1, std::nullopt, QString(300, u'w')), noText, numberText, badID});
    ASSERT_EQ(map.nodes.size(), 1) << "ideas without an id or a text are dropped";
    EXPECT_EQ(map.nodes[0].text.size(), 240);

    QJsonObject tinted = mapIdea(1, std::nullopt);
    tinted.insert("tint", "sky");
    QJsonObject oddTint = mapIdea(2, 1);
    // An unknown tint costs the idea its colour but not its place in the map.
    oddTint.insert("tint", "teal");
    const FloatingMindMap colours = mapOfIdeas({tinted, oddTint});
    EXPECT_EQ(colours.nodes[0].tint, MindMapNodeTint::sky);
    EXPECT_EQ(colours.nodes[1].tint, std::nullopt);
}

TEST(MindMapRecordTest, RepairMakesOneTree)
{
    // Repeated ids: the first wins, and the limit counts what is left.
    QJsonArray many{mapIdea(1, std::nullopt)};
    for (int i = 2; i <= 400; ++i)
        many.append(mapIdea(i, 1));
    // Makes 401 entries with 400 distinct ids. The original idea 3 is at index 2, before this
    // copy, so its text is the one expected there.
    many.insert(5, mapIdea(3, 1, QStringLiteral("again")));
    EXPECT_EQ(mapOfIdeas(many).nodes.size(), 400);
    EXPECT_EQ(mapOfIdeas(many).nodes[2].text, QStringLiteral("idea"));
    // Now there are 402 entries, of which 401 are distinct. Counting before removing the repeat
    // would have dropped idea 400 as well.
    many.append(mapIdea(401, 1));
    EXPECT_EQ(mapOfIdeas(many).nodes.size(), 400) << "401 distinct ideas: the last is dropped";
    EXPECT_EQ(mapOfIdeas(many).nodes.last().id, mindMapIdeaID(400));

    // The expected list gives each idea's parent after repair, in list order. In the cycle case 2
    // names 4, 4 names 3 and 3 names 2, and none reaches the root. Hanging 2 from 1 is enough to
    // break the loop, so 3, 4 and 5 keep their parents: 0, 1, 2, 3, 3.
    const struct
    {
        QJsonArray nodes;
        QList<int> parents;
    } cases[] = {
        // Two ideas naming each other: the first becomes the root.
        {{mapIdea(1, 2), mapIdea(2, 1)}, {0, 1}},
        // A first idea with a malformed parent is the root; a later parentless one hangs from it.
        {{QJsonObject{{"id", mindMapIdeaIDText(1)}, {"text", "a"}, {"parentID", "?"}},
          mapIdea(2, std::nullopt)},
         {0, 1}},
        // Its own parent, a missing parent.
        {{mapIdea(1, std::nullopt), mapIdea(2, 2), mapIdea(3, 9)}, {0, 1, 1}},
        // A cycle below the root hangs from it by its first member.
        {{mapIdea(1, std::nullopt), mapIdea(2, 4), mapIdea(3, 2), mapIdea(4, 3), mapIdea(5, 3)},
         {0, 1, 2, 3, 3}},
        {{mapIdea(1, std::nullopt), mapIdea(2, 1), mapIdea(3, 2)}, {0, 1, 2}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parentNumbers(mapOfIdeas(c.nodes)), c.parents);

    // Built in code, so repairTree() is called by hand here and has not already run during
    // decoding.
    FloatingMindMap lone;
    lone.nodes = {MindMapNode{mindMapIdeaID(1)}};
    const FloatingMindMap before = lone;
    lone.repairTree();
    EXPECT_EQ(lone, before) << "a one-idea map with an empty root needs no repair";
}

TEST(MindMapRecordTest, TreeQueries)
{
    const FloatingMindMap map = mapOfIdeas({mapIdea(1, std::nullopt), mapIdea(2, 1), mapIdea(3, 1),
                                            mapIdea(4, 2), mapIdea(5, 4), mapIdea(6, 3)});
    EXPECT_EQ(map.rootNodeID(), mindMapIdeaID(1));
    // The walk goes down each branch before moving to the next sibling, so 4 and 5 come before 3.
    // The starting idea is not part of the result.
    EXPECT_EQ(map.descendantIDs(mindMapIdeaID(1)),
              (QList<QUuid>{mindMapIdeaID(2), mindMapIdeaID(4), mindMapIdeaID(5), mindMapIdeaID(3),
                            mindMapIdeaID(6)}));
    EXPECT_TRUE(map.descendantIDs(mindMapIdeaID(5)).isEmpty());
    ASSERT_EQ(map.children(mindMapIdeaID(1)).size(), 2);
    EXPECT_EQ(map.children(mindMapIdeaID(1))[1]->id, mindMapIdeaID(3));
    // An unknown id gives a null pointer, so callers have to test the result before using it.
    EXPECT_EQ(map.node(mindMapIdeaID(9)), nullptr);
}

TEST(MindMapRecordTest, WritingLeavesOutAbsentOptionalsAndReadsBackEqual)
{
    FloatingMindMap map = mapOfIdeas({mapIdea(1, std::nullopt), mapIdea(2, 1)});
    map.nodes[1].tint = MindMapNodeTint::rose;
    map.panX = 12;
    const QJsonObject written = encoded(map);
    EXPECT_FALSE(written.contains("title"));
    EXPECT_FALSE(written.contains("customColorHex"));
    // The root has no parent and no tint, and both keys are missing rather than null.
    const QJsonObject root = written.value("nodes")[0].toObject();
    EXPECT_FALSE(root.contains("parentID"));
    EXPECT_FALSE(root.contains("tint"));
    EXPECT_EQ(written.value("nodes")[1].toObject().value("tint"), QStringLiteral("rose"));
    EXPECT_EQ(decoded<FloatingMindMap>(QJsonValue(written)), map);
}

TEST(MindMapRecordTest, BadValuesWriteAsTheirFallbackAndUnknownKeysStayOutsideEquality)
{
    // Almost every member here is unusable or out of range. The id is given so that separate reads
    // of this object can be equal.
    const QJsonObject stored = jsonObject(R"({
        "id": "0A1B2C3D-0000-4000-8000-000000000007", "zoom": "near", "width": 100,
        "showsFrame": "yes", "colorTheme": "teal2", "customColorHex": " #a1b2c3 ",
        "panX": 2e7, "futureMember": {"deep": [1, "x", null]},
        "nodes": [{"id": "0A1B2C3D-0000-4000-8000-000000000001", "text": "root",
                   "tint": "teal", "x": "far", "futureIdeaMember": 5}]})");
    const FloatingMindMap map = decoded<FloatingMindMap>(QJsonValue(stored));
    const QJsonObject written = encoded(map);
    // What is written is the repaired value, so the text "near" is gone after one read and write.
    EXPECT_EQ(written.value("zoom"), 1);
    EXPECT_EQ(written.value("width"), 220);
    EXPECT_EQ(written.value("showsFrame"), true);
    EXPECT_EQ(written.value("colorTheme"), QStringLiteral("followNote"));
    // The colour is trimmed, loses its hash sign and is stored in capitals.
    EXPECT_EQ(written.value("customColorHex"), QStringLiteral("A1B2C3"));
    EXPECT_EQ(written.value("panX"), 1'000'000);
    EXPECT_EQ(written.value("futureMember"), stored.value("futureMember"))
        << "a key the program does not know is written back";
    const QJsonObject idea = written.value("nodes")[0].toObject();
    EXPECT_EQ(idea.value("x"), 0);
    EXPECT_FALSE(idea.contains("tint"));
    // Unknown keys are kept on each idea too, not just on the map.
    EXPECT_EQ(idea.value("futureIdeaMember"), 5);
    for (const char *key : {"height", "panY", "y", "addedAt"})
        EXPECT_TRUE(written.contains(QLatin1StringView(key))) << "every key is written: " << key;
    EXPECT_FALSE(written.contains("title")) << "an absent title is left out, never null";
    EXPECT_EQ(decoded<FloatingMindMap>(QJsonValue(written)), map);

    QJsonObject otherFuture = stored;
    otherFuture.insert("futureMember", 2);
    EXPECT_EQ(decoded<FloatingMindMap>(QJsonValue(otherFuture)).nodes, map.nodes);
    FloatingMindMap sameMap = decoded<FloatingMindMap>(QJsonValue(otherFuture));
    // The stored object has no addedAt, so each read fills in its own time. Copying it leaves the
    // unknown key as the difference between the two maps.
    sameMap.addedAt = map.addedAt;
    EXPECT_EQ(sameMap, map) << "unknown keys take no part in equality";

    const auto customHex = [](const char *hex) {
        return decoded<FloatingMindMap>(QJsonValue(QJsonObject{{"customColorHex", hex}}))
            .customColorHex;
    };
    // Five digits, or six with a letter beyond F, give no colour at all.
    EXPECT_EQ(customHex("ABCDE"), std::nullopt);
    EXPECT_EQ(customHex("ABCDEG"), std::nullopt);
    // A value that is not an object is refused, whereas an empty object reads as a default map.
    EXPECT_FALSE(Json<FloatingMindMap>::read(QJsonValue(QJsonArray{})));
}

TEST(MindMapRecordTest, TintsHaveALightAndADarkColour)
{
    EXPECT_EQ(MindMapNodeTints::color(MindMapNodeTint::rose, false), (Rgb{0.80, 0.30, 0.38}));
    EXPECT_EQ(MindMapNodeTints::color(MindMapNodeTint::lavender, true), (Rgb{0.70, 0.58, 0.95}));
    // Runs over the whole enum, so a tint added later is checked without changing this test.
    for (const MindMapNodeTint tint : Enums::allCases<MindMapNodeTint>())
        EXPECT_GT(MindMapNodeTints::color(tint, true).relativeLuminance(),
                  MindMapNodeTints::color(tint, false).relativeLuminance())
            << "the dark appearance takes the lighter variant";
}
