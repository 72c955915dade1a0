/*
 * Registers editors by note id, with the widget that reveals a destroyed view.
 */
#include "TestIntakeServices.h"

#include "editor/textview/reach/TextViewWidget.h"

void TestIntakeServices::showNote(const QUuid &noteID, MirvoTextView *view)
{
    if (view)
        m_editors.insert(noteID, {view, &asTextEdit(*view)});
    else
        m_editors.remove(noteID);
}
