#include "model/keywords/KeywordGraphLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace KeywordGraphLayout {
namespace {

constexpr double defaultRadius = 20;
constexpr double areaPerNode = 5200; // the ideal distance k is its square root
constexpr double coincidence = 0.01;
constexpr double smallestGap = 1;
constexpr double springSlack = 48;
constexpr double springGain = 0.5;
constexpr double weakStrength = 0.35;

struct Spring
{
    qsizetype a;
    qsizetype b;
    double strength;
};

double strengthOf(const KeywordGraphModel::Edge &edge)
{
    if (edge.isWeak)
        return weakStrength;
    return std::min(0.2 * double(edge.weight) + 0.6, 1.4);
}

// The force pass over flat arrays indexed by a node's place in the list.
class Forces
{
public:
    Forces(const Positions &positions, const QStringList &nodeIDs, const Radii &radii,
           const QList<KeywordGraphModel::Edge> &edges, const QSet<QString> &held)
    {
        const qsizetype n = nodeIDs.size();
        m_x.resize(n);
        m_y.resize(n);
        m_radius.resize(n);
        m_held.resize(n);
        QHash<QString, qsizetype> indexOf;
        indexOf.reserve(n);
        for (qsizetype i = 0; i < n; ++i) {
            const QString &id = nodeIDs[i];
            indexOf.insert(id, i);
            const Point start = positions.value(id);
            m_x[i] = start.x;
            m_y[i] = start.y;
            m_radius[i] = radii.value(id, defaultRadius);
            m_held[i] = held.contains(id);
        }
        for (const KeywordGraphModel::Edge &edge : edges) {
            const auto a = indexOf.constFind(edge.a);
            const auto b = indexOf.constFind(edge.b);
            if (a != indexOf.cend() && b != indexOf.cend())
                m_springs.push_back({*a, *b, strengthOf(edge)});
        }
    }

    // False when stopped before a step; the arrays then hold the steps done.
    bool run(int iterations, const std::stop_token &stop)
    {
        const size_t n = m_x.size();
        const double k = std::sqrt(areaPerNode);
        const double gravity = std::max(7.5 / double(n), 0.08);
        std::vector<double> dx(n);
        std::vector<double> dy(n);
        for (int s = 0; s < iterations; ++s) {
            if (stop.stop_requested())
                return false;
            const double limit = std::max((1 - double(s) / double(iterations)) * k * 0.6, 2.0);
            std::fill(dx.begin(), dx.end(), 0.0);
            std::fill(dy.begin(), dy.end(), 0.0);
            repel(dx, dy, areaPerNode);
            pull(dx, dy, k);
            for (size_t i = 0; i < n; ++i) {
                dx[i] -= m_x[i] * gravity;
                dy[i] -= m_y[i] * gravity;
            }
            move(dx, dy, limit);
        }
        return true;
    }

