/*
 * Works out the geometry of a mind map: the tidy layout, room for a new idea, the target of an
 * arrow key and the zoom that fits the content. Callers pass in measured sizes or frames, and
 * ideas without one fall back to the default size where a box is needed. Results are returned and
 * the map itself is left as it was, so a caller has to store new centres, for example through
 * applyPositions. Ideas are placed by their centres, while frames start at the top-left corner.
 */
#include "model/objects/FloatingMindMap.h"

#include <cmath>

namespace {

// Around obstacle frames when a new idea looks for room.
constexpr double obstacleMargin = 6;
// Each push moves the box strictly onward, so this only matters for long rows of obstacles; the
// box then stays where the last push left it, even if it still overlaps.
constexpr int maximumPushes = 64;
// How far right or left of its parent a child must lie to count on that side.
constexpr double sideTolerance = 0.5;
// An arrow key passes over ideas closer than this along its direction.
constexpr double minimumArrowDistance = 4;
// Distance to the side counts double: an idea 100 ahead and 20 aside scores 140 and loses to one
// 130 straight ahead.
constexpr double arrowCrossWeight = 2;

Rect ideaBoxAround(double centerX, double centerY, Size size)
{
    return {centerX - size.width / 2, centerY - size.height / 2, size.width, size.height};
}

Point ideaCenterOf(const Rect &rect)
{
    return {rect.midX(), rect.midY()};
}

// Moves the box sideways until no obstacle, grown by the margin, overlaps it: each time past
// the first one in the list that does, 14 beyond the obstacle itself. Gives up after 64 moves.
Rect ideaBoxPushedClear(Rect box, const QList<Rect> &obstacles, bool rightward)
{
    for (int push = 0; push < maximumPushes; ++push) {
        const auto blocking = std::ranges::find_if(obstacles, [&](const Rect &frame) {
            return frame.insetBy(-obstacleMargin, -obstacleMargin).intersects(box);
        });
        if (blocking == obstacles.end())
            break;
        // The gap must stay larger than the obstacle margin, or the same obstacle would block the
        // box again after the push.
        box.origin.x = rightward ? blocking->maxX() + FloatingMindMap::siblingGap
                                 : blocking->minX() - FloatingMindMap::siblingGap - box.width();
    }
    return box;
}

// One "Tidy Up" pass: slot widths, level heights and tops, then the centres from the root.
// Depths are bounded by the number of ideas, so a tree that was never repaired still ends.
class TidyArrangement
{
public:
    TidyArrangement(const FloatingMindMap &map, const QHash<QUuid, Size> &sizes)
        : m_map(map), m_sizes(sizes)
    {}

    QHash<QUuid, Point> positions(Point anchor)
    {
        const MindMapNode *root = m_map.rootNode();
        if (!root)
            return {};
        // Laid out around the origin, then moved so the root lands exactly on the anchor:
        // over an unbalanced row the root is off its slot's centre, and the same shift every
        // time would walk the map sideways with each Tidy Up.
        const double rootSlot = subtreeWidth(root->id, 0);
        levelHeights(root->id, 0);
        // The root level starts half the root's height above 0. With a root 40 high the tops are
        // -20 and then 20 plus the level gap; each further level starts below the tallest idea of
        // the one before.
        double top = -sizeOf(root->id).height / 2;
        for (qsizetype depth = 0; depth < m_levelHeights.size(); ++depth) {
            m_levelTops.append(top);
            top += m_levelHeights[depth] + FloatingMindMap::levelGap;
        }
        placeSubtree(root->id, 0, -rootSlot / 2);
        const Point rootAt = m_positions.value(root->id);
        for (Point &position : m_positions)
            position = {anchor.x + (position.x - rootAt.x), anchor.y + (position.y - rootAt.y)};
        return m_positions;
    }

private:
    Size sizeOf(const QUuid &id) const
    {
        return m_sizes.value(id, FloatingMindMap::defaultNodeSize);
    }
    double slotOf(const QUuid &id) const { return m_slotWidths.value(id, sizeOf(id).width); }
    // Goes through layoutChildren, so a collapsed idea is laid out as a leaf and its hidden
    // descendants get no position. The depth test stops endless recursion in a parent cycle: with
    // three ideas the deepest possible level is 2, and there 2 + 1 < 3 fails.
    QList<const MindMapNode *> arrangedChildren(const QUuid &id, qsizetype depth) const
    {
        return depth + 1 < m_map.nodes.size() ? m_map.layoutChildren(id)
                                              : QList<const MindMapNode *>();
    }

