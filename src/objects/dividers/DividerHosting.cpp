#include "objects/dividers/DividerHosting.h"

#include "editor/FloatingObjectDeletionConfirmation.h"
#include "editor/FloatingWrapBands.h"
#include "editor/MirvoTextView.h"
#include "editor/NoteUndo.h"
#include "objects/dividers/FloatingDividerView.h"

#include <algorithm>
#include <cmath>

namespace {

// The least y of an object's top on the text view.
double floatingContentTopInset(const MirvoTextView &textView)
{
    const QSizeF inset = textView.textContainerInset();
    if (textView.embeddedTitleHeight() > 0)
        return inset.width() + textView.embeddedTitleHeight() - 1;
    return inset.height() - 7;
}

// Equal at half-point precision: a change below it would not show.
bool rectsEqualRounded(const Rect &a, const Rect &b)
{
    const auto half = [](double value) {
        return std::round(value * 2) / 2;
    };
    return half(a.minX()) == half(b.minX()) && half(a.minY()) == half(b.minY()) &&
           half(a.width()) == half(b.width()) && half(a.height()) == half(b.height());
}

} // namespace

DividerHosting::DividerHosting(MirvoTextView &textView) : QObject(&textView), m_textView(textView)
{}

DividerHosting::~DividerHosting() = default;

DividerHosting &DividerHosting::of(MirvoTextView &textView)
{
    if (DividerHosting *hosting = existing(textView))
        return *hosting;
    return *new DividerHosting(textView);
}

DividerHosting *DividerHosting::existing(const MirvoTextView &textView)
{
    return textView.findChild<DividerHosting *>(QString(), Qt::FindDirectChildrenOnly);
}

FloatingDividerView *DividerHosting::view(const QUuid &id) const
{
    const auto found = m_views.find(id);
    return found == m_views.end() ? nullptr : found->second.data();
}

QList<FloatingDividerView *> DividerHosting::views() const
{
    QList<FloatingDividerView *> live;
    for (const auto &[id, view] : m_views)
        if (view)
            live.append(view);
    return live;
}

void DividerHosting::setForegroundHex(const std::optional<QString> &hex)
{
    m_foregroundHex = hex;
    refreshFloatingDividerColors();
}

void DividerHosting::applyFloatingDividers(const QList<FloatingDivider> &list,
                                           const std::optional<QString> &actionName)
{
    if (list == m_cached)
        return;
    const QList<FloatingDivider> old = std::exchange(m_cached, list);
    NoteUndo *history = m_textView.mirvoUndoManager();
    const QPointer<DividerHosting> self(this);
    const QString name = actionName.value_or(QString());
    history->registerChange(
        [self, old, name] {
            if (self)
                self->applyFloatingDividers(old, name);
        },
        [self, list, name] {
            if (self)
                self->applyFloatingDividers(list, name);
        });
    if (actionName)
        history->setActionName(*actionName);
    if (onFloatingDividersChange)
        onFloatingDividersChange(m_cached);
    reconcile();
}

DividerGeometry::TextSpan DividerHosting::textSpanOf(const MirvoTextView &textView)
{
    return {textView.textContainerInset().width(), textView.floatingLayoutWidth(),
            floatingContentTopInset(textView) - 8};
}

Rect DividerHosting::floatingDividerFrame(const FloatingDivider &record) const
{
    return DividerGeometry::frame(record, textSpan());
}

QList<Rect> DividerHosting::wrapRects() const
{
    QList<Rect> rects;
    for (FloatingDividerView *view : views())
        rects.append(DividerGeometry::wrapRect(view->frame()));
    return rects;
}

void DividerHosting::reconcile()
{
    QSet<QUuid> wanted;
    for (const FloatingDivider &record : std::as_const(m_cached)) {
        wanted.insert(record.id);
        FloatingDividerView *view = this->view(record.id);
        if (!view) {
            view = new FloatingDividerView(record, this, m_textView.viewport());
            m_views[record.id] = view;
            view->setForegroundHex(m_foregroundHex);
            view->setSelected(m_selectedID == record.id);
            view->setFrame(floatingDividerFrame(record));
            view->show();
            continue;
        }
        view->setRecord(record);
        view->setForegroundHex(m_foregroundHex);
        if (view->isDragging())
            continue;
        const Rect frame = floatingDividerFrame(record);
        if (!rectsEqualRounded(frame, view->frame())) {
            view->setFrame(frame);
            view->update();
        }
    }
    QList<QUuid> gone;
    for (const auto &[id, view] : m_views)
        if (!wanted.contains(id))
            gone.append(id);
    for (const QUuid &id : gone)
        removeView(id);
    if (m_selectedID && !wanted.contains(*m_selectedID))
        m_selectedID.reset();
    updateWrap();
}

