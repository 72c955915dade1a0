#pragma once

#include "editor/inline/ChecklistLayout.h"
#include "model/inline/InlineChecklist.h"

#include <QtCore/QHash>
#include <QtGui/QFont>
#include <functional>
#include <memory>
#include <optional>

class InlineChecklistHandler;
class MirvoTextView;

// The inline checklists of one note text view. Each lives in the text as one object character
// that names its checklist by id ("mirvoChecklistID"); the records live here, fed by the editor
// bridge from the note, and every size, drawing and label looks its record up afresh. A record
// that changes redraws its characters by marking them dirty, never by rewriting their format,
// which would enter the undo history.
class ChecklistController
{
public:
    // Registers the drawing of checklist characters on the view's note layout.
    explicit ChecklistController(MirvoTextView &view);
    ~ChecklistController();
    ChecklistController(const ChecklistController &) = delete;
    ChecklistController &operator=(const ChecklistController &) = delete;

    const QList<InlineChecklist> &checklists() const { return m_checklists; }
    // The note's list as the bridge hands it over; an equal list changes nothing.
    void setChecklists(const QList<InlineChecklist> &checklists);
    // The first record with the id.
    const InlineChecklist *checklist(const QUuid &id) const;
    // A changed record in place of the one with its id, then `onChange` with the whole list;
    // false for an id that names no record.
    bool replaceChecklist(const InlineChecklist &checklist);
    // Pasted checklists join the list before their characters arrive, then `onChange`.
    void insertChecklists(const QList<InlineChecklist> &checklists);
    // Told every list the user's changes make; the bridge stores it in the note.
    std::function<void(const QList<InlineChecklist> &)> onChange;

    // The checklist that shows its selection outline and resize grip.
    std::optional<QUuid> selectedID() const { return m_selectedID; }
    void setSelectedID(const std::optional<QUuid> &id);

    // The rows at a width, computed again only when the record, the width or the view's font
    // changed; none without a record.
    std::optional<ChecklistLayout> layout(const QUuid &id, double width);
    // The last layout made for the id, for hit testing; none before the first.
    const ChecklistLayout *cachedLayout(const QUuid &id) const;
    // Forgets the id's layout and lays its characters out and draws them again.
    void clearCachedLayout(const QUuid &id);

    // The font rows are set in and the colour they take from: the view's.
    QFont font() const;
    // Where the text holds the checklist's characters.
    QList<qsizetype> characterPositions(const QUuid &id) const;
    // The checklist an object character's format names, when it is one.
    static std::optional<QUuid> checklistID(const QTextFormat &format);

private:
    struct CachedLayout
    {
        InlineChecklist record;
        QFont font;
        ChecklistLayout layout;
    };

    void redisplay(const QUuid &id);

    MirvoTextView &m_view;
    std::unique_ptr<InlineChecklistHandler> m_handler;
    QList<InlineChecklist> m_checklists;
    std::optional<QUuid> m_selectedID;
    QHash<QUuid, CachedLayout> m_layouts;
};
