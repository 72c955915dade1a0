#pragma once

#include "model/objects/FloatingChecklist.h"

#include <QtCore/QPointer>
#include <QtGui/QUndoCommand>

class ChecklistHosting;

// One undoable change of a floating checklist's record, already applied when it is registered:
// undo puts the record from before back on the panel, redo the record after, both through the
// panel's applyRecord (which registers nothing while the history undoes or redoes). It finds
// the panel by the checklist's id each time, so a panel made again (a deletion undone) takes
// the older steps; while no panel holds the id the command does nothing and counts as
// obsolete.
class ChecklistRecordChange final : public QUndoCommand
{
public:
    ChecklistRecordChange(ChecklistHosting &hosting, FloatingChecklist before,
                          FloatingChecklist after, QString actionName);

    void undo() override { put(m_before); }
    void redo() override { put(m_after); }

private:
    void put(const FloatingChecklist &record);

    QPointer<ChecklistHosting> m_hosting;
    FloatingChecklist m_before;
    FloatingChecklist m_after;
    QString m_actionName;
};
