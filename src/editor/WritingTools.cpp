/*
 * Switches off predictive text through a widget's input method hints, keeping the hints already
 * set, and reads that flag back.
 */
#include "editor/WritingTools.h"

#include <QtWidgets/QWidget>

namespace WritingTools {

void disable(QWidget &editor)
{
    editor.setInputMethodHints(editor.inputMethodHints() | Qt::ImhNoPredictiveText);
}

bool isDisabled(const QWidget &editor)
{
    return editor.inputMethodHints().testFlag(Qt::ImhNoPredictiveText);
}

} // namespace WritingTools