    // The slot is the wider of the idea itself and the row of its children's slots with the gaps
    // between them. Child slots of 80 and 100 make a row of 180 plus one gap, which beats an own
    // width of 120.
    double subtreeWidth(const QUuid &id, qsizetype depth)
    {
        double slot = sizeOf(id).width;
        const QList<const MindMapNode *> below = arrangedChildren(id, depth);
        if (!below.isEmpty()) {
            double row = FloatingMindMap::tidySiblingGap * double(below.size() - 1);
            for (const MindMapNode *child : below)
                row += subtreeWidth(child->id, depth + 1);
            slot = std::max(slot, row);
        }
        m_slotWidths.insert(id, slot);
        return slot;
    }

    // Heights are gathered per depth over the whole tree, so ideas at the same depth in different
    // branches share one top edge.
    void levelHeights(const QUuid &id, qsizetype depth)
    {
        if (m_levelHeights.size() <= depth)
            m_levelHeights.resize(depth + 1, 0);
        m_levelHeights[depth] = std::max(m_levelHeights[depth], sizeOf(id).height);
        for (const MindMapNode *child : arrangedChildren(id, depth))
            levelHeights(child->id, depth + 1);
    }

    // Places the children first, because the centre of the idea is taken from theirs. It reads the
    // slot widths and level tops, so both must be complete before the first call.
    void placeSubtree(const QUuid &id, qsizetype depth, double left)
    {
        const Size size = sizeOf(id);
        const double slot = slotOf(id);
        const double top = depth < m_levelTops.size() ? m_levelTops[depth] : 0;
        const double centerY = top + size.height / 2;
        const QList<const MindMapNode *> below = arrangedChildren(id, depth);
        if (below.isEmpty()) {
            m_positions.insert(id, {left + slot / 2, centerY});
            return;
        }
        double row = FloatingMindMap::tidySiblingGap * double(below.size() - 1);
        for (const MindMapNode *child : below)
            row += slotOf(child->id);
        // A row narrower than its parent is centred in the slot: a slot of 200 with a row of 140
        // starts the children 30 further in.
        double childLeft = left + std::max(0.0, (slot - row) / 2);
        for (const MindMapNode *child : below) {
            placeSubtree(child->id, depth + 1, childLeft);
            childLeft += slotOf(child->id) + FloatingMindMap::tidySiblingGap;
        }
        // The midpoint between the first and last child's centres, which can be off the middle of
        // the slot when the branches differ in width.
        const double overChildren =
            (m_positions.value(below.first()->id).x + m_positions.value(below.last()->id).x) / 2;
        // Keeps the idea's box inside its slot, so it cannot reach into a neighbouring branch. In
        // a slot from 0 to 200 an idea 80 wide may be centred from 40 to 160, and 170 becomes 160.
        // A slot is at least as wide as its idea, so the bounds never cross.
        const double centerX =
            std::min(std::max(overChildren, left + size.width / 2), left + slot - size.width / 2);
        m_positions.insert(id, {centerX, centerY});
    }

    // The map and sizes are held by reference and must outlive this object; tidyPositions uses it
    // only within one expression.
    const FloatingMindMap &m_map;
    const QHash<QUuid, Size> &m_sizes;
    QHash<QUuid, double> m_slotWidths;
    QList<double> m_levelHeights;
    QList<double> m_levelTops;
    QHash<QUuid, Point> m_positions;
};

} // namespace

