#pragma once

#include "editor/bridge/NoteUndoListRestore.h"
#include "model/note/record/NoteRecord.h"
#include "model/objects/FloatingObjectColorTheme.h"
#include "objects/hosting/FloatingHostContext.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingKindTraits.h"
#include "objects/hosting/FloatingObjectView.h"
#include "objects/hosting/FloatingViewAdapter.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <memory>

// A record's position is its body's corner, `inset` inside its view's frame. A record whose x
// is optional and absent (a divider at its default place) keeps it absent: only y moves.
template<class Record> void placeAtViewOrigin(Record &record, Point viewOrigin, double inset)
{
    if constexpr (requires { record.x.has_value(); }) {
        if (record.x)
            record.x = viewOrigin.x + inset;
    } else if constexpr (requires { record.x = 0.0; }) {
        record.x = viewOrigin.x + inset;
    }
    if constexpr (requires { record.y = 0.0; })
        record.y = viewOrigin.y + inset;
}

// A record with an object colour choice: a theme and a custom colour.
template<class Record>
concept CarriesColorChoice = requires(Record &record)
{
    record.colorTheme = FloatingObjectColorTheme::followNote;
    record.customColorHex = std::optional<QString>();
};

// A kind's list of records whatever its view type: what pastes and other kind-blind callers
// read and apply.
template<class Record> class FloatingRecordSlot
{
public:
    virtual ~FloatingRecordSlot() = default;
    virtual const FloatingNudgeRule &nudgeRule() const = 0;
    virtual const QList<Record> &records() const = 0;
    virtual void apply(const QList<Record> &records,
                       const std::optional<QString> &actionName = std::nullopt) = 0;
    // The records from the note, without undo or callback.
    virtual void reload(const QList<Record> &records) = 0;
};

// One kind of floating object on a note's text view: its records in note order, one live view
// per record id (kept in the order the views were made), the selected id and the change
// callback, with the kind's traits. Changes go through apply(), which makes them undoable;
// the views follow through reconcileFloatingViews with the kind's adapter.
template<class Record, class View = FloatingObjectView>
class FloatingKindSlot final : public FloatingKindSlotBase, public FloatingRecordSlot<Record>
{
    static_assert(std::is_base_of_v<FloatingObjectView, View>);

public:
    using Records = QList<Record>;
    using Adapter = FloatingViewAdapter<Record, View>;

    FloatingKindSlot(FloatingHostContext &host, FloatingKindTraits<Record> traits)
        : m_host(host), m_traits(std::move(traits))
    {
        installCopying();
    }

    const FloatingKindTraits<Record> &traits() const { return m_traits; }
    FloatingHostContext &host() const { return m_host; }
    const Records &records() const override { return m_records; }
    const Record *record(const QUuid &id) const
    {
        for (const Record &r : m_records)
            if (r.id == id)
                return &r;
        return nullptr;
    }

    // The selected object's id while its record is in the list; none otherwise.
    std::optional<QUuid> selectedRecordID() const
    {
        const auto selected = selectedID();
        return selected && record(*selected) ? selected : std::nullopt;
    }

    // A copy of the records with the one of the id changed by `change`; none without it.
    std::optional<Records> changedRecords(const QUuid &id,
                                          const std::function<void(Record &)> &change) const
    {
        Records changed = m_records;
        for (Record &r : changed) {
            if (r.id == id) {
                change(r);
                return changed;
            }
        }
        return std::nullopt;
    }

    // Called with every list that apply or a view stores; set by the editor bridge.
    std::function<void(const Records &)> onChange;
    // The kind's own step after the change callback (a notification, the wrap bands).
    std::function<void()> afterApply;
    // Runs inside the removal's undo group before removeRecords takes objects away (a
    // checklist's footnotes go with it).
    std::function<void(const Records &removed)> willRemoveRecords;

    void setAdapter(Adapter adapter) { m_adapter = std::move(adapter); }
    const Adapter &adapter() const { return m_adapter; }

    // What undo and redo put back: by default the remembered list; a kind whose records carry
    // live state (a running timer, a map's viewport) keeps that state from the current list.
    std::function<Records(const Records &remembered, const Records &current)> restoreRule;
    // The same for a kind that must tell the step's own change from live changes made since:
    // it also gets the list the step last put in place.
    std::function<Records(const Records &remembered, const Records &current,
                          const Records &stepList)>
        restoreRuleSinceStep;

