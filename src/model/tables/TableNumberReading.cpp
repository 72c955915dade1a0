/*
 * Reads numbers by whatever separators are current at each call, caching nothing.
 */
#include "model/tables/TableNumberReading.h"

#include "model/tables/NumericText.h"
#include "model/tables/TableEnvironment.h"

std::optional<double> readTableNumber(QStringView text)
{
    return tableNumberValue(text, TableEnvironment::current().separators());
}
