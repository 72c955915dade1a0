/*
 * Connects the progress record type to the shared card hosting, supplying the views, the frame
 * size and the insert step. The explicit instantiations emit the templates' members in this
 * translation unit.
 */
#include "objects/cards/progress/ProgressHosting.h"

#include "objects/cards/PlainCardKindImpl.h"
#include "objects/cards/progress/FloatingProgressView.h"

#include <algorithm>

template class FloatingKindSlot<FloatingProgress, FloatingProgressView>;
template class PlainCardKind<FloatingProgress, FloatingProgressView>;
template class CardKindHosting<FloatingProgress, FloatingProgressView, ProgressHosting>;

ProgressHosting::ProgressHosting(FloatingObjectHost &host)
    : CardKindHosting(
          host, {QStringLiteral("Move Progress"), QString(), QStringLiteral("Delete Progress")})
{
    installViews(this, &ProgressHosting::makeView);
}

FloatingProgressView *ProgressHosting::makeView(const FloatingProgress &record)
{
    return new FloatingProgressView(record, this);
}

double ProgressHosting::bodyWidth(double chosenWidth) const
{
    // The layout's limit is applied last, so it wins over the held width; the record's own width
    // is left as it is.
    return std::min(m_kind.widestBody(), FloatingProgress::heldWidth(chosenWidth));
}

Rect ProgressHosting::frameFor(const FloatingProgress &progress) const
{
    return m_kind.frameAround({progress.x, progress.y},
                              {bodyWidth(progress.width), FloatingProgress::bodyHeight});
}

QUuid ProgressHosting::insert(const FloatingProgress &templateRecord)
{
    // The size handed over is the default one, whatever width the template carries.
    return m_kind.insertNew(templateRecord,
                            {FloatingProgress::defaultWidth, FloatingProgress::bodyHeight},
                            QStringLiteral("Insert Progress"));
}
