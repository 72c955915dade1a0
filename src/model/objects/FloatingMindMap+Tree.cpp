/*
 * Reads and edits the idea tree, which is stored as a flat list where an idea names its parent and
 * list order is sibling order. Walks start from the parent links and guard against cycles with a
 * visited set or a step limit. Lookups return pointers into the list, so edits copy what they need
 * or collect identifiers before they add or remove ideas.
 */
#include "model/objects/FloatingMindMap.h"

#include "model/values/Identifier.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QSet>

// The map holds no index: lookups scan the list. The limit of 400 ideas bounds the square
// that walks over children cost.

QUuid FloatingMindMap::rootNodeID() const
{
    // The first idea without a parent is the root. If every idea has one, as in a cycle, the first
    // in the list stands in; an empty map gives a null identifier.
    for (const MindMapNode &node : nodes)
        if (!node.parentID)
            return node.id;
    return nodes.isEmpty() ? QUuid() : nodes.first().id;
}

const MindMapNode *FloatingMindMap::rootNode() const
{
    if (const MindMapNode *root = node(rootNodeID()))
        return root;
    return nodes.isEmpty() ? nullptr : &nodes.first();
}

// The pointer is good only until the list changes. With duplicate identifiers the first idea wins.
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
    // An idea without a parent matches no identifier here, not even a null one.
    for (const MindMapNode &candidate : nodes)
        if (candidate.parentID == id)
            found.append(&candidate);
    return found;
}

bool FloatingMindMap::hasChildren(const QUuid &id) const
{
    return std::ranges::any_of(
        nodes, [&](const MindMapNode &candidate) { return candidate.parentID == id; });
}

