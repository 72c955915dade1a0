#pragma once

#include "model/preferences/PreferenceEnums.h"
#include "popover/shell/PopoverSnapshot.h"
#include "widgets/toolbar/ToolbarReorderRow.h"

#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

class NotePopoverHost;
class QMenu;

// The popover's six quick actions on its note, in the order the preferences keep for every
// note: favourite, record (a menu, or stop), reminders, lock, folders (a menu) and new note.
// Each icon shows the note's state as last refreshed; a drag that reorders them stores the new
// order at once. The reminders icon opens the note's reminder panel where the program has one.
class PopoverQuickActions final : public QWidget
{
    Q_OBJECT

public:
    PopoverQuickActions(NotePopoverHost &host, const QUuid &noteID, QWidget *parent = nullptr);

    void refresh(const PopoverSnapshot &snapshot);
    ToolbarReorderRow *row() const { return m_row; }
    ToolbarReorderRow::IconConfig iconConfig(NoteToolbarIcon icon);

    // The menus the mic and folder icons open; shown at the pointer, deleted once closed.
    QMenu *makeRecordMenu();
    QMenu *makeFolderMenu();

private:
    std::function<void()> action(NoteToolbarIcon icon);
    void commitOrder(const QList<NoteToolbarIcon> &icons);

    NotePopoverHost &m_host;
    QUuid m_noteID;
    PopoverSnapshot m_shown;
    ToolbarReorderRow *m_row;
};
