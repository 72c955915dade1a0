#pragma once

#include "model/smartcalc/Environment.h"
#include "model/smartcalc/Evaluation.h"
#include "model/smartcalc/Tokenizer.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

// Pins the current locale for one test and puts the previous one back.
class PinnedLocale
{
public:
    explicit PinnedLocale(const char *name) : m_previous(QLocale()) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~PinnedLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

// The value of a text tokenised and evaluated in the current locale; none when either refuses.
inline std::optional<SmartCalc::Value> evaluated(const QString &text,
                                                 const SmartCalc::Environment &environment = {})
{
    const auto tokens = SmartCalc::tokenize(text, std::nullopt, environment);
    if (!tokens)
        return std::nullopt;
    const auto evaluation = SmartCalc::evaluateTokens(*tokens, environment);
    if (!evaluation)
        return std::nullopt;
    return evaluation->value;
}

inline bool softError(const QString &text, const SmartCalc::Environment &environment = {})
{
    const auto tokens = SmartCalc::tokenize(text, std::nullopt, environment);
    return tokens && SmartCalc::isSoftMathError(*tokens, environment);
}
