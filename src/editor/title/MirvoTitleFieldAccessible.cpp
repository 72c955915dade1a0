/*
 * Gives assistive tools an interface for the title field that adds no state of its own: value,
 * visibility and actions are worked out from the field and its note window when asked.
 */
#include "editor/title/MirvoTitleFieldAccessible.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/title/MirvoTitleField.h"
#include "widgets/accessibility/AccessibleFactory.h"
#include "widgets/accessibility/ValuedAccessible.h"

#include <QtCore/QCoreApplication>

namespace {

class TitleFieldAccessible final : public ValuedAccessible
{
public:
    explicit TitleFieldAccessible(MirvoTitleField *field)
        : ValuedAccessible(field, QAccessible::EditableText,
                           [field] { return field->accessibleValue(); })
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = ValuedAccessible::state();
        state.invisible = state.invisible || !field()->isAccessibilityElement();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names{pressAction()};
        // With no note window found, only the press is offered.
        if (const NoteWindowHost *window = noteWindow())
            names.append(collapseActionName(*window));
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            field()->performBeginEditing();
            return;
        }
        // Action names are translated labels that depend on the note's state at the time of the
        // call, so a name fetched before a collapse no longer matches after it and does nothing.
        if (NoteWindowHost *window = noteWindow(); window && name == collapseActionName(*window))
            window->toggleCollapsed(false);
    }

private:
    // The cast holds because the constructor takes nothing but a MirvoTitleField.
    MirvoTitleField *field() const { return static_cast<MirvoTitleField *>(widget()); }
    NoteWindowHost *noteWindow() const { return NoteWindowHost::of(field()); }

    static QString collapseActionName(const NoteWindowHost &window)
    {
        return window.isNoteCollapsed()
                   ? QCoreApplication::translate("MirvoTitleField", "Expand Note")
                   : QCoreApplication::translate("MirvoTitleField", "Collapse to Title Bar");
    }
};

} // namespace

void MirvoTitleFieldAccessible::install()
{
    // Each MirvoTitleField constructor calls this, so the registration has to bear being repeated.
    installAccessibleFactory<MirvoTitleField, TitleFieldAccessible>();
}
