/*
 * Presents the painted column titles of the list header to assistive technologies as child
 * elements. The header's accessible takes its child count from columnTitles(), and a child finds
 * its own title by index in a fresh copy of that list on each query. Since no title is cached, a
 * new sort key or order shows in the next answer, and a press returns to the header through
 * activateColumn().
 */
#include "library/list/LibraryListHeaderAccessible.h"

#include "library/list/LibraryListHeader.h"
#include "widgets/accessibility/AccessibleFactory.h"
#include "widgets/accessibility/DrawnPartsAccessible.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QAccessible>

namespace {

// One column title, read afresh from the header each time: the titles follow its inputs.
class LibraryListHeaderTitleAccessible final : public DrawnPartAccessible<LibraryListHeader>,
                                               public QAccessibleActionInterface
{
public:
    using DrawnPartAccessible::DrawnPartAccessible;

    // Turns false once the header is gone or its list has no title at this index; the other
    // queries then give empty answers.
    bool isValid() const override { return widget() && title().has_value(); }

    QAccessible::Role role() const override
    {
        const auto found = title();
        return found && found->sortKey ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto found = title();
        if (!found)
            return {};
        if (kind == QAccessible::Name)
            return found->text;
        // The active title with isDescending set reads "Descending" as its value; an inactive one
        // has none.
        if (kind == QAccessible::Value && found->sortKey && found->isActive) {
            return found->isDescending
                       ? QCoreApplication::translate("LibraryListHeader", "Descending")
                       : QCoreApplication::translate("LibraryListHeader", "Ascending");
        }
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const auto found = title();
        // A found title implies a live header, so widget() is dereferenced only behind that test.
        state.invisible = !found || !widget()->isVisible();
        state.selected = found && found->sortKey && found->isActive;
        return state;
    }

    QRect rect() const override
    {
        const auto found = title();
        if (!found)
            return {};
        // labelRect is relative to the header, but accessibility wants screen coordinates: with
        // the header at x 200, a label at x 16 is reported at 216.
        return found->labelRect.translated(widget()->mapToGlobal(QPoint(0, 0)));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        const auto found = title();
        // The explicit cast matters because the result is a void pointer: the action base lies at
        // another address than the object itself.
        if (type == QAccessible::ActionInterface && found && found->sortKey)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        const auto found = title();
        if (name == pressAction() && found && found->sortKey)
            widget()->activateColumn(*found->sortKey);
    }

private:
    std::optional<LibraryListHeader::ColumnTitle> title() const
    {
        if (!widget())
            return std::nullopt;
        const QList<LibraryListHeader::ColumnTitle> titles = widget()->columnTitles();
        if (index() >= titles.size())
            return std::nullopt;
        // Returned by value, because the list it comes from ends with this call.
        return titles.at(index());
    }
};

class LibraryListHeaderWidgetAccessible final
    : public DrawnPartsOf<LibraryListHeader, LibraryListHeaderTitleAccessible>
{
public:
    explicit LibraryListHeaderWidgetAccessible(LibraryListHeader *header)
        : DrawnPartsOf(header, QAccessible::Grouping)
    {}

    int childCount() const override { return int(drawnWidget()->columnTitles().size()); }
};

} // namespace

void LibraryListHeaderAccessible::install()
{
    installAccessibleFactory<LibraryListHeader, LibraryListHeaderWidgetAccessible>();
}
