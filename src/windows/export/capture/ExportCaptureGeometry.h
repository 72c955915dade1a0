#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>

class MirvoTextView;
class QWidget;

// The geometry both export writers apply to the note's live text view before they measure and
// capture it: the scale of the picture, the rectangle to capture and the pixel budget of one
// bitmap.

// One bitmap holds at most this many pixels.
inline constexpr qint64 exportBitmapPixelLimit = 32'000'000;

// The window's device pixel ratio; without a window the primary screen's; without one, 2.
double exportCaptureScale(const QWidget &view);

// The part of a view to capture, in its own coordinates: the bounds, widened to objects that
// stick out on the right (with a 12-point margin) and, for a note's text view, ending 24 points
// below the lower of its text and its objects, never taller than the view.
Rect exportCaptureRect(QWidget &view);

// Whether a bitmap of the rectangle at the scale stays within the pixel budget; false for
// non-finite, empty or over-budget sizes.
bool bitmapFitsExportLimit(const Rect &rect, double scale);

// Lays the text view's text and objects out now.
void settleExportLayout(MirvoTextView &view);

// While alive, a text view narrower than 499.5 points is 500 points wide at its height, laid
// out for that width; its own frame comes back when it ends.
class ExportMinimumWidth
{
public:
    static constexpr double width = 500;
    static constexpr double narrowerThan = 499.5;

    explicit ExportMinimumWidth(MirvoTextView &view);
    ~ExportMinimumWidth();
    ExportMinimumWidth(const ExportMinimumWidth &) = delete;
    ExportMinimumWidth &operator=(const ExportMinimumWidth &) = delete;

private:
    QPointer<MirvoTextView> m_view;
    std::optional<QRect> m_frame;
    int m_minimumWidth = 0;
};
