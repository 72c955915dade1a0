#include "editor/title/MirvoTitleFieldAccessible.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/title/MirvoTitleField.h"
#include "widgets/accessibility/AccessibleFactory.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAccessibleWidget>

namespace {

class TitleFieldAccessible final : public QAccessibleWidget
{
public:
    explicit TitleFieldAccessible(MirvoTitleField *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return field()->accessibleValue();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = state.invisible || !field()->isAccessibilityElement();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names{pressAction()};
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
        if (NoteWindowHost *window = noteWindow(); window && name == collapseActionName(*window))
            window->toggleCollapsed(false);
    }

private:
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
    installAccessibleFactory<MirvoTitleField, TitleFieldAccessible>();
}
