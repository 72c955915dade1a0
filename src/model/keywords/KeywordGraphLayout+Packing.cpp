/*
 * Splits the graph into connected components, relaxes each alone, then shifts each as a rigid
 * block to its place and centres the whole on the origin. relax calls packComponents when no node
 * is held, and packComponents calls relax for each component. Points are read from and written to
 * the caller's positions throughout, so bounds must be measured after a component is relaxed and
 * before it is moved.
 */
#include "model/keywords/KeywordGraphLayout.h"

#include "model/keywords/KeywordIndex.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace KeywordGraphLayout {
namespace {

constexpr double nodeMargin = 12;      // beyond a node's radius, in its component's bounds
constexpr double unknownHalfSide = 32; // a node without a radius
constexpr double componentGap = 44;
constexpr double aspectTarget = 1.45; // width over height
constexpr double aspectPenalty = 0.3;
constexpr qsizetype candidateLimit = 33; // from this many components on, rows

using Edge = KeywordGraphModel::Edge;

// The bounds are measured once, where relaxation left the component, and are not updated by a
// move; moveComponent takes its shift from them, so it fits one move only.
struct Component
{
    QStringList ids; // in string order
    Rect bounds;
};

bool precedes(const QString &a, const QString &b)
{
    return KeywordIndex::precedesInStringOrder(a, b);
}

// Breadth-first from each node not reached yet, in list order.
std::vector<QStringList> components(const QStringList &nodeIDs, const QList<Edge> &edges)
{
    QHash<QString, QStringList> neighbours;
    // Every node gets an entry before the edges are read, so one without edges still forms a
    // component, and an edge with an end outside the list is recognised and skipped.
    for (const QString &id : nodeIDs)
        neighbours.insert(id, {});
    for (const Edge &edge : edges) {
        const auto a = neighbours.find(edge.a);
        const auto b = neighbours.find(edge.b);
        if (a == neighbours.end() || b == neighbours.end())
            continue;
        a->append(edge.b);
        b->append(edge.a);
    }
    std::vector<QStringList> found;
    QSet<QString> reached;
    for (const QString &start : nodeIDs) {
        if (reached.contains(start))
            continue;
        QStringList component{start};
        reached.insert(start);
        // The component is its own queue and grows while it is walked, hence the index: an append
        // may reallocate and would invalidate iterators.
        for (qsizetype next = 0; next < component.size(); ++next) {
            for (const QString &neighbour : neighbours.value(component[next])) {
                if (!reached.contains(neighbour)) {
                    // Marked when queued, not when visited; otherwise, in a triangle a, b, c, node
                    // c would be queued by both a and b.
                    reached.insert(neighbour);
                    component.append(neighbour);
                }
            }
        }
        // Makes the node order within a component independent of the walk, and puts its smallest
        // id first, which packComponents uses to break ties.
        std::ranges::sort(component, precedes);
        found.push_back(std::move(component));
    }
    return found;
}

QList<Edge> edgesWithin(const QList<Edge> &edges, const QStringList &ids)
{
    // The whole edge list is walked for each component, so the cost is components times edges.
    const QSet<QString> members(ids.cbegin(), ids.cend());
    QList<Edge> within;
    for (const Edge &edge : edges)
        if (members.contains(edge.a) && members.contains(edge.b))
            within.append(edge);
    return within;
}

Rect boundsOf(const QStringList &ids, const Positions &positions, const Radii &radii)
{
    std::optional<Rect> bounds;
    for (const QString &id : ids) {
        const auto radius = radii.constFind(id);
        // Radius 20 gives 32, the same as a node without a radius. A radius below 1 counts as 1,
        // so a square is at least 26 wide, and the height that score divides by stays above 0.
        const double half =
            radius != radii.cend() ? std::max(*radius, 1.0) + nodeMargin : unknownHalfSide;
        const Point centre = positions.value(id);
        const Rect square(centre.x - half, centre.y - half, 2 * half, 2 * half);
        bounds = bounds ? bounds->united(square) : square;
    }
    return bounds.value_or(Rect());
}

double area(const Rect &rect)
{
    return rect.width() * rect.height();
}

Rect grown(const Rect &rect, double margin)
{
    return {rect.x() - margin, rect.y() - margin, rect.width() + 2 * margin,
            rect.height() + 2 * margin};
}

// Small overall areas whose width is about 1.45 times their height score lowest.
double score(const Rect &united)
{
    const double aspect = united.width() / united.height();
    // The logarithm treats too wide and too narrow alike: twice or half the target aspect both add
    // about 21% to the area.
    return area(united) * (1 + aspectPenalty * std::abs(std::log(aspect / aspectTarget)));
}

class Placement
{
public:
    // Where a rectangle of `size` goes: the free candidate of lowest score, the earlier of equal
    // ones; none when no candidate is free.
    std::optional<Rect> candidateFor(Size size) const
    {
        // The origin comes first and takes the first component. Later ones try the right of and
        // below each placed rectangle, then the right of them all.
        std::vector<Point> origins{{0, 0}};
        for (const Rect &placed : m_placed) {
            origins.push_back({placed.maxX() + componentGap, placed.minY()});
            origins.push_back({placed.minX(), placed.maxY() + componentGap});
        }
        if (m_total)
            origins.push_back({m_total->maxX() + componentGap, 0});
        std::optional<Rect> best;
        double bestScore = 0;
        for (const Point origin : origins) {
            const Rect candidate(origin, size);
            if (!isFree(candidate))
                continue;
            // Beside a placed 100 by 100, a 50 by 50 scores about 21100 on the right (194 by 100
            // overall) and 25400 below (100 by 194), so it goes right.
            const double candidateScore = score(m_total ? m_total->united(candidate) : candidate);
            if (!best || candidateScore < bestScore) {
                best = candidate;
                bestScore = candidateScore;
            }
        }
        return best;
    }

