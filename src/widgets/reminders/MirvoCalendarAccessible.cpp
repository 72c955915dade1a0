#include "widgets/reminders/MirvoCalendarAccessible.h"

#include "widgets/accessibility/DrawnPartsAccessible.h"
#include "widgets/reminders/CalendarNavButton.h"
#include "widgets/reminders/MirvoCalendarView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <mutex>

namespace {

// One day of the grid, read afresh from the calendar each time: paging changes the days.
class CalendarDayAccessible final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CalendarDayAccessible(MirvoCalendarView *calendar, QAccessibleInterface *parent, int index)
        : m_calendar(calendar), m_parent(parent), m_index(index)
    {}

    bool isValid() const override { return day().has_value(); }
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
        const auto shown = day();
        return shown && m_calendar->dayLook(*shown).choosable() ? QAccessible::Button
                                                                : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto shown = day();
        if (!shown)
            return {};
        if (kind == QAccessible::Name)
            return m_calendar->spokenDay(*shown);
        if (kind != QAccessible::Value)
            return {};
        const MonthCalendarRules::DayLook look = m_calendar->dayLook(*shown);
        if (look.today)
            return QCoreApplication::translate("MirvoCalendarView", "Today");
        if (look.past)
            return QCoreApplication::translate("MirvoCalendarView", "Past");
        return look.inMonth ? QString()
                            : QCoreApplication::translate("MirvoCalendarView", "Different month");
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const auto shown = day();
        state.invisible = !shown || !m_calendar->isVisible();
        state.selected = shown && m_calendar->dayLook(*shown).selected;
        return state;
    }

    QRect rect() const override
    {
        const auto shown = day();
        return shown ? m_calendar->dayRect(*shown).translated(m_calendar->mapToGlobal(QPoint()))
                     : QRect();
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface && role() == QAccessible::Button
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &name) override
    {
        if (const auto shown = day(); shown && name == pressAction())
            m_calendar->select(*shown);
    }

private:
    std::optional<Date> day() const
    {
        if (!m_calendar)
            return std::nullopt;
        const QList<Date> days = m_calendar->gridDays();
        return m_index < days.size() ? std::optional(days.at(m_index)) : std::nullopt;
    }

    QPointer<MirvoCalendarView> m_calendar;
    QAccessibleInterface *m_parent;
    int m_index;
};

// The header's buttons, which are child widgets, then the drawn days.
class MirvoCalendarWidgetAccessible final : public DrawnPartsAccessible
{
public:
    explicit MirvoCalendarWidgetAccessible(MirvoCalendarView *calendar)
        : DrawnPartsAccessible(calendar, QAccessible::Grouping)
    {}

    int childCount() const override
    {
        return int(buttons().size() + calendar()->gridDays().size());
    }
    QAccessibleInterface *child(int index) const override
    {
        const qsizetype buttonCount = buttons().size();
        if (index >= 0 && index < buttonCount)
            return QAccessible::queryAccessibleInterface(buttons().at(index));
        return DrawnPartsAccessible::child(int(index - buttonCount));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const qsizetype button = buttons().indexOf(child ? child->object() : nullptr);
        if (button >= 0)
            return int(button);
        const int day = DrawnPartsAccessible::indexOfChild(child);
        return day < 0 ? -1 : day + int(buttons().size());
    }

protected:
    QAccessibleInterface *makePart(int index) const override
    {
        return new CalendarDayAccessible(
            calendar(), const_cast<MirvoCalendarWidgetAccessible *>(this), index);
    }

private:
    MirvoCalendarView *calendar() const { return static_cast<MirvoCalendarView *>(widget()); }
    QList<QObject *> buttons() const
    {
        QList<QObject *> shown;
        for (CalendarNavButton *button : calendar()->navButtons())
            shown.append(button);
        return shown;
    }
};

} // namespace

void MirvoCalendarAccessible::install()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(make); });
}

QAccessibleInterface *MirvoCalendarAccessible::make(const QString &, QObject *object)
{
    auto *calendar = qobject_cast<MirvoCalendarView *>(object);
    return calendar ? new MirvoCalendarWidgetAccessible(calendar) : nullptr;
}
