#pragma once

#include "model/objects/FloatingObjectColorTheme.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingRecordSlot.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <memory>

class FloatingHostContext;
template<class Record> struct FloatingKindTraits;
template<class Record, class View> struct FloatingViewAdapter;

// A record with an object colour choice: a theme and a custom colour.
template<class Record>
concept CarriesColorChoice = requires(Record &record)
{
    record.colorTheme = FloatingObjectColorTheme::followNote;
    record.customColorHex = std::optional<QString>();
};

// One kind of floating object on a note's text view: its records in note order, one live view
// per record id (kept in the order the views were made), the selected id and the change
// callback, with the kind's traits. Changes go through apply(), which makes them undoable;
// the views follow through reconcileFloatingViews with the kind's adapter. The steps that need
// the note, its history and the reconciler are in FloatingKindSlotImpl.h, which only the
// sources that make a kind's slot include (and instantiate it there), so calling into a slot
// compiles none of them.
template<class Record, class View = FloatingObjectView>
class FloatingKindSlot final : public FloatingKindSlotBase, public FloatingRecordSlot<Record>
{
public:
    using Records = QList<Record>;
    using Adapter = FloatingViewAdapter<Record, View>;

    FloatingKindSlot(FloatingHostContext &host, FloatingKindTraits<Record> traits);
    ~FloatingKindSlot() override;

    // The traits are known to the kind's own sources (FloatingKindTraits.h).
    const FloatingKindTraits<Record> &traits() const { return *m_traits; }
    FloatingHostContext &host() const { return m_host; }
    const Records &records() const override { return m_records; }
    using FloatingRecordSlot<Record>::record;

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

    // The adapter's roles are known to the kind's own sources (FloatingViewAdapter.h).
    void setAdapter(Adapter adapter);
    const Adapter &adapter() const { return *m_adapter; }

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
               const std::optional<QString> &actionName = std::nullopt) override;
    // Puts a list in place without registering: store, change callback, post-step, views.
    void restore(const Records &records);
    // A view stored an edit of its own record: no undo (the view registered it), no reconcile.
    void storeFromView(const Record &record);
    void reload(const Records &records) override;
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
    FloatingKind kind() const override;
    QString name() const override;
    std::optional<double> wrapShrink() const override;
    QList<QUuid> recordIDs() const override
    {
        QList<QUuid> ids;
        ids.reserve(m_records.size());
        for (const Record &r : m_records)
            ids.append(r.id);
        return ids;
    }
    bool showsViews() const override;
    bool isEmpty() const override { return m_records.isEmpty() && m_views.isEmpty(); }
    QList<FloatingObjectView *> liveViews() const override;
    FloatingObjectView *liveView(const QUuid &id) const override;
    QList<Rect> layoutFrames() const override;
    QString label(const QUuid &id) const override;
    bool takesObjectAlpha() const override;
    const FloatingNudgeRule &nudgeRule() const override;
    bool placeRecord(const QUuid &id, Point viewOrigin, const QString &actionName) override;
    // An object's colour choice from its colour menu, the theme with the custom colour, as one
    // step under the action name; for the kinds whose records carry one. False without the
    // object.
    bool setColor(const QUuid &id, FloatingObjectColorTheme theme,
                  const std::optional<QString> &customHex,
                  const QString &actionName) requires CarriesColorChoice<Record>;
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
                     const QString &actionName) override;
    void refreshSelectedStates() override;
    QList<FloatingObjectDeletionAttachmentStatus>
    deletionStatuses(const std::optional<QSet<QUuid>> &ids) const override;
    bool removeRecords(const std::optional<QSet<QUuid>> &ids) override;
    void loadFrom(const NoteRecord &note) override;
    void setRecordMutationHandler(std::function<void(const RecordMutation &)> handler) override;

private:
    void installCopying();

    FloatingHostContext &m_host;
    std::unique_ptr<const FloatingKindTraits<Record>> m_traits;
    std::unique_ptr<Adapter> m_adapter;
    Records m_records;
    QHash<QUuid, QPointer<View>> m_views;
    QList<QUuid> m_viewOrder;
};
