#pragma once

#include <functional>
#include <map>

class MirvoTextView;
class QPainter;
class QRect;

// The layers painted around the text, in painting order; the text itself lies between
// SmartCalcResultHighlights and ReminderAnchorUnderlines.
enum class TextLayer {
    BehindTextBoxBackdrops,
    ReminderAnchorHighlights,
    KeywordPillBackgrounds,
    SmartCalcResultHighlights,
    ReminderAnchorUnderlines,
};

// The painters one text view's features hang in the layers around its text; the view paints
// each layer in its place. Owned by the view.
class TextLayers
{
public:
    using LayerPainter = std::function<void(QPainter &, const QRect &dirty)>;

    explicit TextLayers(MirvoTextView &view);
    // The view's own, for callers that hold the view but not its class.
    static TextLayers &of(const MirvoTextView &view);
    TextLayers(const TextLayers &) = delete;
    TextLayers &operator=(const TextLayers &) = delete;

    // An empty painter takes the layer's away; the view redraws either way.
    void setLayerPainter(TextLayer layer, LayerPainter painter);
    // Nothing when no painter hangs in the layer.
    void paintLayer(TextLayer layer, QPainter &painter, const QRect &dirty) const;

private:
    MirvoTextView &m_view;
    std::map<TextLayer, LayerPainter> m_layerPainters;
};
