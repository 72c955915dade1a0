/*
 * Reads a card's colour choice from its record and writes a new one back as a changed copy. The
 * bodies are compiled here once for each record type listed at the end.
 */
#include "objects/cards/RecordCardView.h"

#include "model/objects/cards/FloatingClicker.h"
#include "model/objects/cards/FloatingCountdown.h"
#include "model/objects/cards/FloatingFocusTimer.h"
#include "objects/color/ObjectColorSelection.h"

template<class Record> FloatingObjectColorSelection RecordCardView<Record>::colorSelection() const
{
    return FloatingObjectColorSelection::of(m_record);
}

template<class Record>
void RecordCardView<Record>::commitColor(const FloatingObjectColorSelection &choice,
                                         const QString &actionName)
{
    // Capturing the choice by reference is fine because the change runs before this call returns.
    // Choosing the colour already set commits nothing.
    commitChange(actionName, [&choice](Record &changed) {
        changed.colorTheme = choice.theme;
        changed.customColorHex = choice.customHex;
    });
}

// The kinds drawn as cards. A new one that is missing here fails to link.
template class RecordCardView<FloatingClicker>;
template class RecordCardView<FloatingCountdown>;
template class RecordCardView<FloatingFocusTimer>;
