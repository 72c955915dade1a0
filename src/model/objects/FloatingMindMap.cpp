#include "model/objects/FloatingMindMap.h"

#include "model/values/FieldRules.h"
#include "model/values/Identifier.h"
#include "model/values/TextCharacters.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <cmath>

namespace {

auto mindMapCoordinate()
{
    return [](double value) {
        return std::optional(FloatingMindMap::clampedCoordinate(value));
    };
}

// A size above 0 is held within its minimum and 100,000; anything else gives the fallback.
auto mindMapSize(double minimum, double fallback)
{
    return [minimum, fallback](double value) {
        if (!std::isfinite(value) || value <= 0)
            return std::optional(fallback);
        return std::optional(std::max(std::min(value, FloatingMindMap::maximumSize), minimum));
    };
}

const auto &mindMapNodeForm()
{
    static const auto form = retainedForm<MindMapNode>(
        retainedMember("id", &MindMapNode::id, &Identifier::make),
        retainedOptional("parentID", &MindMapNode::parentID),
        retainedMember(
            "text", &MindMapNode::text, QString(),
            [](const QString &text) { return std::optional(MindMapNode::sanitizedText(text)); }),
        retainedMember("x", &MindMapNode::x, 0.0, mindMapCoordinate()),
        retainedMember("y", &MindMapNode::y, 0.0, mindMapCoordinate()),
        retainedMember("isCollapsed", &MindMapNode::isCollapsed, false),
        retainedOptional("tint", &MindMapNode::tint));
    return form;
}

const auto &mindMapForm()
{
    static const auto form = retainedForm<FloatingMindMap>(
        retainedMember("colorTheme", &FloatingMindMap::colorTheme,
                       FloatingObjectColorTheme::followNote),
        retainedOptional("customColorHex", &FloatingMindMap::customColorHex,
                         [](const QString &hex) { return normalizedFloatingObjectHex(hex); }),
        retainedMember("id", &FloatingMindMap::id, &Identifier::make),
        retainedOptional("title", &FloatingMindMap::title, &FloatingMindMap::sanitizedTitle),
        retainedLenientList("nodes", &FloatingMindMap::nodes),
        retainedMember("x", &FloatingMindMap::x, 0.0, mindMapCoordinate()),
        retainedMember("y", &FloatingMindMap::y, 0.0, mindMapCoordinate()),
        retainedMember("width", &FloatingMindMap::width, 340.0,
                       mindMapSize(FloatingMindMap::minimumWidth, 340)),
        retainedMember("height", &FloatingMindMap::height, 236.0,
                       mindMapSize(FloatingMindMap::minimumHeight, 236)),
        retainedMember("panX", &FloatingMindMap::panX, 0.0, mindMapCoordinate()),
        retainedMember("panY", &FloatingMindMap::panY, 0.0, mindMapCoordinate()),
        retainedMember("zoom", &FloatingMindMap::zoom, 1.0,
                       [](double zoom) {
                           return std::optional(
                               FieldRules::finiteClamped(zoom, 1, FloatingMindMap::minimumZoom,
                                                         FloatingMindMap::maximumZoom));
                       }),
        retainedMember("showsFrame", &FloatingMindMap::showsFrame, true),
        retainedMember("addedAt", &FloatingMindMap::addedAt, &Date::now));
    return form;
}

} // namespace

bool MindMapNode::operator==(const MindMapNode &other) const
{
    return mindMapNodeForm().equal(*this, other);
}

QString MindMapNode::sanitizedText(const QString &text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("\\R+"));
    QString oneLine = text;
    oneLine.replace(lineBreaks, QStringLiteral(" "));
    return TextCharacters::leadingGraphemes(TextCharacters::trimmedWhitespaceAndNewlines(oneLine),
                                            maximumTextLength);
}

JsonResult<MindMapNode> Json<MindMapNode>::read(const QJsonValue &value)
{
    const QJsonObject object = value.toObject();
    if (!value.isObject() || !Json<QUuid>::read(object.value(QLatin1StringView("id"))) ||
        !object.value(QLatin1StringView("text")).isString())
        return jsonFailure(QStringLiteral("an idea needs an identifier and a text"));
    return mindMapNodeForm().read(value);
}

QJsonValue Json<MindMapNode>::write(const MindMapNode &node)
{
    // An idea reads back only with its text, so an empty one is written too.
    QJsonObject object = mindMapNodeForm().write(node).toObject();
    if (!object.contains(QLatin1StringView("text")))
        object.insert(QLatin1StringView("text"), node.text);
    return object;
}

bool FloatingMindMap::operator==(const FloatingMindMap &other) const
{
    return mindMapForm().equal(*this, other);
}

JsonResult<FloatingMindMap> Json<FloatingMindMap>::read(const QJsonValue &value)
{
    return mindMapForm().read(value);
}

QJsonValue Json<FloatingMindMap>::write(const FloatingMindMap &map)
{
    return mindMapForm().write(map);
}

double FloatingMindMap::clampedCoordinate(double value)
{
    return FieldRules::clampedCoordinate(value, 0);
}

std::optional<QString> FloatingMindMap::sanitizedTitle(const QString &title)
{
    const QString line = MindMapNode::sanitizedText(title);
    if (line.isEmpty())
        return std::nullopt;
    return TextCharacters::leadingGraphemes(line, maximumTitleLength);
}

void FloatingMindMap::normalize()
{
    QSet<QUuid> seen;
    nodes.removeIf([&](const MindMapNode &node) {
        const bool repeated = seen.contains(node.id);
        seen.insert(node.id);
        return repeated;
    });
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

QUuid FloatingMindMap::rootNodeID() const
{
    for (const MindMapNode &node : nodes)
        if (!node.parentID)
            return node.id;
    return nodes.isEmpty() ? QUuid() : nodes.first().id;
}

const MindMapNode *FloatingMindMap::node(const QUuid &id) const
{
    for (const MindMapNode &candidate : nodes)
        if (candidate.id == id)
            return &candidate;
    return nullptr;
}

QList<const MindMapNode *> FloatingMindMap::children(const QUuid &id) const
{
    QList<const MindMapNode *> found;
    for (const MindMapNode &candidate : nodes)
        if (candidate.parentID == id)
            found.append(&candidate);
    return found;
}

QList<QUuid> FloatingMindMap::descendantIDs(const QUuid &id) const
{
    QList<QUuid> result;
    QSet<QUuid> visited{id};
    QList<QUuid> stack;
    const auto pushChildrenOf = [&](const QUuid &parent) {
        const QList<const MindMapNode *> below = children(parent);
        for (auto it = below.rbegin(); it != below.rend(); ++it)
            stack.append((*it)->id);
    };
    pushChildrenOf(id);
    while (!stack.isEmpty()) {
        const QUuid next = stack.takeLast();
        if (visited.contains(next))
            continue;
        visited.insert(next);
        result.append(next);
        pushChildrenOf(next);
    }
    return result;
}
