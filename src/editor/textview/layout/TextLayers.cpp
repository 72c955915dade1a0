/*
 * Keeps at most one painter per layer and runs it when the view asks for that layer. Setting or
 * removing one schedules a repaint of the viewport.
 */
#include "editor/textview/layout/TextLayers.h"

#include "editor/textview/MirvoTextView.h"

#include <QtGui/QPainter>

TextLayers::TextLayers(MirvoTextView &view) : m_view(view) {}

TextLayers &TextLayers::of(const MirvoTextView &view)
{
    return view.textLayers();
}

void TextLayers::setLayerPainter(TextLayer layer, LayerPainter painter)
{
    if (painter)
        m_layerPainters[layer] = std::move(painter);
    else
        m_layerPainters.erase(layer);
    m_view.viewport()->update();
}

void TextLayers::paintLayer(TextLayer layer, QPainter &painter, const QRect &dirty) const
{
    const auto found = m_layerPainters.find(layer);
    if (found == m_layerPainters.end())
        return;
    // Saving and restoring keeps a pen, clip or transform set by the callback from reaching
    // whatever is painted next.
    painter.save();
    found->second(painter, dirty);
    painter.restore();
}
