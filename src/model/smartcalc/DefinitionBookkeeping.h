#pragma once

#include "model/smartcalc/Environment.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QSet>
#include <optional>
#include <variant>

// The definitions a pass has met so far, one environment per locale it evaluates in, and the
// helpers that pick, order and index a note's definitions before they are listed or summed.
namespace SmartCalc {

struct EnvironmentContext
{
    Environment definitions;

    bool operator==(const EnvironmentContext &) const = default;
};

struct LocaleEvaluationContext
{
    QList<QLocale> locales; // the current locale first, each identifier once
    QString defaultLocaleIdentifier;
    QHash<QString, EnvironmentContext> environments;

    bool operator==(const LocaleEvaluationContext &) const = default;

    // As the state of an incremental pass: the environments, each its locale's scope, and
    // nothing beside them.
    void traceInto(NameTrace *trace);
    Environment &environmentIn(const QString &scope) { return environments[scope].definitions; }
    std::monostate carry() const { return {}; }
    void setCarry(std::monostate) {}
};

LocaleEvaluationContext makeLocaleEvaluationContext(const QList<QLocale> &extraLocales);
const Environment &environmentDefinitions(const std::optional<QLocale> &locale,
                                   const QString &defaultIdentifier,
                                   const QHash<QString, EnvironmentContext> &environments);
// Without the excluded names and without start lines holding a duration.
Definitions filterDefinitions(const Definitions &definitions, const QSet<QString> &excluded);
void sortDefinitions(Definitions &definitions, const Definitions &reference);
QHash<QString, DefinitionEntry> definitionsByName(
    const QList<std::pair<QString, DefinitionEntry>> &pairs);

} // namespace SmartCalc
