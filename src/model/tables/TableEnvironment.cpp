/*
 * Holds one shared environment in a slot that current() fills from the system when empty and
 * setCurrent() swaps. Locale, zone and separators are fixed at construction. Both formatter sets
 * are built on demand inside const getters, without locking.
 */
#include "model/tables/TableEnvironment.h"

#include "model/tables/formulas/FormulaDateFormats.h"
#include "model/tables/TableNumberFormats.h"
#include "platform/time/Clock.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>

namespace {

std::shared_ptr<const TableEnvironment> &currentSlot()
{
    static std::shared_ptr<const TableEnvironment> environment;
    return environment;
}

} // namespace

// The separators are read from the m_icuLocale member, not the moved-from parameter, so that
// member must stay declared first.
TableEnvironment::TableEnvironment(QByteArray icuLocale, QByteArray timeZone, const Clock &clock)
    : m_icuLocale(std::move(icuLocale)), m_timeZone(std::move(timeZone)), m_clock(clock),
      m_separators(NumberSeparators::ofIcuLocale(m_icuLocale))
{}

TableEnvironment::~TableEnvironment() = default;

const TableEnvironment &TableEnvironment::current()
{
    auto &slot = currentSlot();
    if (!slot)
        slot = std::make_shared<TableEnvironment>(QLocale::system().name().toUtf8(),
                                                  QTimeZone::systemTimeZoneId(), Clock::system());
    // The reference lasts only while something owns this environment; a replacement may end it.
    return *slot;
}

std::shared_ptr<const TableEnvironment>
TableEnvironment::setCurrent(std::shared_ptr<const TableEnvironment> environment)
{
    // Null empties the slot, so the next current() builds from the system again.
    return std::exchange(currentSlot(), std::move(environment));
}

const TableNumberFormats &TableEnvironment::numberFormats() const
{
    if (!m_numberFormats)
        m_numberFormats = std::make_unique<TableNumberFormats>(m_icuLocale);
    return *m_numberFormats;
}

const FormulaDateFormats &TableEnvironment::dateFormats() const
{
    if (!m_dateFormats)
        m_dateFormats = std::make_unique<FormulaDateFormats>(m_icuLocale, m_timeZone);
    return *m_dateFormats;
}