// The anchor is where the root's centre lands. An empty map gives an empty result.
QHash<QUuid, Point> FloatingMindMap::tidyPositions(const QHash<QUuid, Size> &sizes,
                                                   Point anchor) const
{
    return TidyArrangement(*this, sizes).positions(anchor);
}

QList<const MindMapNode *> FloatingMindMap::layoutChildren(const QUuid &id) const
{
    const MindMapNode *idea = node(id);
    return idea && !idea->isCollapsed ? children(id) : QList<const MindMapNode *>();
}

// A first child goes straight below its parent, later ones beside the row on the side with fewer
// children. Only children that have a frame are counted.
Point FloatingMindMap::newChildCenter(const QUuid &parentID, const QHash<QUuid, Rect> &frames,
                                      Size newSize) const
{
    const Rect parent = frameOf(parentID, frames);
    const double centerY = parent.maxY() + levelGap + newSize.height / 2;
    double centerX = parent.midX();

    QList<Rect> childFrames;
    for (const MindMapNode *child : children(parentID))
        if (const auto frame = frames.constFind(child->id); frame != frames.cend())
            childFrames.append(*frame);
    if (!childFrames.isEmpty()) {
        const auto onRight = std::ranges::count_if(childFrames, [&](const Rect &frame) {
            return frame.midX() > parent.midX() + sideTolerance;
        });
        const auto onLeft = std::ranges::count_if(childFrames, [&](const Rect &frame) {
            return frame.midX() < parent.midX() - sideTolerance;
        });
        // A child centred under the parent counts for neither side, and a tie goes right. So after
        // one centred child the second goes right, and the third goes left.
        if (onLeft < onRight)
            centerX = std::ranges::min(childFrames, {}, &Rect::minX).minX() - siblingGap -
                      newSize.width / 2;
        else
            centerX = std::ranges::max(childFrames, {}, &Rect::maxX).maxX() + siblingGap +
                      newSize.width / 2;
    }
    // Follows where the box landed, not the side chosen above: with the parent's centre at 0 and
    // its children starting at 200, a new idea 100 wide put to their left is still centred right
    // of the parent.
    const bool rightward = centerX >= parent.midX();
    return ideaCenterOf(ideaBoxPushedClear(ideaBoxAround(centerX, centerY, newSize),
                                           framesInListOrder(frames), rightward));
}

// Starts right of the anchor at the same height and is pushed further right only, past siblings
// already there.
Point FloatingMindMap::newSiblingCenter(const QUuid &anchorID, const QHash<QUuid, Rect> &frames,
                                        Size newSize) const
{
    const Rect anchor = frameOf(anchorID, frames);
    const Rect start =
        ideaBoxAround(anchor.maxX() + siblingGap + newSize.width / 2, anchor.midY(), newSize);
    return ideaCenterOf(ideaBoxPushedClear(start, framesInListOrder(frames), true));
}

