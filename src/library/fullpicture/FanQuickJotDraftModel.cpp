/*
 * Stores the draft and signals only when the text really differs.
 */
#include "library/fullpicture/FanQuickJotDraftModel.h"

#include "model/values/AssignIfChanged.h"

void FanQuickJotDraftModel::setText(const QString &text)
{
    if (assignIfChanged(m_text, text))
        Q_EMIT textChanged();
}
