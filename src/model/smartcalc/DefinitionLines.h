#pragma once

#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QLocale>
#include <optional>

// Lines of the form «name = expression» (or «name: expression»): whether a line is one, the
// value it enters into the running environment, and whether a left side is itself a formula.
namespace SmartCalc {

struct LineOutcome
{
    Value value;
    bool isFormula = false; // used a name or an operator, and carries no result arrow
    QString rhs;
    bool usedReference = false;
};

// The shape of a definition line before its right side is evaluated.
struct DefinitionShape
{
    QString name;
    QString rhs; // cut before a result arrow
    bool isColon = false;
    bool hasArrow = false;
    QString stripped;
    qsizetype separator = 0; // in stripped
};

// Writes the definition, or the NaN placeholder of a formula without a value, into environment.
std::optional<LineOutcome> definitionLine(const QString &line, Environment &environment,
                                          const std::optional<QLocale> &locale = std::nullopt);
// The same outcome, entering nothing.
std::optional<LineOutcome> definitionOutcome(const QString &line, const Environment &environment,
                                             const std::optional<QLocale> &locale = std::nullopt);
bool nameIsFormula(const QString &name, const Environment &environment,
                   const std::optional<QLocale> &locale = std::nullopt);
// The name, separator and colon rules of a definition line, with no length limit or filter.
std::optional<DefinitionShape> definitionShape(const QString &line, const Environment &environment,
                                               const std::optional<QLocale> &locale);

} // namespace SmartCalc
