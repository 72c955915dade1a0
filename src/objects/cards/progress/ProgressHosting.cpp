#include "objects/cards/progress/ProgressHosting.h"

#include "objects/hosting/KindHostings.h"
#include "platform/time/Scheduler.h"

#include <algorithm>

namespace {

constexpr double progressMargin = FloatingProgressView::margin;

} // namespace

ProgressHosting &ProgressHosting::install(FloatingObjectHost &host)
{
    return *new ProgressHosting(host);
}

ProgressHosting *ProgressHosting::of(const FloatingObjectHost &host)
{
    return KindHostings::on<ProgressHosting>(host, FloatingKind::progress);
}

ProgressHosting::ProgressHosting(FloatingObjectHost &host)
    : CardKindHosting(
          host, FloatingKind::progress,
          {QStringLiteral("Move Progress"), QString(), QStringLiteral("Delete Progress")})
{
    installViews(this, &ProgressHosting::makeView);
}

FloatingProgressView *ProgressHosting::makeView(const FloatingProgress &record)
{
    auto *view = new FloatingProgressView(record, this);
    view->setFrame(frameFor(record));
    return view;
}

double ProgressHosting::bodyWidth(double chosenWidth) const
{
    return std::min(m_kind.widestBody(), FloatingProgress::heldWidth(chosenWidth));
}

Rect ProgressHosting::frameFor(const FloatingProgress &progress) const
{
    return m_kind.frameAround({progress.x, progress.y},
                              {bodyWidth(progress.width), FloatingProgress::bodyHeight});
}

QUuid ProgressHosting::insert(const FloatingProgress &templateRecord)
{
    FloatingProgress progress = templateRecord;
    progress.id = QUuid::createUuid();
    progress.addedAt = m_kind.textView().scheduler().clock().now();
    // A new card keeps its place within ±1,000,000 like every other kind.
    const Point body =
        m_kind.insertionBodyOrigin({FloatingProgress::defaultWidth + 2 * progressMargin,
                                    FloatingProgress::bodyHeight + 2 * progressMargin});
    progress.x = body.x;
    progress.y = body.y;
    return m_kind.insert(progress, QStringLiteral("Insert Progress"));
}