    void add(const Rect &rect)
    {
        m_placed.push_back(rect);
        m_total = m_total ? m_total->united(rect) : rect;
    }

    const std::optional<Rect> &total() const { return m_total; }

private:
    bool isFree(const Rect &candidate) const
    {
        // Each side is grown by 22, which makes this a test for the full gap of 44. Candidates are
        // offered at exactly that distance, so it depends on touching edges not counting as an
        // intersection.
        const Rect spaced = grown(candidate, componentGap / 2);
        return std::ranges::none_of(m_placed, [&spaced](const Rect &placed) {
            return grown(placed, componentGap / 2).intersects(spaced);
        });
    }

    std::vector<Rect> m_placed;
    // The union of the placed rectangles; none until the first add.
    std::optional<Rect> m_total;
};

// As wide as the widest component, or as the square root of 1.45 times the spaced area.
double rowWidth(const std::vector<Component> &records)
{
    double widest = 0;
    double spacedArea = 0;
    for (const Component &record : records) {
        widest = std::max(widest, record.bounds.width());
        spacedArea +=
            (record.bounds.width() + componentGap) * (record.bounds.height() + componentGap);
    }
    // 36 components of 56 by 56 have a spaced area of 360000, which gives a width of about 722:
    // seven to a row, in six rows.
    return std::max(widest, std::sqrt(aspectTarget * spacedArea));
}

// Rows of the given width; a component wider than it stands alone in its row.
std::vector<Rect> rows(const std::vector<Component> &ordered, double width)
{
    std::vector<Rect> places;
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    for (const Component &component : ordered) {
        const double w = component.bounds.width();
        const double h = component.bounds.height();
        // The gap after the last component is not counted against the width. Without x > 0, a
        // component wider than the row would leave an empty row above it.
        if (x > 0 && x + w > width) {
            y += rowHeight + componentGap;
            x = 0;
            rowHeight = 0;
        }
        places.emplace_back(x, y, w, h);
        x += w + componentGap;
        rowHeight = std::max(rowHeight, h);
    }
    return places;
}

void moveComponent(Positions &positions, const Component &component, const Rect &place)
{
    const double dx = place.minX() - component.bounds.minX();
    const double dy = place.minY() - component.bounds.minY();
    for (const QString &id : component.ids) {
        const auto position = positions.find(id);
        if (position != positions.end())
            *position = {position->x + dx, position->y + dy};
    }
}

} // namespace

// True tells relax that nothing is left for it to do, also after a stop; false, for fewer than two
// components, sends it on to its own force pass.
bool packComponents(Positions &positions, const QStringList &nodeIDs, const Radii &radii,
                    const QList<Edge> &edges, int iterations, std::stop_token stop)
{
    const std::vector<QStringList> found = components(nodeIDs, edges);
    if (found.size() < 2)
        return false;
    std::vector<Component> records;
    records.reserve(found.size());
    for (const QStringList &ids : found) {
        // A stop here leaves the components done so far relaxed in positions, but none of them
        // moved.
        if (stop.stop_requested())
            return true;
        // With nothing held, relax comes back to packComponents, which now finds one component and
        // returns false, so the force pass runs and the recursion ends.
        relax(positions, ids, radii, edgesWithin(edges, ids), {}, iterations, stop);
        records.push_back({ids, boundsOf(ids, positions, radii)});
    }
    // Large components go first and small ones fill in around them. No node is in two components,
    // so the first ids differ and equal areas still have a fixed order.
    std::ranges::stable_sort(records, [](const Component &a, const Component &b) {
        const double areaA = area(a.bounds);
        const double areaB = area(b.bounds);
        if (areaA != areaB)
            return areaA > areaB;
        return precedes(a.ids.first(), b.ids.first());
    });
    Placement placement;
    // With n rectangles placed, up to 2n + 2 origins are each tested against all n, so the work
    // grows with the cube of the count; rows need a single pass.
    if (qsizetype(records.size()) < candidateLimit) {
        for (const Component &record : records) {
            // Without a free place a component keeps what its relaxation gave it.
            if (const std::optional<Rect> place = placement.candidateFor(record.bounds.size)) {
                moveComponent(positions, record, *place);
                placement.add(*place);
            }
        }
    } else {
        const std::vector<Rect> places = rows(records, rowWidth(records));
        for (size_t i = 0; i < records.size(); ++i) {
            moveComponent(positions, records[i], places[i]);
            // Needed here only for the total that the centring below uses.
            placement.add(places[i]);
        }
    }
    if (const std::optional<Rect> &total = placement.total()) {
        const double midX = total->midX();
        const double midY = total->midY();
        // Goes over all nodes, so a component that found no free place shifts along with the rest.
        // A total of 194 by 100 from the origin moves each node by -97, -50.
        for (const QString &id : nodeIDs) {
            const auto position = positions.find(id);
            if (position != positions.end())
                *position = {position->x - midX, position->y - midY};
        }
    }
    return true;
}

} // namespace KeywordGraphLayout
