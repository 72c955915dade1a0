#pragma once

#include "model/note/NoteReminder.h"
#include "model/objects/FloatingChecklist.h"

#include <QtCore/QObject>
#include <functional>
#include <optional>

class FloatingChecklistView;
class FloatingObjectHost;
template<class Record, class View> class FloatingKindSlot;
class TextMeasurer;
class UserDefaults;

// The floating checklist kind on a note's text view: one panel per record, selection that
// first commits the open row edits, apply with undo, the host's reload (a panel that is being
// moved or resized keeps its record), a panel's own edits, deletion after confirmation together
// with the checklist's footnotes, footnotes on the checklist and on single items, insertion,
// and the edits every panel holds, committed or stored when the note asks.
class ChecklistHosting final : public QObject
{
    Q_OBJECT

public:
    using Slot = FloatingKindSlot<FloatingChecklist, FloatingChecklistView>;

    static ChecklistHosting &install(FloatingObjectHost &host);
    static ChecklistHosting *of(const FloatingObjectHost &host);

    Slot &slot() const { return *m_slot; }
    FloatingObjectHost &host() const { return m_host; }
    FloatingChecklistView *panel(const QUuid &id) const;

    void select(const std::optional<QUuid> &id);
    void apply(const QList<FloatingChecklist> &records,
               const std::optional<QString> &actionName = std::nullopt);
    void reload(const QList<FloatingChecklist> &records);
    void storeFromView(const FloatingChecklist &record);
    // True when the request was handled (also when declined or vetoed); false when there was
    // no such checklist or nothing was removed.
    bool deleteChecklist(const QUuid &id);
    void removeFootnotes(const FloatingChecklist &record);
    void insertFootnote(const QUuid &checklistID);
    void removeFootnote(const QUuid &checklistID);
    void addItemFootnote(const QUuid &checklistID, const QUuid &itemID);
    void removeItemFootnote(const QUuid &checklistID, const QUuid &itemID);
    void openItemFootnote(const QUuid &checklistID, const QUuid &itemID);

    // "Insert Checklist": one empty row in the look the defaults give, at `origin` (and of
    // `width`, else the checklist's own), as one undo step; the row is put in editing on the
    // next turn. The new checklist's id.
    QUuid insertChecklist(Point origin, const UserDefaults &defaults,
                          std::optional<double> width = std::nullopt);

    // The note's reminders changed: badges and reminded rows follow on every panel.
    void refreshReminders();

    // Every panel's open row, title and caption edits: committed and ended, or stored with the
    // editing going on.
    void commitAllEditing();
    void flushEditingText();
    bool hasUncommittedEdits() const;

    // Set by the note's owner: false vetoes a delete without asking.
    std::function<bool(const FloatingChecklist &)> deleteConfirmation;
    // Where the "Use These Settings for New Checklists" command writes; none disables it.
    UserDefaults *userDefaults = nullptr;
    // The measurer new panels lay their text out with (tests, benchmarks); none for the real
    // text layout.
    const TextMeasurer *textMeasurer = nullptr;

private:
    ChecklistHosting(FloatingObjectHost &host, Slot &slot);
    FloatingChecklistView *makePanel(const FloatingChecklist &record);
    // The checklist and item, when both exist.
    std::optional<std::pair<qsizetype, qsizetype>> find(const QUuid &checklistID,
                                                        const QUuid &itemID) const;
    void setItemFootnote(qsizetype checklist, qsizetype item, std::optional<QUuid> footnote,
                         const QString &actionName);

    FloatingObjectHost &m_host;
    Slot *m_slot;
    std::optional<QList<NoteReminder>> m_reminders;
};
