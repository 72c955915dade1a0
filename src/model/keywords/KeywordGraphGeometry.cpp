/*
 * Works out sizes, edge ends, starting points, step counts, the search form and highlight weights
 * for the keyword graph canvas. Nothing is kept between calls; easeWeights alone changes an
 * argument, so a highlight advances by calling it again on the same map.
 */
#include "model/keywords/KeywordGraphGeometry.h"

#include "model/values/text/TextFolding.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <algorithm>
#include <cmath>

namespace KeywordGraphGeometry {

Size nodeSize(KeywordGraphModel::Node::Kind kind, double labelWidth, qsizetype weight)
{
    if (kind == KeywordGraphModel::Node::Kind::note)
        return {noteWidth, noteHeight};
    // Weight 4 adds 6 points to both sides; weight 7 reaches the limit of 12.
    const double grown = double(std::min<qsizetype>(2 * (weight - 1), 12));
    return {std::ceil(labelWidth) + 46 + grown, 44 + grown};
}

Point edgeEndpoint(const Rect &rect, Point toward)
{
    const double a = rect.width() / 2;
    const double r = rect.height() / 2;
    const double s = std::max(a - r, 0.0);
    const Point c{rect.midX(), rect.midY()};
    const double dx = toward.x - c.x;
    const double dy = toward.y - c.y;
    // The floor avoids dividing by 0: a target on the centre gives a zero direction, and the
    // centre itself is returned.
    const double length = std::max(std::hypot(dx, dy), 0.001);
    const Point u{dx / length, dy / length};
    double t;
    if (std::abs(u.x) * s >= 0.0001 && std::abs(u.y) < 0.0001) {
        t = a;
    } else {
        // The end cap on the ray's side is a circle of radius r, s from the centre; the larger
        // root of t² + bt + k² - r² is where the ray leaves it. A negative disc means the ray
        // misses that circle: straight up from a 100 by 40 rect, s is 30, disc -2000 and t the
        // flat side's 20.
        const double k = -(u.x >= 0 ? s : -s);
        const double b = 2 * k * u.x;
        const double disc = b * b - 4 * (k * k - r * r);
        const double flat = std::abs(u.y) > 0.0001 ? r / std::abs(u.y) : r;
        t = disc < 0 ? flat : (std::sqrt(disc) - b) / 2;
        if (std::abs(u.y) > 0.0001 && std::abs(u.x) * flat <= s)
            t = std::min(flat, t);
    }
    return {c.x + u.x * (t + edgeGap), c.y + u.y * (t + edgeGap)};
}

Point spiralPosition(const QString &id, qsizetype index)
{
    quint64 hash = 14695981039346656037ULL;
    for (const char byte : id.toUtf8()) {
        hash ^= quint64(quint8(byte));
        hash *= 1099511628211ULL;
    }
    const double i = double(index);
    // The hash moves the radius by 0 to 16 and the angle by less than 0.4 radians, so index 0
    // starts 104 to 120 points from the origin.
    const double r = 38 * std::sqrt(i + 1) + 66 + double(hash % 17);
    const double theta = 2.399963 * i + 0.4 * double(hash % 360) / 360;
    return {r * std::cos(theta), r * std::sin(theta)};
}

int layoutIterations(qsizetype nodeCount, bool incremental)
{
    if (nodeCount > 1500)
        return 40;
    const int cap = incremental ? 80 : 240;
    // 100 nodes would get 600 steps and are capped; 1000 get 60. At 1500 the quotient is 40, so
    // the count does not jump where the fixed 40 takes over.
    return int(std::min<qsizetype>(60000 / std::max<qsizetype>(nodeCount, 1), cap));
}

bool laysOutInBackground(qsizetype nodeCount, qsizetype edgeCount, bool everyNodeHeld)
{
    return !everyNodeHeld && (nodeCount >= backgroundNodeCount || edgeCount >= backgroundEdgeCount);
}

QString filterForm(QStringView text)
{
    QString collapsed;
    bool gap = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            // A gap is written only before a later character, so white space at either end
            // vanishes.
            gap = !collapsed.isEmpty();
            continue;
        }
        if (gap)
            collapsed.append(QLatin1Char(' '));
        gap = false;
        collapsed.append(c);
    }
    return TextFolding::foldedCaseAndDiacritics(collapsed, QLocale::c());
}

bool easeWeights(QHash<QString, double> &weights, const std::optional<QString> &target)
{
    if (target && !weights.contains(*target))
        weights.insert(*target, 0);
    bool settled = true;
    // A copy of the keys, since the loop removes entries from the map.
    const QStringList keys = weights.keys();
    for (const QString &key : keys) {
        const double goal = target && key == *target ? 1 : 0;
        const double current = weights.value(key);
        // Each step covers 0.3 of the way: 0, 0.3, 0.51, 0.657. Within 0.005 the weight snaps to
        // its goal, and that snap still counts as settled.
        if (std::abs(goal - current) >= 0.005) {
            weights[key] = current + (goal - current) * 0.3;
            settled = false;
        } else if (goal != 0) {
            weights[key] = goal;
        } else {
            weights.remove(key);
        }
    }
    return settled;
}

} // namespace KeywordGraphGeometry
