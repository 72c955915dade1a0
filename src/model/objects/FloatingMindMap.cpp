/*
 * Turns a mind map and its ideas into JSON and back, and makes the ideas of a map it reads into
 * one rooted tree. FloatingObjectRecord fills the colour and identifier, then calls readOwnKeys,
 * which takes the remaining keys one by one and ends in repairTree; writeOwnKeys is its
 * counterpart for writing. Both equality operators compare the tuples made by the two fields
 * overloads, so a new member counts in equality only once it is added there.
 */
#include "model/objects/FloatingMindMap.h"

#include "model/objects/FloatingObjectJson.h"
#include "model/values/FieldRules.h"
#include "model/values/Identifier.h"
#include "model/values/JsonTry.h"
#include "model/values/ValueEquality.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The same figures as the width and height initialisers in FloatingMindMap. Reading falls back on
// these and writing passes them as fallbacks, so the two places must change together.
constexpr double defaultMapWidth = 340;
constexpr double defaultMapHeight = 236;

// Ties references rather than copies, so the tuple must not outlive the node. The unknown members
// are left out because they do not count in equality.
auto fields(const MindMapNode &node)
{
    return std::tie(node.id, node.parentID, node.text, node.x, node.y, node.isCollapsed, node.tint);
}

auto fields(const FloatingMindMap &map)
{
    return std::tie(map.colorTheme, map.customColorHex, map.id, map.title, map.nodes, map.x, map.y,
                    map.width, map.height, map.panX, map.panY, map.zoom, map.showsFrame,
                    map.addedAt);
}

// A size above 0 is held within its minimum and 100,000; anything else gives the fallback.
double bodySide(const JsonObjectReader &reader, const JsonKey &key, double minimum, double fallback)
{
    const double side = reader.lenient(key, fallback);
    // An infinite size takes the fallback here, not the maximum.
    if (!std::isfinite(side) || side <= 0)
        return fallback;
    // For a width, 50 becomes 220 and 250,000 becomes 100,000, while 0 or -5 has already given
    // 340.
    return std::max(std::min(side, FloatingMindMap::maximumSize), minimum);
}

} // namespace

Rgb MindMapNodeTints::color(MindMapNodeTint tint, bool dark)
{
    switch (tint) {
    case MindMapNodeTint::rose:
        return dark ? Rgb{0.95, 0.50, 0.56} : Rgb{0.80, 0.30, 0.38};
    case MindMapNodeTint::amber:
        return dark ? Rgb{0.95, 0.72, 0.30} : Rgb{0.78, 0.52, 0.12};
    case MindMapNodeTint::mint:
        return dark ? Rgb{0.45, 0.80, 0.62} : Rgb{0.20, 0.58, 0.42};
    case MindMapNodeTint::sky:
        return dark ? Rgb{0.45, 0.68, 0.95} : Rgb{0.22, 0.46, 0.78};
    case MindMapNodeTint::lavender:
        return dark ? Rgb{0.70, 0.58, 0.95} : Rgb{0.48, 0.38, 0.78};
    }
    // Reached only by a value outside the enumerators. Without a default label, a compiler can
    // still warn when a new tint has no case.
    return {};
}

bool MindMapNode::operator==(const MindMapNode &other) const
{
    return sameFields(fields(*this), fields(other));
}

QString MindMapNode::sanitizedText(const QString &text)
{
    // The plus takes a whole run of breaks at once, so "a", two line breaks and "b" become "a b"
    // with one space.
    static const QRegularExpression lineBreaks(QStringLiteral("\\R+"));
    QString oneLine = text;
    oneLine.replace(lineBreaks, QStringLiteral(" "));
    // Trimming comes before the cut, so outer white space does not use up the limit.
    return TextCharacters::leadingGraphemes(TextCharacters::trimmedWhitespaceAndNewlines(oneLine),
                                            maximumTextLength);
}

JsonResult<MindMapNode> Json<MindMapNode>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    const auto id = reader->lenientOptional<QUuid>("id");
    const QJsonValue text = reader->object().value("text"_L1);
    // Only these two keys can reject an idea that is an object. An empty text passes, since it is
    // still a string.
    if (!id || !text.isString())
        return jsonFailure(QStringLiteral("an idea needs an identifier and a text"));
    using namespace FieldRules;
    MindMapNode node;
    node.id = *id;
    node.parentID = reader->lenientOptional<QUuid>("parentID");
    node.text = MindMapNode::sanitizedText(text.toString());
    node.x = coordinate(*reader, "x");
    node.y = coordinate(*reader, "y");
    node.isCollapsed = reader->lenient("isCollapsed", false);
    node.tint = reader->lenientOptional<MindMapNodeTint>("tint");
    // Must name each key read above: one left out would be held both in its field and among the
    // unknown members.
    node.unknownMembers = reader->membersExcept(
        {"id"_L1, "parentID"_L1, "text"_L1, "x"_L1, "y"_L1, "isCollapsed"_L1, "tint"_L1});
    return node;
}

QJsonValue Json<MindMapNode>::write(const MindMapNode &node)
{
    JsonObjectWriter writer;
    writer.write("id", node.id);
    writer.writeOptional("parentID", node.parentID);
    writer.write("text", node.text);
    writer.write("x", node.x);
    writer.write("y", node.y);
    writer.write("isCollapsed", node.isCollapsed);
    writer.writeOptional("tint", node.tint);
    writer.mergeMissing(node.unknownMembers);
    return writer.take();
}

bool FloatingMindMap::operator==(const FloatingMindMap &other) const
{
    return sameFields(fields(*this), fields(other));
}