// Follows the tree links first and falls back to the nearest frame in that direction when there is
// no parent, visible child or next sibling to go to. None means an unknown idea, one without a
// frame for the fallback, or nothing far enough that way.
std::optional<QUuid> FloatingMindMap::neighborNodeID(const QUuid &id, NavigationDirection direction,
                                                     const QHash<QUuid, Rect> &frames) const
{
    const MindMapNode *idea = node(id);
    if (!idea)
        return std::nullopt;

    switch (direction) {
    case NavigationDirection::up:
        if (idea->parentID)
            return idea->parentID;
        break;
    case NavigationDirection::down:
        if (const auto below = layoutChildren(id); !below.isEmpty())
            return below.first()->id;
        break;
    case NavigationDirection::left:
    case NavigationDirection::right:
        if (idea->parentID) {
            const QList<const MindMapNode *> siblings = children(*idea->parentID);
            // Comparing pointers works because node and children both point into the same list.
            const qsizetype at = std::ranges::find(siblings, idea) - siblings.begin();
            const qsizetype next = direction == NavigationDirection::left ? at - 1 : at + 1;
            if (next >= 0 && next < siblings.size())
                return siblings[next]->id;
        }
        break;
    }

    const auto own = frames.constFind(id);
    if (own == frames.cend())
        return std::nullopt;
    const Point from = ideaCenterOf(*own);
    std::optional<QUuid> best;
    double bestScore = 0;
    for (const MindMapNode &candidate : nodes) {
        const auto frame = frames.constFind(candidate.id);
        if (candidate.id == id || frame == frames.cend())
            continue;
        const double dx = frame->midX() - from.x;
        const double dy = frame->midY() - from.y;
        const bool vertical =
            direction == NavigationDirection::up || direction == NavigationDirection::down;
        // Distance in the direction of the key, positive when ahead; y grows downwards, so up is
        // -dy.
        const double along = direction == NavigationDirection::up     ? -dy
                             : direction == NavigationDirection::down ? dy
                             : direction == NavigationDirection::left ? -dx
                                                                      : dx;
        const double across = vertical ? dx : dy;
        // Written as a negated test so that a NaN distance is skipped too.
        if (!(along > minimumArrowDistance))
            continue;
        const double score = along + arrowCrossWeight * std::abs(across);
        // Strictly less, so of two equal scores the idea earlier in the list wins.
        if (!best || score < bestScore) {
            best = candidate.id;
            bestScore = score;
        }
    }
    return best;
}

Rect FloatingMindMap::unionFrame(const QList<Rect> &frames)
{
    if (frames.isEmpty())
        return {};
    if (frames.size() == 1)
        return frames.first();
    double minX = frames.first().minX();
    double minY = frames.first().minY();
    double maxX = frames.first().maxX();
    double maxY = frames.first().maxY();
    for (const Rect &frame : frames) {
        minX = std::min(minX, frame.minX());
        minY = std::min(minY, frame.minY());
        maxX = std::max(maxX, frame.maxX());
        maxY = std::max(maxY, frame.maxY());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

FloatingMindMap::Viewport FloatingMindMap::fitViewport(const Rect &content, double width,
                                                       double height, double margin)
{
    const Rect area = content.standardized();
    // A view no larger than its margins, or content without extent, gives the default viewport;
    // this keeps the divisions below from zero and the zoom from a negative ratio.
    if (area.width() == 0 || area.height() == 0 || !(width > 2 * margin) || !(height > 2 * margin))
        return {};
    // The tighter side decides: 1000 by 400 in a view of 540 by 440 with margin 20 gives ratios of
    // 0.5 and 1, so 0.5 counts. Small content is not enlarged past 1, and the minimum zoom wins
    // even if the content then does not fit.
    const double zoom = std::max(minimumZoom, std::min({1.0, (width - 2 * margin) / area.width(),
                                                        (height - 2 * margin) / area.height()}));
    return {zoom, -area.midX(), -area.midY()};
}

// An idea without a frame gets a default-sized box around its stored centre; an unknown identifier
// gets one around 0, 0.
Rect FloatingMindMap::frameOf(const QUuid &id, const QHash<QUuid, Rect> &frames) const
{
    if (const auto frame = frames.constFind(id); frame != frames.cend())
        return *frame;
    const MindMapNode *idea = node(id);
    return ideaBoxAround(idea ? idea->x : 0, idea ? idea->y : 0, defaultNodeSize);
}

// A hash has no stable order, and pushing a box clear depends on which obstacle comes first. List
// order makes the result repeatable; frames of ideas not in the map drop out.
QList<Rect> FloatingMindMap::framesInListOrder(const QHash<QUuid, Rect> &frames) const
{
    QList<Rect> ordered;
    ordered.reserve(frames.size());
    for (const MindMapNode &idea : nodes)
        if (const auto frame = frames.constFind(idea.id); frame != frames.cend())
            ordered.append(*frame);
    return ordered;
}
