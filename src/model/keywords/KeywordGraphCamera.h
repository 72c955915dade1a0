#pragma once

#include "model/values/Geometry.h"

#include <optional>

// The keyword graph's camera: a pan in canvas points and a zoom. A canvas point c shows at
// m + (c + pan) × zoom, m the centre of the viewport, the view less the strip above and the
// legend below once it is tall enough to keep them apart. Fitting leaves 28 points on each
// side and never zooms past 1.2; zooming keeps to [the fit zoom when below 0.3, else 0.3; 3].
struct KeywordGraphCamera
{
    static constexpr double stripHeight = 48;
    static constexpr double legendHeight = 36;
    static constexpr double overlaysNeedMoreThan = 204;
    static constexpr double fitMargin = 56;
    static constexpr double largestFitZoom = 1.2;
    static constexpr double largestZoom = 3;
    static constexpr double smallestZoom = 0.0001;
    static constexpr double usualSmallestZoom = 0.3;

    Point pan;
    double zoom = 1;

    bool operator==(const KeywordGraphCamera &) const = default;

    static Rect viewport(const Rect &bounds);
    Point toView(Point canvas, const Rect &viewport) const;
    Point toCanvas(Point view, const Rect &viewport) const;

    // The zoom that fits `content` into `viewport`; none for empty content or a viewport not
    // wider and taller than the margin.
    static std::optional<double> fitZoom(const Rect &content, const Rect &viewport);
    // Centres on the content at its fit zoom; false, nothing changed, where there is none.
    bool fit(const Rect &content, const Rect &viewport);
    // Zooms by `factor` keeping the canvas point under `anchor` (the viewport's centre when
    // none) in place. A factor that is not finite and positive changes nothing.
    void zoomBy(double factor, std::optional<Point> anchor, const Rect &content,
                const Rect &viewport);
};
