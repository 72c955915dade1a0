#pragma once

#include "model/tables/formulas/FormulaValue.h"

#include <QtCore/QString>
#include <vector>

// One token of a table formula (a number, a name, a text literal or an operator), and the
// tokenizer that cuts a formula's source into them.
struct FormulaToken
{
    enum class Kind {
        number,
        identifier,
        stringLit,
        lparen,
        rparen,
        comma,
        colon,
        plus,
        minus,
        star,
        slash,
        amp,
        eq,
        neq,
        lt,
        gt,
        le,
        ge,
    };

    Kind kind;
    double number = 0;
    QString text; // an identifier's name or a text literal's content

    bool operator==(const FormulaToken &) const = default;
};

// Cuts a formula source (the text after "=") into tokens, walking it by user-perceived
// characters. Every failure is `syntax`.
std::expected<std::vector<FormulaToken>, FormulaErrorKind> tokenizeFormula(const QString &source);
