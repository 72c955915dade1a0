#pragma once

#include "model/objects/FloatingChecklist.h"
#include "objects/hosting/FloatingKindSlot.h"

#include <QtCore/QObject>
#include <functional>

class FloatingObjectHost;

// The floating checklist kind on a note's text view: selection that first commits the open
// row edits, apply with undo, the host's reload, a view's own edits, deletion after
// confirmation together with the checklist's footnotes, and footnotes on single items. The
// checklist panels themselves come later; until then no views exist.
class ChecklistHosting final : public QObject
{
    Q_OBJECT

public:
    using Slot = FloatingKindSlot<FloatingChecklist>;

    static ChecklistHosting &install(FloatingObjectHost &host);
    static ChecklistHosting *of(const FloatingObjectHost &host);

    Slot &slot() const { return *m_slot; }

    void select(const std::optional<QUuid> &id);
    void apply(const QList<FloatingChecklist> &records,
               const std::optional<QString> &actionName = std::nullopt);
    void reload(const QList<FloatingChecklist> &records);
    void storeFromView(const FloatingChecklist &record);
    // True when the request was handled (also when declined or vetoed); false when there was
    // no such checklist or nothing was removed.
    bool deleteChecklist(const QUuid &id);
    void removeFootnotes(const FloatingChecklist &record);
    void addItemFootnote(const QUuid &checklistID, const QUuid &itemID);
    void removeItemFootnote(const QUuid &checklistID, const QUuid &itemID);
    void openItemFootnote(const QUuid &checklistID, const QUuid &itemID);

    // Set by the note's owner: false vetoes a delete without asking.
    std::function<bool(const FloatingChecklist &)> deleteConfirmation;
    // Commits the open row, title and caption edits of every checklist panel.
    std::function<void()> commitAllEditing;

private:
    ChecklistHosting(FloatingObjectHost &host, Slot &slot);
    // The checklist and item, when both exist.
    std::optional<std::pair<qsizetype, qsizetype>> find(const QUuid &checklistID,
                                                        const QUuid &itemID) const;
    void setItemFootnote(qsizetype checklist, qsizetype item, std::optional<QUuid> footnote,
                         const QString &actionName);

    FloatingObjectHost &m_host;
    Slot *m_slot;
};
