#include "library/list/LibraryListHeaderAccessible.h"

#include "library/list/LibraryListHeader.h"
#include "widgets/accessibility/DrawnPartsAccessible.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <mutex>

namespace {

// One column title, read afresh from the header each time: the titles follow its inputs.
class LibraryListHeaderTitleAccessible final : public QAccessibleInterface,
                                               public QAccessibleActionInterface
{
public:
    LibraryListHeaderTitleAccessible(LibraryListHeader *header, QAccessibleInterface *parent,
                                     int index)
        : m_header(header), m_parent(parent), m_index(index)
    {}

    bool isValid() const override { return m_header && title().has_value(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_parent->window(); }
    QAccessibleInterface *parent() const override { return m_parent; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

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
        state.invisible = !found || !m_header->isVisible();
        state.selected = found && found->sortKey && found->isActive;
        return state;
    }

    QRect rect() const override
    {
        const auto found = title();
        if (!found)
            return {};
        return found->labelRect.translated(m_header->mapToGlobal(QPoint(0, 0)));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        const auto found = title();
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
            m_header->activateColumn(*found->sortKey);
    }

private:
    std::optional<LibraryListHeader::ColumnTitle> title() const
    {
        if (!m_header)
            return std::nullopt;
        const QList<LibraryListHeader::ColumnTitle> titles = m_header->columnTitles();
        if (m_index >= titles.size())
            return std::nullopt;
        return titles.at(m_index);
    }

    QPointer<LibraryListHeader> m_header;
    QAccessibleInterface *m_parent;
    int m_index;
};

class LibraryListHeaderWidgetAccessible final : public DrawnPartsAccessible
{
public:
    explicit LibraryListHeaderWidgetAccessible(LibraryListHeader *header)
        : DrawnPartsAccessible(header, QAccessible::Grouping)
    {}

    int childCount() const override { return int(header()->columnTitles().size()); }

protected:
    QAccessibleInterface *makePart(int index) const override
    {
        return new LibraryListHeaderTitleAccessible(
            header(), const_cast<LibraryListHeaderWidgetAccessible *>(this), index);
    }

private:
    LibraryListHeader *header() const { return static_cast<LibraryListHeader *>(widget()); }
};

} // namespace

void LibraryListHeaderAccessible::install()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(make); });
}

QAccessibleInterface *LibraryListHeaderAccessible::make(const QString &, QObject *object)
{
    auto *header = qobject_cast<LibraryListHeader *>(object);
    return header ? new LibraryListHeaderWidgetAccessible(header) : nullptr;
}
