#pragma once

#include <QtCore/QString>
#include <optional>
#include <utility>

// A stored total («a + b», «time(a + b)») made again from the labels its line covers now: the
// expression to store with the result and the one to evaluate. A label whose line has no value
// yet stays listed but is not added up.
namespace SmartCalc {

std::optional<std::pair<QString, QString>> rebuildTotalExpression(const QString &text,
                                                                  qsizetype location,
                                                                  const QString &storedExpression);

} // namespace SmartCalc
