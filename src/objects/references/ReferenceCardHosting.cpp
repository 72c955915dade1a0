#include "objects/references/ReferenceCardHosting.h"

#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingNoteReference.h"
#include "objects/hosting/FloatingFootnoteSteps.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/references/ReferenceCardSteps.h"

#include <QtWidgets/QMenu>

template<class Record>
ReferenceCardHosting<Record>::ReferenceCardHosting(FloatingObjectHost &host, Slot &slot)
    : QObject(slot.lifetime()), m_host(host), m_slot(slot)
{}

template<class Record>
auto ReferenceCardHosting<Record>::installSlot(FloatingObjectHost &host) -> Slot &
{
    auto slot = std::make_unique<Slot>(host, floatingKindTraits<Record>());
    Slot &installed = *slot;
    host.installSlot(std::move(slot));
    return installed;
}

template<class Record> void ReferenceCardHosting<Record>::hostViews()
{
    typename Slot::Adapter adapter;
    adapter.makeView = [this](const Record &record) {
        return makeView(record);
    };
    adapter.updateView = [this](ReferenceCardView &view, const Record &record) {
        layOut(view, record);
    };
    adapter.holdsFrame = [](ReferenceCardView &view, const Record &) {
        return view.isDragging() || view.isResizing();
    };
    adapter.applyFrame = [this](ReferenceCardView &view, const Record &record) {
        if (const Rect frame = frameFor(record);
            !FloatingObjectsShared::rectsEqualRounded(frame, view.frame()))
            view.setFrame(frame);
    };
    m_slot.setAdapter(std::move(adapter));
    FloatingFootnoteSteps::removeWithRecords(m_host, m_slot);
}

template<class Record>
ReferenceCardView *
ReferenceCardHosting<Record>::makeCard(const Record &record, ReferenceCardView::Opening opening,
                                       bool resizable, ReferenceCardView::Delegate delegate)
{
    delegate.click = [this](ReferenceCardView &view) {
        select(view.objectID());
    };
    delegate.drag = [this](ReferenceCardView &view, Point origin) {
        ReferenceCardSteps::dragLive(m_host, view, origin);
    };
    delegate.menu = [this](ReferenceCardView &view) {
        return makeMenu(view);
    };
    delegate.accessibleLabel = [this](const ReferenceCardView &view) {
        return m_slot.label(view.objectID());
    };
    auto *view = new ReferenceCardView(record.id, opening, resizable, std::move(delegate));
    layOut(*view, record);
    view->setFrame(frameFor(record));
    return view;
}

template<class Record> void ReferenceCardHosting<Record>::select(const std::optional<QUuid> &id)
{
    m_host.select(m_slot.traits().kind, id);
}

template<class Record>
void ReferenceCardHosting<Record>::apply(const QList<Record> &records,
                                         const std::optional<QString> &actionName)
{
    m_slot.apply(records, actionName);
}

template<class Record>
bool ReferenceCardHosting<Record>::update(const QUuid &id,
                                          const std::function<void(Record &)> &change,
                                          const QString &actionName)
{
    QList<Record> records = m_slot.records();
    for (Record &record : records) {
        if (record.id != id)
            continue;
        change(record);
        apply(records, actionName);
        return true;
    }
    return false;
}

template<class Record>
void ReferenceCardHosting<Record>::deleteAfterConfirmation(const QUuid &id,
                                                           const QString &actionName)
{
    ReferenceCardSteps::deleteAfterConfirmation(m_host, m_slot, id, actionName);
}

template<class Record> void ReferenceCardHosting<Record>::insertFootnote(const QUuid &id)
{
    ReferenceCardSteps::insertFootnote(m_host, m_slot, id);
}

template<class Record> void ReferenceCardHosting<Record>::removeFootnote(const QUuid &id)
{
    FloatingFootnoteSteps::remove(m_host, m_slot, id);
}

template<class Record>
void ReferenceCardHosting<Record>::addItem(QMenu &menu, const QString &title,
                                           ReferenceCardView &view,
                                           std::function<void(const QUuid &)> operation)
{
    ReferenceCardSteps::addAction(menu, title, view,
                                  [operation = std::move(operation)](ReferenceCardView &card) {
                                      operation(card.objectID());
                                  });
}

template<class Record>
void ReferenceCardHosting<Record>::addFootnoteItem(QMenu &menu, ReferenceCardView &view)
{
    const Record *record = m_slot.record(view.objectID());
    if (record && record->footnoteID)
        addItem(menu, QCoreApplication::translate("ReferenceCardHosting", "Remove Footnote"), view,
                &ReferenceCardHosting::removeFootnote);
    else
        addItem(menu, QCoreApplication::translate("ReferenceCardHosting", "Insert Footnote…"), view,
                &ReferenceCardHosting::insertFootnote);
}

template<class Record>
std::optional<QColor> ReferenceCardHosting<Record>::ownColor(const Record &record)
{
    const auto own = FloatingObjectColors::resolvedColor(record.customColorHex, record.colorTheme);
    return own ? std::optional(own->toQColor()) : std::nullopt;
}

template class ReferenceCardHosting<FloatingFolderShortcut>;
template class ReferenceCardHosting<FloatingNoteReference>;
