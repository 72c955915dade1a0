#include "library/notecard/LibraryNoteCard.h"

#include "library/notecard/LibraryNoteCard+Private.h"
#include "widgets/accessibility/NamedActionsAccessible.h"

namespace {

// One element for the whole card: its parts are not read one by one.
class LibraryNoteCardAccessible final : public NamedActionsAccessible
{
public:
    LibraryNoteCardAccessible(QWidget *card, Describe describe)
        : NamedActionsAccessible(card, std::move(describe))
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return LibraryNoteCard::tr(
                "Selects the note. Double-click or press Return to open it on the desktop.");
        return NamedActionsAccessible::text(t);
    }
};

} // namespace

void LibraryNoteCard::installAccessibility()
{
    NamedActionsAccessible::installFor<LibraryNoteCard, LibraryNoteCardAccessible>(
        [](LibraryNoteCard &card) {
            NamedActionsAccessible::Description description;
            description.label = card.d->inputs.item.accessibilitySummary();
            description.isSelected = card.d->inputs.isSelected;
            if (card.d->accessibilityActions) {
                AccessibleActions actions = card.d->accessibilityActions();
                description.primaryActionName = std::move(actions.primaryName);
                description.primaryAction = std::move(actions.primary);
                description.actions = std::move(actions.actions);
            }
            return description;
        });
}
