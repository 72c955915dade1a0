/*
 * Puts a note's current colours, title, lock and label on its bubble. The values are read afresh
 * from the store on each call and not followed afterwards, so a change to the note needs another
 * call. A note without a panel or a record is passed over.
 */
#include "stacks/bubbles/StackBubbles.h"

#include "model/appearance/AppDarkMode.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/NotePaperColors.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/SpringMemberRef.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/dock/SpringDock.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "windows/services/StackWindowServices.h"

void StackBubbles::configureNoteBubbleView(const QUuid &noteID)
{
    StackBubblePanel *panel = room.bubbles.noteBubblePanels.value(noteID);
    const std::optional<NoteRecord> record = room.windows.store().noteByID(noteID);
    if (!panel || !record)
        return;
    StackBubbleView &view = panel->bubbleView();

    // A theme draws its ring in its accent unless a custom colour replaces the theme's paper.
    std::optional<Rgb> ring;
    if (StickyPalette::isTheme(record->color) && !record->validCustomColorHex())
        ring = ColorMath::colorFromHex(StickyPalette::accentHex(record->color));
    // Dark paper fills both ends, so a paper note's bubble is flat in dark mode.
    const bool darkPaper = appIsInDarkMode();
    const NotePaperColors paper = NotePaperColors::of(*record, darkPaper);
    // The paper and text colours follow the app's dark mode, while the view is also given the
    // stored preference.
    view.applyAppearance(1, ColorMath::colorFromHex(record->textColorHex(darkPaper)),
                         room.windows.store().preferences().isDarkMode,
                         ColorMath::colorFromHex(paper.topHex),
                         ColorMath::colorFromHex(paper.bottomHex), ring);
    // The title is worked out against the whole list of notes, so a change to another note may
    // alter it.
    view.setBubbleTitle(record->numberedDisplayTitle(room.windows.store().notes()));
    view.setLocked(record->isLocked);
    // A loose bubble goes away when its note expands, so it only offers to expand. A Spring
    // member's label follows its window.
    if (!room.registry.springDock().isSpringMember(SpringMemberRef::note(noteID)))
        view.setBaseLabel(tr("Expand Note"));
    else
        view.setBaseLabel(isNoteWindowShowing(noteID) ? tr("Close Note") : tr("Open Note"));
}

void StackBubbles::refreshNoteBubbleFaces()
{
    // The keys are a copy, so the loop does not depend on the map staying unchanged.
    for (const QUuid &noteID : room.bubbles.noteBubblePanels.keys())
        configureNoteBubbleView(noteID);
}
