#include "model/tables/TableEnvironment.h"

#include "model/tables/FormulaDateFormats.h"
#include "model/tables/TableNumberFormats.h"
#include "platform/time/Clock.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <unicode/unum.h>

namespace {

QString numberSymbol(const UNumberFormat *format, UNumberFormatSymbol symbol)
{
    UChar buffer[16];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_getSymbol(format, symbol, buffer, 16, &status);
    if (U_FAILURE(status) || length > 16)
        return {};
    return QString(reinterpret_cast<const QChar *>(buffer), length);
}

NumberSeparators separatorsOf(const QByteArray &icuLocale)
{
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat *format =
        unum_open(UNUM_DECIMAL, nullptr, 0, icuLocale.constData(), nullptr, &status);
    if (U_FAILURE(status))
        return {QStringLiteral("."), QStringLiteral(",")};
    NumberSeparators separators{numberSymbol(format, UNUM_DECIMAL_SEPARATOR_SYMBOL),
                                numberSymbol(format, UNUM_GROUPING_SEPARATOR_SYMBOL)};
    unum_close(format);
    if (separators.decimal.isEmpty())
        separators.decimal = QStringLiteral(".");
    return separators;
}

std::shared_ptr<const TableEnvironment> &currentSlot()
{
    static std::shared_ptr<const TableEnvironment> environment;
    return environment;
}

} // namespace

TableEnvironment::TableEnvironment(QByteArray icuLocale, QByteArray timeZone, const Clock &clock)
    : m_icuLocale(std::move(icuLocale)), m_timeZone(std::move(timeZone)), m_clock(clock),
      m_separators(separatorsOf(m_icuLocale))
{}

TableEnvironment::~TableEnvironment() = default;

const TableEnvironment &TableEnvironment::current()
{
    auto &slot = currentSlot();
    if (!slot)
        slot = std::make_shared<TableEnvironment>(QLocale::system().name().toUtf8(),
                                                  QTimeZone::systemTimeZoneId(), Clock::system());
    return *slot;
}

std::shared_ptr<const TableEnvironment>
TableEnvironment::setCurrent(std::shared_ptr<const TableEnvironment> environment)
{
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
