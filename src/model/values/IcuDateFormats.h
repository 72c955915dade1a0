#pragma once

#include <QtCore/QString>
#include <memory>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

// The small steps every ICU date text takes: a formatter from a skeleton such as "jmm" in the
// locale's own pattern, and ICU's text as a QString.
namespace IcuDateFormats {

QString fromIcuText(const icu::UnicodeString &text);
// None when ICU has no pattern or formatter for the skeleton.
std::unique_ptr<icu::SimpleDateFormat> patternFormat(icu::DateTimePatternGenerator *generator,
                                                     const icu::Locale &locale,
                                                     const icu::TimeZone &zone,
                                                     const char16_t *skeleton);

} // namespace IcuDateFormats