    void write(Positions &positions, const QStringList &nodeIDs) const
    {
        for (qsizetype i = 0; i < nodeIDs.size(); ++i)
            positions.insert(nodeIDs[i], {m_x[size_t(i)], m_y[size_t(i)]});
    }

private:
    // The push grows as the gap between two circles shrinks; overlap counts as a gap of 1.
    // k² is the area per node itself. Pairs are summed into i in ascending j, the order the
    // result depends on; where the processor has two-lane doubles, two pairs are worked out at
    // once, each lane with the same operations a single pair takes, so the positions are the same.
    void repel(std::vector<double> &dx, std::vector<double> &dy, double k2) const
    {
        const size_t n = m_x.size();
        for (size_t i = 0; i < n; ++i) {
            Push push{dx[i], dy[i], dx.data(), dy.data()};
            size_t j = i + 1;
#if defined(__SSE2__)
            const __m128d xi = _mm_set1_pd(m_x[i]);
            const __m128d yi = _mm_set1_pd(m_y[i]);
            const __m128d ri = _mm_set1_pd(m_radius[i]);
            for (; j + 1 < n; j += 2) {
                const __m128d deltaX = _mm_sub_pd(xi, _mm_loadu_pd(&m_x[j]));
                const __m128d deltaY = _mm_sub_pd(yi, _mm_loadu_pd(&m_y[j]));
                const __m128d d =
                    _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(deltaX, deltaX), _mm_mul_pd(deltaY, deltaY)));
                if (_mm_movemask_pd(_mm_cmplt_pd(d, _mm_set1_pd(coincidence)))) {
                    repelPair(i, j, k2, push);
                    repelPair(i, j + 1, k2, push);
                    continue;
                }
                const __m128d gap = _mm_sub_pd(d, _mm_add_pd(ri, _mm_loadu_pd(&m_radius[j])));
                // max(gap, 1) as std::max has it: a NaN gap stays NaN.
                const __m128d f = _mm_div_pd(
                    _mm_div_pd(_mm_set1_pd(k2), _mm_max_pd(_mm_set1_pd(smallestGap), gap)), d);
                double forceX[2];
                double forceY[2];
                _mm_storeu_pd(forceX, _mm_mul_pd(f, deltaX));
                _mm_storeu_pd(forceY, _mm_mul_pd(f, deltaY));
                push.add(j, forceX[0], forceY[0]);
                push.add(j + 1, forceX[1], forceY[1]);
            }
#endif
            for (; j < n; ++j)
                repelPair(i, j, k2, push);
            dx[i] = push.sumX;
            dy[i] = push.sumY;
        }
    }

    // What node i gathers, and what it gives the others.
    struct Push
    {
        double sumX;
        double sumY;
        double *dx;
        double *dy;

        void add(size_t j, double forceX, double forceY)
        {
            sumX += forceX;
            sumY += forceY;
            dx[j] -= forceX;
            dy[j] -= forceY;
        }
    };

    // Coincident nodes part along an offset made from their indices.
    void repelPair(size_t i, size_t j, double k2, Push &push) const
    {
        double deltaX = m_x[i] - m_x[j];
        double deltaY = m_y[i] - m_y[j];
        double d = std::sqrt(deltaX * deltaX + deltaY * deltaY);
        if (d < coincidence) {
            deltaX = double(i % 3) + 0.37;
            deltaY = double(j % 5) + 0.23;
            d = std::sqrt(deltaX * deltaX + deltaY * deltaY);
        }
        const double f = k2 / std::max(d - (m_radius[i] + m_radius[j]), smallestGap) / d;
        push.add(j, f * deltaX, f * deltaY);
    }

    // A stretched spring draws its ends together, a compressed one pushes them apart.
    void pull(std::vector<double> &dx, std::vector<double> &dy, double k) const
    {
        for (const Spring &spring : m_springs) {
            const size_t a = size_t(spring.a);
            const size_t b = size_t(spring.b);
            const double deltaX = m_x[a] - m_x[b];
            const double deltaY = m_y[a] - m_y[b];
            const double d = std::max(std::sqrt(deltaX * deltaX + deltaY * deltaY), coincidence);
            const double stretch =
                (d - (m_radius[a] + m_radius[b] + springSlack)) / k * spring.strength;
            const double forceX = deltaX / d * stretch * k * springGain;
            const double forceY = deltaY / d * stretch * k * springGain;
            dx[a] -= forceX;
            dy[a] -= forceY;
            dx[b] += forceX;
            dy[b] += forceY;
        }
    }

    // No node moves farther than the cooling limit; held ones keep their point.
    void move(const std::vector<double> &dx, const std::vector<double> &dy, double limit)
    {
        for (size_t i = 0; i < m_x.size(); ++i) {
            if (m_held[i])
                continue;
            const double length = std::sqrt(dx[i] * dx[i] + dy[i] * dy[i]);
            if (length >= coincidence) {
                const double step = std::min(length, limit);
                m_x[i] += dx[i] * step / length;
                m_y[i] += dy[i] * step / length;
            } else {
                m_x[i] += dx[i];
                m_y[i] += dy[i];
            }
        }
    }

    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<double> m_radius;
    std::vector<bool> m_held;
    std::vector<Spring> m_springs;
};

} // namespace

void relax(Positions &positions, const QStringList &nodeIDs, const Radii &radii,
           const QList<KeywordGraphModel::Edge> &edges, const QSet<QString> &held, int iterations,
           std::stop_token stop)
{
    if (nodeIDs.size() < 2 || iterations <= 0 || stop.stop_requested())
        return;
    if (!held.isEmpty() &&
        std::ranges::all_of(nodeIDs, [&held](const QString &id) { return held.contains(id); }))
        return;
    if (held.isEmpty() && packComponents(positions, nodeIDs, radii, edges, iterations, stop))
        return;
    Forces forces(positions, nodeIDs, radii, edges, held);
    if (forces.run(iterations, stop))
        forces.write(positions, nodeIDs);
}

} // namespace KeywordGraphLayout
