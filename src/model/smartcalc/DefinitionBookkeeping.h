#pragma once

#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QSet>
#include <optional>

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
};

LocaleEvaluationContext makeLocaleEvaluationContext(const QList<QLocale> &extraLocales);
Environment environmentDefinitions(const std::optional<QLocale> &locale,
                                   const QString &defaultIdentifier,
                                   const QHash<QString, EnvironmentContext> &environments);
// Without the excluded names and without start lines holding a duration.
Definitions filterDefinitions(const Definitions &definitions, const QSet<QString> &excluded);
void sortDefinitions(Definitions &definitions, const Definitions &reference);
QHash<QString, DefinitionEntry> definitionsByName(
    const QList<std::pair<QString, DefinitionEntry>> &pairs);

} // namespace SmartCalc
