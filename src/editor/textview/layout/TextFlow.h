#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>

class MirvoTextView;

// How one text view's text flows around its floating objects: the wrap bands the note layout
// leaves free, in text-container coordinates. Owned by the view.
class TextFlow
{
public:
    explicit TextFlow(MirvoTextView &view);
    TextFlow(const TextFlow &) = delete;
    TextFlow &operator=(const TextFlow &) = delete;

    // True when the bands changed beyond half-point precision and the text below the highest
    // old or new band was laid out again.
    bool setExclusionBands(const QList<Rect> &bands);
    const QList<Rect> &exclusionBands() const { return m_exclusionBands; }
    // The bands of objects' wrapping rectangles (view coordinates, each already shrunk by its
    // kind, in the objects' order): true when the wrap changed.
    bool wrapAroundFloatingObjects(const QList<Rect> &wrapRects);

private:
    MirvoTextView &m_view;
    QList<Rect> m_exclusionBands;
};
