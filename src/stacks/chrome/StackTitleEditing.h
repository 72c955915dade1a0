#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>

class NoteStack;
class QWidget;
class StackRoom;

// Editing a stacked member's title in place: the editor panel over the member's title band,
// started from a press on it and committed or torn down by the stack's operations. Reaches
// the stacks and the features beside them through StackRegistry. Main thread only.
class StackTitleEditing final : public QObject
{
public:
    explicit StackTitleEditing(const StackRoom &room);
    // The registry and the parts of it every room reads, shared by the controller's rooms.
    const StackRoom &room;

    // Starting a member's title editing (+Start.cpp). The
    // press is handed on unchanged to the editor: a single click at a known location puts the
    // caret there, anything else selects the whole title.
    struct MemberTitlePress
    {
        Point location;
        // No location came with the press; `location` then means nothing.
        bool locationUnknown = false;
        int clickCount = 2;
        bool selectAll = false;
    };
    // For a member with an open window whose title may be edited; its hover lift drops first.
    void beginMemberTitleEditing(const QUuid &noteID, NoteStack &stack,
                                 const MemberTitlePress &press);
    // A stack operation commits the stack's open title editor.
    void finishTitleEditing(NoteStack &stack);
    // Where the title editor takes over.
    void handMemberTitlePressToEditor(const QUuid &noteID, NoteStack &stack, QWidget &titleField,
                                      const MemberTitlePress &press);
    void tearDownTitleEditor(NoteStack &stack);
};
