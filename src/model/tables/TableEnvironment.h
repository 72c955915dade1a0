#pragma once

#include "model/tables/NumericText.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>

class Clock;
class TableNumberFormats;
class FormulaDateFormats;

// The locale, time zone and clock every table reads numbers, dates and TODAY by. One is made
// from the system on first use; tests pin their own. Its formatters are made on first use and
// then only read. Main thread only.
class TableEnvironment
{
public:
    // An ICU locale id ("de_DE") and an IANA time zone id ("Europe/Berlin").
    TableEnvironment(QByteArray icuLocale, QByteArray timeZone, const Clock &clock);
    ~TableEnvironment();
    TableEnvironment(const TableEnvironment &) = delete;
    TableEnvironment &operator=(const TableEnvironment &) = delete;

    static const TableEnvironment &current();
    // Replaces the current environment; the previous one stays alive as long as `previous`
    // holds it.
    static std::shared_ptr<const TableEnvironment>
    setCurrent(std::shared_ptr<const TableEnvironment> environment);

    const QByteArray &icuLocale() const { return m_icuLocale; }
    const QByteArray &timeZone() const { return m_timeZone; }
    const Clock &clock() const { return m_clock; }
    const NumberSeparators &separators() const { return m_separators; }

    const TableNumberFormats &numberFormats() const;
    const FormulaDateFormats &dateFormats() const;

private:
    QByteArray m_icuLocale;
    QByteArray m_timeZone;
    const Clock &m_clock;
    NumberSeparators m_separators;
    mutable std::unique_ptr<TableNumberFormats> m_numberFormats;
    mutable std::unique_ptr<FormulaDateFormats> m_dateFormats;
};
