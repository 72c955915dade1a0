#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>
#include <optional>

struct FloatingClicker;
struct FloatingCountdown;
struct FloatingFocusTimer;
struct FloatingProgress;
struct FloatingShape;
struct FloatingShortcut;
struct FloatingTable;

// The plain text a single copied object offers other programs.
namespace ObjectPlainText {

// A card's title trimmed, or the kind's translated fallback word when nothing is left.
QString cardLabel(const std::optional<QString> &title, const char *fallbackWord);

QString clicker(const FloatingClicker &clicker);       // "Laps: 12"
QString countdown(const FloatingCountdown &countdown); // "Exam: Jun 3, 9:00"
QString shortcut(const FloatingShortcut &shortcut);
QString progress(const FloatingProgress &progress);
QString focusTimer(const FloatingFocusTimer &timer);
// In a copy of several objects the clicker also shows its goal when it has one: "Laps: 7 / 10",
// a progress bar its amounts ("Pages: 3 / 10", fractions only where either is fractional), and
// a focus timer its clock at the moment ("Focus: 24:59").
QString clickerLine(const FloatingClicker &clicker);
QString progressLine(const FloatingProgress &progress);
QString focusTimerLine(const FloatingFocusTimer &timer, Date now);
// The trimmed label; none when blank.
std::optional<QString> shape(const FloatingShape &shape);
// Tab-separated rows, the header first when shown; fields holding a tab, a line feed or a
// double quote are quoted. Formulas go out as typed.
QString tableTabSeparated(const FloatingTable &table);

} // namespace ObjectPlainText
