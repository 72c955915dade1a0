#include "library/notecard/LibraryNoteCard.h"

#include "library/notecard/LibraryNoteCard+Private.h"
#include "widgets/accessibility/NamedActionsAccessible.h"

#include <QtCore/QPointer>
#include <mutex>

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
    static std::once_flag once;
    std::call_once(once, [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            auto *card = qobject_cast<LibraryNoteCard *>(object);
            if (!card)
                return nullptr;
            return new LibraryNoteCardAccessible(card, [card = QPointer<LibraryNoteCard>(card)] {
                NamedActionsAccessible::Description description;
                if (!card)
                    return description;
                description.label = card->d->inputs.item.accessibilitySummary();
                description.isSelected = card->d->inputs.isSelected;
                if (card->d->accessibilityActions) {
                    AccessibleActions actions = card->d->accessibilityActions();
                    description.primaryActionName = std::move(actions.primaryName);
                    description.primaryAction = std::move(actions.primary);
                    description.actions = std::move(actions.actions);
                }
                return description;
            });
        });
    });
}
