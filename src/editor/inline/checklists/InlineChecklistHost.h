#pragma once

#include "model/inline/InlineChecklist.h"

#include <QtCore/QList>
#include <memory>
#include <optional>

class ChecklistController;
class MirvoTextView;
class QMouseEvent;
class QPointF;

// The inline checklists of one text view as the view hosts them: their controller, made on
// first use, the clicks and the cursor over them, and binding their markers again after a
// load. Owned by the view.
class InlineChecklistHost
{
public:
    explicit InlineChecklistHost(MirvoTextView &view);
    ~InlineChecklistHost();
    InlineChecklistHost(const InlineChecklistHost &) = delete;
    InlineChecklistHost &operator=(const InlineChecklistHost &) = delete;

    // The note's inline checklists, made on first use.
    ChecklistController &checklistController();
    // The records the controller holds; none before it is made.
    QList<InlineChecklist> inlineChecklists() const;
    // A plain left click on a checklist ticks a circle, opens the editor on an item's text or
    // starts a resize on the grip, and takes the click; elsewhere on a checklist it selects it
    // and the click goes on. A click off every checklist ends the selection.
    bool routeInlineChecklistMouseEvent(QMouseEvent &event);
    // The cursor over a checklist: the I-beam on an item's text, the resize arrows on the
    // grip, the arrow elsewhere on it; none off every checklist.
    std::optional<Qt::CursorShape> inlineChecklistCursor(const QPointF &point) const;
    // Right after a load: the checklist characters take the note's checklists in order and
    // checklists whose characters were lost take the text's placeholders, when they match one
    // for one.
    void recoverInlineChecklistMarkers();

private:
    MirvoTextView &m_view;
    std::unique_ptr<ChecklistController> m_controller;
    // The press of the current click went to an inline checklist: so does its release.
    bool m_pressed = false;
};
