#pragma once

#include "model/previews/StructuredCardPreview.h"

#include <QtCore/QList>

// A list of previews held so that the same list handed again is known without comparing a
// preview: shared data is never written, so the same data is the same previews at the same
// places, and while it is held no other list can be given its address.
class HeldPreviews
{
public:
    // Whether `previews` is the list held; an empty list never is.
    bool holds(const QList<StructuredCardPreview> &previews) const
    {
        return !previews.isEmpty() && previews.constData() == m_previews.constData();
    }
    void hold(const QList<StructuredCardPreview> &previews) { m_previews = previews; }

private:
    QList<StructuredCardPreview> m_previews;
};
