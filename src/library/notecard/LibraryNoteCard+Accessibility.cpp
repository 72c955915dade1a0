/*
 * Presents a card to assistive technology by registering a callback that reads the card's current
 * inputs and builds one description: label, hint, selected state and actions.
 */
#include "library/notecard/LibraryNoteCard.h"

#include "library/notecard/LibraryNoteCard+Private.h"
#include "widgets/accessibility/NamedActionsAccessible.h"

void LibraryNoteCard::installAccessibility()
{
    NamedActionsAccessible::installFor<LibraryNoteCard>([](LibraryNoteCard &card) {
        NamedActionsAccessible::Description description;
        // One element for the whole card: its parts are not read one by one.
        description.label = card.d->inputs.item.accessibilitySummary();
        description.description = LibraryNoteCard::tr(
            "Selects the note. Double-click or press Return to open it on the desktop.");
        description.isSelected = card.d->inputs.isSelected;
        // The provider is optional. Calling an empty std::function throws, so without one the card
        // is still described, just with no actions filled in here.
        if (card.d->accessibilityActions) {
            AccessibleActions actions = card.d->accessibilityActions();
            description.primaryActionName = std::move(actions.primaryName);
            description.primaryAction = std::move(actions.primary);
            description.actions = std::move(actions.actions);
        }
        return description;
    });
}