    // Replaces the records with undo. An equal list does nothing. Otherwise: a list-restore
    // command, the action name (when given), the new list, the change callback, the kind's
    // post-step and a reconcile of the views, all in this turn. Undo and redo put lists back
    // through restore(), which does the same without registering.
    void apply(const Records &records,
               const std::optional<QString> &actionName = std::nullopt) override
    {
        if (records == m_records)
            return;
        if (NoteUndo *undo = m_host.undoManager()) {
            auto stepList = std::make_shared<Records>(records);
            registerChange(*undo,
                           std::make_unique<NoteUndoListRestore<Records>>(
                               lifetime(), m_records, [this] { return m_records; },
                               [this, stepList](const Records &list) {
                                   *stepList =
                                       restoreRuleSinceStep
                                           ? restoreRuleSinceStep(list, m_records, *stepList)
                                       : restoreRule ? restoreRule(list, m_records)
                                                     : list;
                                   restore(*stepList);
                               }),
                           actionName);
        }
        restore(records);
    }

    // Puts a list in place without registering: store, change callback, post-step, views.
    void restore(const Records &records)
    {
        m_records = records;
        if (onChange)
            onChange(m_records);
        if (afterApply)
            afterApply();
        reconcile();
    }

    // A view stored an edit of its own record: no undo (the view registered it), no reconcile.
    void storeFromView(const Record &record)
    {
        for (Record &r : m_records) {
            if (r.id == record.id) {
                r = record;
                if (onChange)
                    onChange(m_records);
                return;
            }
        }
    }

    void reload(const Records &records) override
    {
        m_records = records;
        reconcile();
    }

    void reconcile() override;

    View *view(const QUuid &id) const { return m_views.value(id).data(); }
    QList<QUuid> viewOrder() const { return m_viewOrder; }

    // Low-level steps of the reconciler.
    void storeRecordsQuietly(const Records &records) { m_records = records; }
    void enterView(const QUuid &id, View *view)
    {
        if (!m_views.contains(id))
            m_viewOrder.append(id);
        m_views.insert(id, view);
    }
    void forgetView(const QUuid &id)
    {
        m_views.remove(id);
        m_viewOrder.removeOne(id);
    }
    void setSelectedIDQuietly(const std::optional<QUuid> &id) { m_selectedID = id; }

