/*
 * Passes Qt locales to ICU by name and turns its currency answers into Qt strings. A failing
 * lookup of a locale's currency gives an empty optional, and a failure while the code set is read
 * leaves that set empty or cut short.
 */
#include "model/smartcalc/LocaleCurrency.h"

#include <QtCore/QLocale>
#include <mutex>
#include <unicode/ucurr.h>
#include <unicode/uenum.h>

namespace SmartCalc {

// Each thread keeps its last conversion, so repeated calls for one locale build the ICU object
// once; the caller gets a copy.
icu::Locale icuLocale(const QLocale &locale)
{
    thread_local std::optional<QLocale> lastLocale;
    thread_local icu::Locale lastIcuLocale;
    if (!lastLocale || *lastLocale != locale) {
        lastIcuLocale = icu::Locale(locale.name().toUtf8().constData());
        lastLocale = locale;
    }
    return lastIcuLocale;
}

const QSet<QString> &isoCurrencyCodes()
{
    static QSet<QString> codes;
    static std::once_flag once;
    std::call_once(once, [] {
        UErrorCode status = U_ZERO_ERROR;
        UEnumeration *all = ucurr_openISOCurrencies(UCURR_COMMON | UCURR_NON_DEPRECATED, &status);
        if (U_FAILURE(status))
            return;
        int32_t length = 0;
        // uenum_next returns null at the end. Its text is only lent until the next call, so each
        // code is copied, lower-cased to suit isIsoCurrencyCode.
        while (const char *code = uenum_next(all, &length, &status)) {
            if (U_FAILURE(status))
                break;
            codes.insert(QString::fromLatin1(code, length).toLower());
        }
        uenum_close(all);
    });
    return codes;
}

bool isIsoCurrencyCode(const QString &lowered)
{
    return lowered.size() == 3 && isoCurrencyCodes().contains(lowered);
}

std::optional<QString> localeCurrencyCode(const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    // Room for three letters and the closing null, as in "EUR".
    UChar code[4] = {};
    const int32_t length = ucurr_forLocale(locale.name().toUtf8().constData(), code, 4, &status);
    if (U_FAILURE(status) || length != 3)
        return std::nullopt;
    return QString(reinterpret_cast<const QChar *>(code), 3);
}

std::optional<QString> localeCurrencySymbol(const QLocale &locale)
{
    const std::optional<QString> code = localeCurrencyCode(locale);
    if (!code)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    const UChar *name = ucurr_getName(reinterpret_cast<const UChar *>(code->utf16()),
                                      locale.name().toUtf8().constData(), UCURR_SYMBOL_NAME,
                                      &isChoiceFormat, &length, &status);
    if (U_FAILURE(status) || !name || length <= 0)
        return std::nullopt;
    // The name belongs to ICU, so its characters are copied.
    return QString(reinterpret_cast<const QChar *>(name), length);
}

} // namespace SmartCalc
