#include "widgets/fan/cards/FanCardSlot.h"

QString FanCardSlot::accessibilityTitle(const NotePreview &note)
{
    return note.title; // placeholder
}

QString FanCardSlot::positionDescription(qint64 distance)
{
    Q_UNUSED(distance)
    return {}; // placeholder
}

QString FanCardSlot::accessibilityValueText(const NotePreview &note, qint64 distance)
{
    Q_UNUSED(note) Q_UNUSED(distance)
    return {}; // placeholder
}

QString FanCardSlot::accessibilityLabel() const
{
    return {}; // placeholder
}

QString FanCardSlot::accessibilityHint() const
{
    return {}; // placeholder
}

QList<FanCardSlot::NamedAction> FanCardSlot::accessibilityActions() const
{
    return {}; // placeholder
}
