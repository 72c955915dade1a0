#include "library/fullpicture/FanQuickJotDraftModel.h"

void FanQuickJotDraftModel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}
