#pragma once

#include "settings/welcome/WelcomeFeatureCatalog.h"

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <array>
#include <functional>
#include <optional>

class FeatureCardHover;
class OnboardingFeatureGlyph;
class Scheduler;
class WelcomePickerState;
struct WelcomePaint;

// The second page: the four feature cards, each with its glyph, name, description, switch
// and example. The spacing tier is chosen once, from the stack's measured height.
class WelcomeFeaturePage final : public QObject
{
    Q_OBJECT

public:
    static constexpr double stackWidth = 560;

    WelcomeFeaturePage(Scheduler &scheduler, std::function<bool()> reduceMotion,
                       QObject *parent = nullptr);

    const FeatureCardMetrics &metrics() const { return m_metrics; }
    // The laid-out height of one card and of the whole stack at a tier's spacing.
    static double cardHeight(const WelcomeFeature &feature, const FeatureCardMetrics &metrics);
    static double stackHeight(const FeatureCardMetrics &metrics);

    // The page shows or hides; its glyphs wait to play until it shows.
    void setShown(bool shown);
    void paint(WelcomePaint &paint, const QRectF &area, WelcomePickerState &state);
    // The pointer moved; each card's hover follows.
    void pointerMoved(const std::optional<QPointF> &pointer, const WelcomePickerState &state);

Q_SIGNALS:
    void changed();

private:
    FeatureCardMetrics m_metrics;
    std::array<OnboardingFeatureGlyph *, 4> m_glyphs{};
    std::array<FeatureCardHover *, 4> m_hovers{};
    std::array<QRectF, 4> m_cardRects;
};