void DividerHosting::removeView(const QUuid &id)
{
    const auto found = m_views.find(id);
    if (found == m_views.end())
        return;
    if (FloatingDividerView *view = found->second) {
        view->aboutToBeRemoved();
        view->hide();
        view->deleteLater();
    }
    m_views.erase(found);
}

void DividerHosting::selectFloatingDivider(const std::optional<QUuid> &id)
{
    if (id) {
        m_textView.deselectAllFloatingObjects();
        m_textView.setFloatingMultiSelectedIDs({});
        m_selectedID = id;
        if (FloatingDividerView *view = this->view(*id))
            view->setFocus(Qt::OtherFocusReason);
        else if (QWidget *window = m_textView.window())
            window->setFocus(Qt::OtherFocusReason);
    } else {
        m_selectedID.reset();
    }
    for (const auto &[viewID, view] : m_views)
        if (view)
            view->setSelected(m_selectedID == viewID);
}

void DividerHosting::extendFloatingMultiSelection(const QUuid &id)
{
    QSet<QUuid> ids = m_textView.floatingMultiSelectedIDs();
    if (m_selectedID) {
        ids.insert(*m_selectedID);
        m_selectedID.reset();
    }
    if (!ids.remove(id))
        ids.insert(id);
    m_textView.setFloatingMultiSelectedIDs(ids);
    for (const auto &[viewID, view] : m_views)
        if (view)
            view->setSelected(ids.contains(viewID));
}

void DividerHosting::moveFloatingDivider(const QUuid &id, std::optional<double> x, double y)
{
    QList<FloatingDivider> list = m_cached;
    const auto found = std::ranges::find(list, id, &FloatingDivider::id);
    if (found == list.end())
        return;
    found->y = y;
    if (x)
        found->x = x;
    applyFloatingDividers(list, tr("Move Divider"));
}

void DividerHosting::resizeFloatingDivider(const QUuid &id, std::optional<double> x, double width)
{
    QList<FloatingDivider> list = m_cached;
    const auto found = std::ranges::find(list, id, &FloatingDivider::id);
    if (found == list.end() || !found->widthPoints)
        return;
    found->widthPoints = std::max(width, DividerGeometry::minimumWidth);
    if (x)
        found->x = x;
    applyFloatingDividers(list, tr("Resize Divider"));
}

void DividerHosting::toggleFloatingDividerAutoResize(const QUuid &id, double currentWidth)
{
    QList<FloatingDivider> list = m_cached;
    const auto found = std::ranges::find(list, id, &FloatingDivider::id);
    if (found == list.end())
        return;
    if (!found->widthPoints) {
        found->widthPoints = std::max(currentWidth, DividerGeometry::minimumWidth);
        applyFloatingDividers(list, tr("Lock Divider Width"));
    } else {
        found->widthPoints.reset();
        applyFloatingDividers(list, tr("Auto-Resize Divider"));
    }
    reconcile();
}

void DividerHosting::deleteFloatingDivider(const QUuid &id)
{
    if (std::ranges::find(m_cached, id, &FloatingDivider::id) == m_cached.end())
        return;
    const QList<FloatingObjectDeletionAttachmentStatus> statuses{
        {false, ReminderAnchor{ReminderAnchor::Kind::floatingDivider, id, {}}}};
    const QPointer<DividerHosting> self(this);
    const bool confirmed = m_textView.confirmFloatingObjectDeletion
                               ? m_textView.confirmFloatingObjectDeletion(statuses)
                               : FloatingObjectDeletionConfirmation::ask(&m_textView, statuses);
    // The question runs its own event loop: the note may have gone meanwhile.
    if (!self || !confirmed)
        return;
    QList<FloatingDivider> list = m_cached;
    list.removeIf([&id](const FloatingDivider &divider) { return divider.id == id; });
    removeView(id);
    if (m_selectedID == id)
        m_selectedID.reset();
    applyFloatingDividers(list, tr("Delete Divider"));
}

void DividerHosting::refreshFloatingDividerColors()
{
    for (FloatingDividerView *view : views()) {
        view->setForegroundHex(m_foregroundHex);
        view->update();
    }
}

void DividerHosting::viewMoved()
{
    updateWrap();
}

void DividerHosting::raiseForGesture(FloatingDividerView &view)
{
    view.raise();
}

void DividerHosting::updateWrap()
{
    const QSizeF inset = m_textView.textContainerInset();
    const double layoutWidth = m_textView.floatingLayoutWidth();
    QList<Rect> bands;
    QList<Rect> frames;
    for (FloatingDividerView *view : views()) {
        bands.append(FloatingWrapBands::band(DividerGeometry::wrapRect(view->frame()),
                                             Size::from(inset), layoutWidth));
        frames.append(view->frame());
    }
    m_textView.setExclusionBands(bands);
    m_textView.setFloatingContentRequiredHeight(
        frames.isEmpty() ? 0
                         : FloatingWrapBands::requiredContentHeight(
                               m_textView.textBottom(), FloatingWrapBands::lowestBottom(frames)));
}