// Lists a branch without its own idea, parents before children. If A and B are the children and C
// is under A, the result is A, C, B. The start counts as visited, so a cycle leading back to it
// does not list it.
QList<QUuid> FloatingMindMap::descendantIDs(const QUuid &id) const
{
    QList<QUuid> result;
    QSet<QUuid> visited{id};
    QList<QUuid> stack;
    const auto pushChildrenOf = [&](const QUuid &parent) {
        const QList<const MindMapNode *> below = children(parent);
        // Pushed in reverse because the stack is taken from its end, which brings the first child
        // out first.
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

// Walks down from the root and stops below collapsed ideas, so ideas the root does not lead to are
// left out. The table of children saves a scan of the list per idea.
QList<const MindMapNode *> FloatingMindMap::visibleNodes() const
{
    QHash<QUuid, QList<const MindMapNode *>> byParent;
    for (const MindMapNode &candidate : nodes)
        if (candidate.parentID)
            byParent[*candidate.parentID].append(&candidate);
    QSet<QUuid> visited;
    QList<const MindMapNode *> stack;
    if (const MindMapNode *root = rootNode())
        stack.append(root);
    while (!stack.isEmpty()) {
        const MindMapNode *next = stack.takeLast();
        if (visited.contains(next->id))
            continue;
        visited.insert(next->id);
        if (!next->isCollapsed)
            stack.append(byParent.value(next->id));
    }
    // A second pass over the list gives list order, whatever order the stack was walked in.
    QList<const MindMapNode *> visible;
    for (const MindMapNode &candidate : nodes)
        if (visited.contains(candidate.id))
            visible.append(&candidate);
    return visible;
}

// Only ancestors can hide an idea; its own collapsed state does not count. A missing ancestor ends
// the walk as visible, and the step limit ends it in a parent cycle.
bool FloatingMindMap::isNodeVisible(const QUuid &id) const
{
    const MindMapNode *idea = node(id);
    if (!idea)
        return false;
    std::optional<QUuid> step = idea->parentID;
    for (qsizetype steps = 0; step && steps < nodes.size(); ++steps) {
        const MindMapNode *ancestor = node(*step);
        if (!ancestor)
            break;
        if (ancestor->isCollapsed)
            return false;
        step = ancestor->parentID;
    }
    return true;
}

// Counts the whole branch below, including ideas under further collapsed ones; an open idea gives
// 0.
qsizetype FloatingMindMap::hiddenDescendantCount(const QUuid &id) const
{
    const MindMapNode *idea = node(id);
    return idea && idea->isCollapsed ? descendantIDs(id).size() : 0;
}

// Ideas in collapsed branches are included, so their text can be found as well.
QString FloatingMindMap::searchTexts() const
{
    QStringList parts;
    if (title && !title->isEmpty())
        parts.append(*title);
    for (const MindMapNode &idea : nodes)
        if (!idea.text.isEmpty())
            parts.append(idea.text);
    return parts.join(u'\n');
}

QStringList FloatingMindMap::outlineLines(const QString &indent) const
{
    QList<OutlineEntry> entries;
    appendOutline(rootNodeID(), 0, indent, entries);
    QStringList lines;
    lines.reserve(entries.size());
    for (const OutlineEntry &entry : entries)
        lines.append(entry.line);
    return lines;
}

// Collapsed branches are written out too. With an indent of two spaces, a root "Trip" with a child
// "Pack" gives "- Trip" and then "  - Pack".
void FloatingMindMap::appendOutline(const QUuid &id, int depth, const QString &indent,
                                    QList<OutlineEntry> &entries) const
{
    // Synced maps can hold a parent cycle: the walk keeps its own stack and visits each idea
    // once, so it ends whatever the links say.
    QHash<QUuid, QList<const MindMapNode *>> childrenByParent;
    for (const MindMapNode &candidate : nodes)
        if (candidate.parentID)
            childrenByParent[*candidate.parentID].append(&candidate);
    QSet<QUuid> visited;
    QList<std::pair<const MindMapNode *, int>> pending;
    if (const MindMapNode *start = node(id))
        pending.append({start, depth});
    while (!pending.isEmpty()) {
        const auto [idea, level] = pending.takeLast();
        if (visited.contains(idea->id))
            continue;
        visited.insert(idea->id);
        const QString text = idea->text.isEmpty()
                                 ? QCoreApplication::translate("FloatingMindMap", "Untitled idea")
                                 : idea->text;
        entries.append({indent.repeated(level) + QStringLiteral("- ") + text, idea->tint});
        const QList<const MindMapNode *> children = childrenByParent.value(idea->id);
        for (auto child = children.crbegin(); child != children.crend(); ++child)
            pending.append({*child, level + 1});
    }
}

FloatingMindMap FloatingMindMap::duplicated(double x, double y, Date addedAt) const
{
    FloatingMindMap copy = *this;
    copy.id = Identifier::make();
    copy.x = clampedCoordinate(x);
    copy.y = clampedCoordinate(y);
    copy.addedAt = addedAt;
    // Two passes, because a child can stand before its parent in the list and the parent's new
    // identifier must exist before the link is changed.
    QHash<QUuid, QUuid> freshIDs;
    for (MindMapNode &idea : copy.nodes) {
        const QUuid fresh = Identifier::make();
        freshIDs.insert(idea.id, fresh);
        idea.id = fresh;
    }
    for (MindMapNode &idea : copy.nodes) {
        if (!idea.parentID)
            continue;
        const auto parent = freshIDs.constFind(*idea.parentID);
        // A link to an idea that is not in the map is dropped, not copied.
        idea.parentID = parent == freshIDs.cend() ? std::nullopt : std::optional(*parent);
    }
    return copy;
}

// Hidden descendants move along, so they are in the right place when the branch is opened again.
void FloatingMindMap::moveSubtree(const QUuid &id, double dx, double dy)
{
    if (!node(id))
        return;
    QList<QUuid> ids = descendantIDs(id);
    ids.append(id);
    const QSet<QUuid> moved(ids.cbegin(), ids.cend());
    for (MindMapNode &idea : nodes) {
        if (!moved.contains(idea.id))
            continue;
        idea.x = clampedCoordinate(idea.x + dx);
        idea.y = clampedCoordinate(idea.y + dy);
    }
}

void FloatingMindMap::setCollapsed(bool collapsed, const QUuid &id)
{
    const auto found = std::ranges::find(nodes, id, &MindMapNode::id);
    if (found != nodes.end())
        found->isCollapsed = collapsed;
}

void FloatingMindMap::setTint(const std::optional<MindMapNodeTint> &tint, const QUuid &id)
{
    const auto found = std::ranges::find(nodes, id, &MindMapNode::id);
    if (found != nodes.end())
        found->tint = tint;
}

// The root cannot be deleted, and an unknown identifier changes nothing. The branch is collected
// before the removal, while its links are still there to follow.
void FloatingMindMap::deleteBranch(const QUuid &id)
{
    if (id == rootNodeID() || !node(id))
        return;
    QList<QUuid> ids = descendantIDs(id);
    ids.append(id);
    const QSet<QUuid> removed(ids.cbegin(), ids.cend());
    nodes.removeIf([&](const MindMapNode &idea) { return removed.contains(idea.id); });
}

// The children take the deleted idea's place among its siblings: deleting B from A, B, C when B
// holds D and E leaves A, D, E, C. The root is refused.
void FloatingMindMap::deleteKeepingSubideas(const QUuid &id)
{
    const MindMapNode *idea = node(id);
    if (id == rootNodeID() || !idea || !idea->parentID)
        return;
    const QUuid parent = *idea->parentID;
    std::optional<QUuid> nextSibling;
    const QList<const MindMapNode *> siblings = children(parent);
    for (qsizetype i = 0; i + 1 < siblings.size(); ++i)
        if (siblings[i]->id == id)
            nextSibling = siblings[i + 1]->id;

    // Copies, because the removal below invalidates pointers into the list.
    QList<MindMapNode> promoted;
    for (const MindMapNode *child : children(id)) {
        promoted.append(*child);
        promoted.last().parentID = parent;
    }
    nodes.removeIf([&](const MindMapNode &candidate) {
        return candidate.id == id || candidate.parentID == id;
    });
    // Looked up after the removal, which shifts indexes. Without a next sibling the children go to
    // the end of the list.
    qsizetype at = nodes.size();
    if (nextSibling)
        at = std::ranges::find(nodes, *nextSibling, &MindMapNode::id) - nodes.begin();
    for (const MindMapNode &child : promoted)
        nodes.insert(at++, child);
}

// Hidden ideas have no place in a tidy layout, so they follow their collapsed ancestor: if it goes
// from 10, 10 to 60, 30, a hidden idea at 20, 80 goes to 70, 110.
void FloatingMindMap::applyPositions(const QHash<QUuid, Point> &positions)
{
    QHash<QUuid, Point> working = positions;
    for (const MindMapNode &idea : nodes) {
        const auto placed = positions.constFind(idea.id);
        if (!idea.isCollapsed || placed == positions.cend())
            continue;
        const double dx = placed->x - idea.x;
        const double dy = placed->y - idea.y;
        for (const QUuid &hiddenID : descendantIDs(idea.id)) {
            const MindMapNode *hidden = node(hiddenID);
            // A position given by the caller wins over the one derived from the ancestor.
            if (hidden && !positions.contains(hiddenID))
                working.insert(hiddenID, {hidden->x + dx, hidden->y + dy});
        }
    }
    // Written only now, because the shifts above are measured from the old coordinates.
    for (MindMapNode &idea : nodes) {
        const auto placed = working.constFind(idea.id);
        if (placed == working.cend())
            continue;
        idea.x = clampedCoordinate(placed->x);
        idea.y = clampedCoordinate(placed->y);
    }
}