    // FloatingKindSlotBase
    FloatingKind kind() const override { return m_traits.kind; }
    QString name() const override { return m_traits.name; }
    std::optional<double> wrapShrink() const override { return m_traits.wrapShrink; }
    QList<QUuid> recordIDs() const override
    {
        QList<QUuid> ids;
        ids.reserve(m_records.size());
        for (const Record &r : m_records)
            ids.append(r.id);
        return ids;
    }
    bool showsViews() const override { return m_adapter.canMakeViews(); }
    bool isEmpty() const override { return m_records.isEmpty() && m_views.isEmpty(); }
    QList<FloatingObjectView *> liveViews() const override
    {
        QList<FloatingObjectView *> views;
        for (const QUuid &id : m_viewOrder)
            if (View *v = m_views.value(id))
                views.append(v);
        return views;
    }
    FloatingObjectView *liveView(const QUuid &id) const override { return view(id); }
    QList<Rect> layoutFrames() const override
    {
        return m_adapter.layoutFrames ? m_adapter.layoutFrames()
                                      : FloatingKindSlotBase::layoutFrames();
    }
    QString label(const QUuid &id) const override
    {
        const Record *r = record(id);
        return r && m_traits.label ? m_traits.label(*r) : QString();
    }
    bool takesObjectAlpha() const override { return m_traits.takesObjectAlpha; }
    const FloatingNudgeRule &nudgeRule() const override { return m_traits.nudge; }
    bool placeRecord(const QUuid &id, Point viewOrigin, const QString &actionName) override
    {
        Records placed = m_records;
        for (Record &r : placed) {
            if (r.id != id)
                continue;
            const View *v = view(id);
            if (m_traits.placeInFrame && v)
                m_traits.placeInFrame(r, *v, Rect{viewOrigin, v->frame().size});
            else
                placeAtViewOrigin(r, viewOrigin, m_traits.nudge.bodyInset);
            apply(placed, actionName);
            return true;
        }
        return false;
    }
    // An object's colour choice from its colour menu, the theme with the custom colour, as one
    // step under the action name; for the kinds whose records carry one. False without the
    // object.
    bool setColor(const QUuid &id, FloatingObjectColorTheme theme,
                  const std::optional<QString> &customHex,
                  const QString &actionName) requires CarriesColorChoice<Record>
    {
        Records changed = m_records;
        for (Record &r : changed) {
            if (r.id != id)
                continue;
            r.colorTheme = theme;
            r.customColorHex = customHex;
            if (m_traits.colorChosen)
                m_traits.colorChosen(r);
            apply(changed, actionName);
            return true;
        }
        return false;
    }
    bool carriesFootnotes() const override
    {
        return requires(Record & r)
        {
            r.footnoteID = QUuid();
        };
    }
    std::optional<QUuid> footnoteOf(const QUuid &id) const override
    {
        if constexpr (requires(const Record &r) { r.footnoteID; }) {
            if (const Record *r = record(id))
                return r->footnoteID;
        }
        return std::nullopt;
    }
    bool setFootnote(const QUuid &id, const std::optional<QUuid> &footnoteID,
                     const QString &actionName) override
    {
        if constexpr (requires(Record & r) { r.footnoteID = QUuid(); }) {
            Records changed = m_records;
            for (Record &r : changed) {
                if (r.id != id)
                    continue;
                r.footnoteID = footnoteID;
                apply(changed, actionName);
                return true;
            }
        }
        return false;
    }
    void refreshSelectedStates() override
    {
        const bool all = m_host.isSelectAllActive();
        const QSet<QUuid> multi = m_host.multiSelectedIDs();
        for (auto it = m_views.cbegin(); it != m_views.cend(); ++it)
            if (View *v = it.value())
                v->setSelected(all || it.key() == m_selectedID || multi.contains(it.key()));
    }
    QList<FloatingObjectDeletionAttachmentStatus>
    deletionStatuses(const std::optional<QSet<QUuid>> &ids) const override
    {
        QList<FloatingObjectDeletionAttachmentStatus> statuses;
        for (const Record &r : m_records)
            if (!ids || ids->contains(r.id))
                statuses.append(m_traits.deletionStatus ? m_traits.deletionStatus(r)
                                                        : FloatingObjectDeletionAttachmentStatus{});
        return statuses;
    }
    bool removeRecords(const std::optional<QSet<QUuid>> &ids) override
    {
        Records kept;
        Records removed;
        for (const Record &r : m_records)
            (ids && !ids->contains(r.id) ? kept : removed).append(r);
        if (removed.isEmpty())
            return false;
        if (m_selectedID && !(ids && !ids->contains(*m_selectedID)))
            m_selectedID.reset();
        if (willRemoveRecords)
            willRemoveRecords(removed);
        apply(kept);
        return true;
    }
    void loadFrom(const NoteRecord &note) override
    {
        if (!m_traits.recordList)
            return;
        const Records &incoming = note.*(m_traits.recordList);
        if (incoming != m_records)
            reload(incoming);
    }
    void setRecordMutationHandler(std::function<void(const RecordMutation &)> handler) override
    {
        if (!handler || !m_traits.recordList) {
            onChange = nullptr;
            return;
        }
        onChange = [handler = std::move(handler), list = m_traits.recordList](const Records &r) {
            handler([list, r](NoteRecord &note) { note.*list = r; });
        };
    }

private:
    void installCopying()
    {
        if (m_traits.writeClipboard) {
            copyToClipboard = [this](const QUuid &id) {
                const Record *r = record(id);
                if (!r)
                    return false;
                putOnClipboard([&](QMimeData &data) { m_traits.writeClipboard(data, *r, m_host); },
                               m_host.footnotes(), footnoteOf(id));
                return true;
            };
        }
        if (m_traits.copyLine) {
            installCopyLine([this](const QUuid &id) -> std::optional<QString> {
                const Record *r = record(id);
                if (!r)
                    return std::nullopt;
                return m_traits.copyLine(*r);
            });
        }
    }

    FloatingHostContext &m_host;
    FloatingKindTraits<Record> m_traits;
    Adapter m_adapter;
    Records m_records;
    QHash<QUuid, QPointer<View>> m_views;
    QList<QUuid> m_viewOrder;
};

#include "objects/hosting/FloatingViewReconciler.h"

template<class Record, class View> void FloatingKindSlot<Record, View>::reconcile()
{
    reconcileFloatingViews(*this, m_records, m_adapter);
}
