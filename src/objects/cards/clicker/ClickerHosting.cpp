#include "objects/cards/clicker/ClickerHosting.h"

#include "editor/MirvoTextView.h"
#include "model/values/FieldRules.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "platform/time/Scheduler.h"

namespace {

constexpr double clickerMargin = FloatingClickerView::margin;

QList<FloatingClicker> clickersWithout(QList<FloatingClicker> records, const QUuid &id)
{
    records.removeIf([&](const FloatingClicker &r) { return r.id == id; });
    return records;
}

} // namespace

ClickerHosting &ClickerHosting::install(FloatingObjectHost &host)
{
    auto slot = std::make_unique<Slot>(host, floatingKindTraits<FloatingClicker>());
    Slot &installed = *slot;
    host.installSlot(std::move(slot));
    auto *hosting = new ClickerHosting(host, installed);
    Slot::Adapter adapter;
    adapter.makeView = [hosting](const FloatingClicker &record) {
        return hosting->makeView(record);
    };
    adapter.updateView = [](FloatingClickerView &view, const FloatingClicker &record) {
        view.setClicker(record);
    };
    adapter.holdsFrame = [](FloatingClickerView &view, const FloatingClicker &) {
        return view.isDragging() || view.isResizing();
    };
    adapter.applyFrame = [hosting](FloatingClickerView &view, const FloatingClicker &record) {
        view.setFrame(hosting->frameFor(record));
    };
    installed.setAdapter(std::move(adapter));
    // A resize still under way when the note closes lands as it stands.
    installed.sweepEdits = [&installed](const FloatingKindSlotBase::EditSweep &) {
        for (FloatingObjectView *view : installed.liveViews())
            static_cast<FloatingClickerView *>(view)->finishGesture();
    };
    host.setDeleteSelectedRule(FloatingKind::clicker, [weak = QPointer(hosting)] {
        return weak && weak->deleteSelected();
    });
    return *hosting;
}

ClickerHosting *ClickerHosting::of(const FloatingObjectHost &host)
{
    return host.slot(FloatingKind::clicker)
        .lifetime()
        ->findChild<ClickerHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

ClickerHosting::ClickerHosting(FloatingObjectHost &host, Slot &slot)
    : QObject(slot.lifetime()), m_host(host), m_slot(slot)
{}

FloatingClickerView *ClickerHosting::makeView(const FloatingClicker &record)
{
    FloatingClickerView::Delegate delegate{cardChromeDelegate<FloatingClickerView>(*this)};
    delegate.update = [this](const FloatingClicker &changed, const QString &actionName) {
        update(changed, actionName);
    };
    auto *view =
        new FloatingClickerView(record, std::move(delegate), m_host.textView().scheduler());
    view->setFrame(frameFor(record));
    return view;
}

Rect ClickerHosting::frameFor(const FloatingClicker &clicker) const
{
    using namespace FloatingObjectsShared;
    const MirvoTextView &view = m_host.textView();
    const double scale = FloatingClicker::heldScale(clicker.scale);
    const double width = std::min(std::max(view.floatingLayoutWidth() + 18, 80.0),
                                  FloatingClickerView::baseBodyWidth * scale);
    const double height =
        FloatingClickerView::baseBodyHeight * width / FloatingClickerView::baseBodyWidth;
    const Point origin =
        clampedOrigin({clicker.x - clickerMargin, clicker.y - clickerMargin},
                      {clickerMargin, clickerMargin, width, height}, contentBand(view));
    return {origin.x, origin.y, width + 2 * clickerMargin, height + 2 * clickerMargin};
}

void ClickerHosting::select(const std::optional<QUuid> &id)
{
    m_host.select(FloatingKind::clicker, id);
}

void ClickerHosting::apply(const QList<FloatingClicker> &records,
                           const std::optional<QString> &actionName)
{
    m_slot.apply(records, actionName);
}

QUuid ClickerHosting::insert()
{
    MirvoTextView &textView = m_host.textView();
    const Size frame{FloatingClickerView::baseBodyWidth + 2 * clickerMargin,
                     FloatingClickerView::baseBodyHeight + 2 * clickerMargin};
    const Point spot = m_host.freeInsertionOrigin(frame, m_host.fallbackInsertionOrigin(frame));

    FloatingClicker record;
    record.id = QUuid::createUuid();
    record.addedAt = textView.scheduler().clock().now();
    record.x = FieldRules::clampedCoordinate(spot.x + clickerMargin);
    record.y = FieldRules::clampedCoordinate(spot.y + clickerMargin);

    QList<FloatingClicker> records = m_slot.records();
    records.append(record);
    apply(records, QStringLiteral("Insert Clicker"));
    select(record.id);
    if (const FloatingClickerView *view = m_slot.view(record.id);
        view && textView.scrollGuardAllowsScrolling())
        textView.scrollViewportRectToVisible(view->frame().toQRectF().adjusted(-16, -16, 16, 16));
    return record.id;
}

void ClickerHosting::moveView(FloatingClickerView &view, Point proposedOrigin)
{
    const Rect frame = view.frame();
    const Rect body{clickerMargin, clickerMargin, std::max(frame.width() - 2 * clickerMargin, 0.0),
                    std::max(frame.height() - 2 * clickerMargin, 0.0)};
    const Point origin = FloatingObjectsShared::clampedOrigin(
        proposedOrigin, body, FloatingObjectsShared::contentBand(m_host.textView()));
    view.setFrame({origin.x, origin.y, frame.width(), frame.height()});
    if (m_host.continueMultiDrag)
        m_host.continueMultiDrag(view.clickerID());
    m_host.refreshWrapAndContentHeight();
}

void ClickerHosting::commitMove(FloatingClickerView &view)
{
    if (m_host.endMultiDrag)
        m_host.endMultiDrag(view.clickerID());
    const FloatingClicker *found = m_slot.record(view.clickerID());
    if (!found)
        return;
    FloatingClicker moved = *found;
    moved.x = view.frame().minX() + clickerMargin;
    moved.y = view.frame().minY() + clickerMargin;
    update(moved, QStringLiteral("Move Clicker"));
}

void ClickerHosting::commitResize(FloatingClickerView &view, double scale)
{
    const FloatingClicker *found = m_slot.record(view.clickerID());
    if (!found)
        return;
    FloatingClicker resized = *found;
    resized.x = view.frame().minX() + clickerMargin;
    resized.y = view.frame().minY() + clickerMargin;
    resized.scale = scale;
    update(resized, QStringLiteral("Resize Clicker"));
}

void ClickerHosting::update(const FloatingClicker &record, const std::optional<QString> &actionName)
{
    QList<FloatingClicker> records = m_slot.records();
    for (FloatingClicker &r : records) {
        if (r.id == record.id) {
            r = record;
            apply(records, actionName);
            return;
        }
    }
}

void ClickerHosting::deleteCard(FloatingClickerView &view)
{
    const QUuid id = view.clickerID();
    m_slot.setSelectedID(std::nullopt);
    const QList<FloatingClicker> kept = clickersWithout(m_slot.records(), id);
    if (kept.size() != m_slot.records().size())
        apply(kept, QStringLiteral("Remove Clicker"));
}

bool ClickerHosting::deleteSelected()
{
    const auto selected = m_slot.selectedID();
    if (!selected || !m_slot.record(*selected))
        return false;
    m_slot.setSelectedID(std::nullopt);
    apply(clickersWithout(m_slot.records(), *selected), QStringLiteral("Remove Clicker"));
    return true;
}

void ClickerHosting::redrawViews()
{
    for (FloatingObjectView *view : m_slot.liveViews())
        view->update();
}
