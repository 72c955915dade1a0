/*
 * Supplies the tour's colour order and builds a blank note preview for one colour at a time.
 */
#include "model/fan/OnboardingDemoCards.h"

#include "model/appearance/StickyColor.h"
#include "model/previews/NotePreview.h"
#include "model/values/Identifier.h"

namespace OnboardingDemoCards {

QList<StickyColor> colors()
{
    return {StickyColor::Pink, StickyColor::Green, StickyColor::Lavender, StickyColor::Yellow,
            StickyColor::Blue};
}

NotePreview card(StickyColor color, const Date &date)
{
    NotePreview preview;
    // Each call makes a new id, so a card built again for the same colour is a different card;
    // keep the preview to refer to it later.
    preview.id = Identifier::make();
    preview.topHex = StickyPalette::topHex(color);
    preview.bottomHex = StickyPalette::bottomHex(color);
    // One header colour also serves both border fields, so they have to change together.
    const QString header = StickyPalette::headerHex(color);
    preview.headerHex = header;
    preview.properBorderHex = header;
    preview.resolvedBorderHex = header;
    preview.isRenderingDark = true;
    preview.surfaceOpacity = 1;
    preview.textHex = StickyPalette::textHex(color);
    preview.modifiedDate = date;
    preview.fontStyle = NoteFontStyle::System;
    preview.fontChoice = NoteFontChoice::systemDefault();
    preview.contentVersion = 1;
    return preview;
}

} // namespace OnboardingDemoCards
