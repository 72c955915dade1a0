#pragma once

#include <QtCore/QString>
#include <optional>

// The platform's string equality: equal code units, or equal canonical decompositions
// ("é" precomposed equals "e" followed by a combining acute accent).
bool textEquals(QStringView a, QStringView b);
bool textEquals(const QString &a, const QString &b);
bool textEquals(const std::optional<QString> &a, const std::optional<QString> &b);
// A hash consistent with textEquals.
size_t textHash(QStringView text, size_t seed = 0);

// Whether a stored run still fits the text: a non-empty range inside it whose text, when the
// run remembers one, is still the same.
bool runFitsText(QStringView body, qint64 location, qint64 length,
                 const std::optional<QString> &text);
