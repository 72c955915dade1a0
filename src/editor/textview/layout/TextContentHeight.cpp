/*
 * Sets the view's minimum height to the largest of the document's height, the objects' current
 * need and the held height, rounded up. Object updates can only raise the held height, so the view
 * doesn't shrink while objects move up; releaseHeldHeight() clears it.
 */
#include "editor/textview/layout/TextContentHeight.h"

#include "editor/floating/FloatingWrapBands.h"
#include "editor/textview/MirvoTextView.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextDocument>
#include <algorithm>
#include <cmath>
#include <utility>

TextContentHeight::TextContentHeight(MirvoTextView &view) : m_view(view) {}

void TextContentHeight::setFloatingContentRequiredHeight(double height)
{
    m_floatingContentRequiredHeight = FloatingWrapBands::clamped(height);
    updateContentHeight();
}

void TextContentHeight::updateFloatingContentHeight(std::optional<double> lowestObjectBottom)
{
    if (!lowestObjectBottom) {
        m_floatingContentRequiredHeight = 0;
        return;
    }
    const double required =
        FloatingWrapBands::requiredContentHeight(m_view.textBottom(), *lowestObjectBottom);
    // Raised before the setter below, which recomputes the minimum from it: needs of 500 and then
    // 300 leave it at 500.
    m_heldFloatingContentHeight = std::max(m_heldFloatingContentHeight, required);
    setFloatingContentRequiredHeight(required);
}

void TextContentHeight::updateContentHeight()
{
    const double documentHeight = m_view.document()->documentLayout()->documentSize().height();
    const int required = int(std::ceil(
        std::max({documentHeight, m_floatingContentRequiredHeight, m_heldFloatingContentHeight})));
    if (m_view.minimumHeight() != required)
        m_view.setMinimumHeight(required);
}

void TextContentHeight::releaseHeldHeight()
{
    // Zeroed before the update reads it, and nothing is recomputed when no height was held.
    if (std::exchange(m_heldFloatingContentHeight, 0) > 0)
        updateContentHeight();
}
