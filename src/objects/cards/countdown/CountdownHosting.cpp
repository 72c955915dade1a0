#include "objects/cards/countdown/CountdownHosting.h"

#include "editor/MirvoTextView.h"
#include "objects/cards/countdown/CountdownDatePrompt.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "platform/time/Scheduler.h"

#include <cmath>

CountdownHosting &CountdownHosting::install(FloatingObjectHost &host)
{
    auto slot = std::make_unique<Slot>(host, floatingKindTraits<FloatingCountdown>());
    Slot &installed = *slot;
    host.installSlot(std::move(slot));
    auto *hosting = new CountdownHosting(host, installed);
    Slot::Adapter adapter;
    adapter.makeView = [hosting](const FloatingCountdown &record) {
        return hosting->makeView(record);
    };
    adapter.updateView = [](FloatingCountdownView &view, const FloatingCountdown &record) {
        view.setCountdown(record);
    };
    adapter.holdsFrame = [](FloatingCountdownView &view, const FloatingCountdown &) {
        return view.isDragging() || view.isResizing();
    };
    adapter.applyFrame = [hosting](FloatingCountdownView &view, const FloatingCountdown &record) {
        view.setFrame(hosting->frameFor(record));
    };
    installed.setAdapter(std::move(adapter));
    // A resize still under way when the note closes or quits lands as it stands; both modes.
    installed.sweepEdits = [&installed](const FloatingKindSlotBase::EditSweep &) {
        for (FloatingObjectView *view : installed.liveViews())
            static_cast<FloatingCountdownView *>(view)->finishGesture();
    };
    host.setDeleteSelectedRule(FloatingKind::countdown,
                               [hosting] { return hosting->deleteSelected(); });
    return *hosting;
}

CountdownHosting *CountdownHosting::of(const FloatingObjectHost &host)
{
    return host.findChild<CountdownHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

CountdownHosting::CountdownHosting(FloatingObjectHost &host, Slot &slot)
    : QObject(&host), m_host(host), m_slot(&slot)
{}

FloatingCountdownView *CountdownHosting::makeView(const FloatingCountdown &record)
{
    FloatingCountdownView::Delegate delegate{cardChromeDelegate<FloatingCountdownView>(*this)};
    delegate.update = [this](const FloatingCountdown &changed, const QString &actionName) {
        update(changed, actionName);
    };
    delegate.askDate = [this](const CountdownDatePrompt::Request &request) {
        return prompt().ask(&m_host.textView(), request);
    };
    auto *view =
        new FloatingCountdownView(record, std::move(delegate), m_host.textView().scheduler());
    view->setFrame(frameFor(record));
    return view;
}

CountdownDatePrompt &CountdownHosting::prompt() const
{
    return datePrompt ? *datePrompt : CountdownDatePrompt::sheet();
}

Date CountdownHosting::now() const
{
    return m_host.textView().scheduler().clock().now();
}

Rect CountdownHosting::frameFor(const FloatingCountdown &countdown) const
{
    using namespace FloatingObjectsShared;
    const MirvoTextView &view = m_host.textView();
    const double scale = FloatingCountdown::heldScale(countdown.scale);
    const double maximumWidth = std::max(view.floatingLayoutWidth() + 18, 80.0);
    const double width = std::min(maximumWidth, FloatingCountdownView::baseBodyWidth * scale);
    const double height =
        FloatingCountdownView::baseBodyHeight * width / FloatingCountdownView::baseBodyWidth;
    const Point body =
        clampedOrigin({countdown.x, countdown.y}, {0, 0, width, height}, contentBand(view));
    constexpr double m = FloatingCountdownView::margin;
    return {body.x - m, body.y - m, width + 2 * m, height + 2 * m};
}

void CountdownHosting::select(const std::optional<QUuid> &id)
{
    m_host.select(FloatingKind::countdown, id);
}

void CountdownHosting::apply(const QList<FloatingCountdown> &records,
                             const std::optional<QString> &actionName)
{
    m_slot->apply(records, actionName);
}

void CountdownHosting::moveView(FloatingCountdownView &view, Point proposedOrigin)
{
    constexpr double m = FloatingCountdownView::margin;
    const Rect frame = view.frame();
    const Rect body{m, m, std::max(frame.width() - 2 * m, 0.0),
                    std::max(frame.height() - 2 * m, 0.0)};
    const Point origin = FloatingObjectsShared::clampedOrigin(
        proposedOrigin, body, FloatingObjectsShared::contentBand(m_host.textView()));
    view.setFrame({origin.x, origin.y, frame.width(), frame.height()});
    if (m_host.continueMultiDrag)
        m_host.continueMultiDrag(view.countdownID());
    m_host.refreshWrapAndContentHeight();
}

void CountdownHosting::commitMove(FloatingCountdownView &view)
{
    if (m_host.endMultiDrag)
        m_host.endMultiDrag(view.countdownID());
    QList<FloatingCountdown> records = m_slot->records();
    for (FloatingCountdown &record : records) {
        if (record.id != view.countdownID())
            continue;
        constexpr double m = FloatingCountdownView::margin;
        record.x = view.frame().minX() + m;
        record.y = view.frame().minY() + m;
        apply(records, QStringLiteral("Move Countdown"));
        return;
    }
}

bool CountdownHosting::deleteSelected()
{
    const auto selected = m_slot->selectedID();
    if (!selected || !m_slot->record(*selected))
        return false;
    m_slot->setSelectedID(std::nullopt);
    QList<FloatingCountdown> records = m_slot->records();
    records.removeIf([&](const FloatingCountdown &r) { return r.id == *selected; });
    apply(records, QStringLiteral("Delete Countdown"));
    return true;
}

void CountdownHosting::deleteCard(FloatingCountdownView &view)
{
    const QUuid id = view.countdownID();
    m_slot->setSelectedID(std::nullopt);
    QList<FloatingCountdown> records = m_slot->records();
    if (records.removeIf([&](const FloatingCountdown &r) { return r.id == id; }) == 0)
        return;
    apply(records, QStringLiteral("Delete Countdown"));
}

void CountdownHosting::update(const FloatingCountdown &record,
                              const std::optional<QString> &actionName)
{
    QList<FloatingCountdown> records = m_slot->records();
    for (FloatingCountdown &r : records) {
        if (r.id == record.id) {
            r = record;
            apply(records, actionName);
            return;
        }
    }
}

void CountdownHosting::redrawViews()
{
    for (FloatingObjectView *view : m_slot->liveViews())
        view->update();
}

void CountdownHosting::commitResize(FloatingCountdownView &view, double scale)
{
    const FloatingCountdown *found = m_slot->record(view.countdownID());
    if (!found)
        return;
    FloatingCountdown record = *found;
    constexpr double m = FloatingCountdownView::margin;
    record.x = view.frame().minX() + m;
    record.y = view.frame().minY() + m;
    record.scale = scale;
    update(record, QStringLiteral("Resize Countdown"));
}