static void readOwnKeys(const JsonObjectReader &reader, FloatingMindMap &map)
{
    using namespace FieldRules;
    // A title that is blank once sanitised comes back as none, the same as a missing one.
    if (const auto title = reader.lenientOptional<QString>("title"))
        map.title = FloatingMindMap::sanitizedTitle(*title);
    map.nodes = reader.lenientList<MindMapNode>("nodes");
    FloatingObjectJson::readPosition(reader, map);
    map.width = bodySide(reader, "width", FloatingMindMap::minimumWidth, defaultMapWidth);
    map.height = bodySide(reader, "height", FloatingMindMap::minimumHeight, defaultMapHeight);
    map.panX = coordinate(reader, "panX");
    map.panY = coordinate(reader, "panY");
    // A missing zoom reads as 1, and a stored 5 as 2.
    map.zoom = FloatingMindMap::clampedZoom(reader.lenient("zoom", 1.0));
    map.showsFrame = reader.lenient("showsFrame", true);
    // Without a stored date the time of reading is used, so two reads of such a record can compare
    // unequal.
    map.addedAt = reader.lenient("addedAt", Date::now());
    map.unknownMembers = reader.membersExcept(
        {"colorTheme"_L1, "customColorHex"_L1, "id"_L1, "title"_L1, "nodes"_L1, "x"_L1, "y"_L1,
         "width"_L1, "height"_L1, "panX"_L1, "panY"_L1, "zoom"_L1, "showsFrame"_L1, "addedAt"_L1});
    // Needs the ideas already read. It also gives a record without ideas its empty root, under a
    // new identifier on each read.
    map.repairTree();
}

static void writeOwnKeys(JsonObjectWriter &writer, const FloatingMindMap &map)
{
    writer.writeOptional("title", map.title);
    writer.write("nodes", map.nodes);
    FloatingObjectJson::writePosition(writer, map);
    writer.write("width", map.width, defaultMapWidth);
    writer.write("height", map.height, defaultMapHeight);
    writer.write("panX", map.panX);
    writer.write("panY", map.panY);
    writer.write("zoom", map.zoom, 1.0);
    writer.write("showsFrame", map.showsFrame);
    writer.write("addedAt", map.addedAt);
    writer.mergeMissing(map.unknownMembers);
}

// The two overloads above are static, so a read or write instantiated from another source file
// would not find them; the record's functions are therefore built here.
template struct FloatingObjectRecord<FloatingMindMap>;

double FloatingMindMap::clampedCoordinate(double value)
{
    return FieldRules::clampedCoordinate(value, 0);
}

double FloatingMindMap::clampedZoom(double zoom)
{
    return FieldRules::finiteClamped(zoom, 1, minimumZoom, maximumZoom);
}

std::optional<QString> FloatingMindMap::sanitizedTitle(const QString &title)
{
    // Shares the idea text rule, so a long title is cut at 240 first and then at 60.
    const QString line = MindMapNode::sanitizedText(title);
    if (line.isEmpty())
        return std::nullopt;
    return TextCharacters::leadingGraphemes(line, maximumTitleLength);
}

// Each stage relies on the one before: ids are made unique, the list is cut and given a root, lost
// parents are replaced, and only then are cycles broken. The index holds list positions, so
// nothing may be removed or reordered after it is built.
void FloatingMindMap::repairTree()
{
    QSet<QUuid> seen;
    nodes.removeIf([&](const MindMapNode &node) {
        // Looked up before the insert; the other way round, every idea would count as a repeat.
        const bool repeated = seen.contains(node.id);
        seen.insert(node.id);
        return repeated;
    });
    // Cut after the repeats are gone, so they do not use up the limit. Ideas whose parent falls
    // off the end are hung from the root below.
    if (nodes.size() > maximumNodeCount)
        nodes.resize(maximumNodeCount);
    if (nodes.isEmpty()) {
        MindMapNode root;
        root.id = Identifier::make();
        nodes.append(root);
    }

    qsizetype rootIndex = 0;
    while (rootIndex < nodes.size() && nodes[rootIndex].parentID)
        ++rootIndex;
    // Every idea names a parent, so the first one is made the root, which also opens any cycle it
    // was part of.
    if (rootIndex == nodes.size()) {
        rootIndex = 0;
        nodes[0].parentID.reset();
    }
    const QUuid root = nodes[rootIndex].id;

    QHash<QUuid, qsizetype> indexOf;
    indexOf.reserve(nodes.size());
    for (qsizetype i = 0; i < nodes.size(); ++i)
        indexOf.insert(nodes[i].id, i);

    for (qsizetype i = 0; i < nodes.size(); ++i) {
        MindMapNode &node = nodes[i];
        // Catches a second parentless idea, an idea that is its own parent and a parent not in the
        // list. The empty case is tested first because the other two dereference the parent.
        if (i != rootIndex &&
            (!node.parentID || *node.parentID == node.id || !indexOf.contains(*node.parentID)))
            node.parentID = root;
    }
    // Each re-attachment shows in the walks after it, so a cycle hangs from the root by its
    // first member in list order.
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        if (i == rootIndex)
            continue;
        std::optional<QUuid> step = nodes[i].parentID;
        bool reachesRoot = false;
        // The limit ends a walk caught in a cycle; a path to the root among n ideas never needs
        // more than n - 1 steps. With root R and A under B, B under C, C under A, the walk from A
        // never meets R, so A moves under R. B and C then reach R through A and keep their
        // parents.
        for (qsizetype steps = 0; step && steps <= nodes.size(); ++steps) {
            if (*step == root) {
                reachesRoot = true;
                break;
            }
            const auto found = indexOf.constFind(*step);
            step = found == indexOf.cend() ? std::nullopt : nodes[*found].parentID;
        }
        if (!reachesRoot)
            nodes[i].parentID = root;
    }
}
