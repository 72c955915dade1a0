#pragma once

#include "model/richtext/AttributedText.h"

#include <random>

// Random attributed texts for property tests: astral characters, combining marks, line and
// paragraph separators, RTF's special characters, every attribute and every attachment kind.
class RichTextGenerator
{
public:
    explicit RichTextGenerator(unsigned seed) : m_random(seed) {}

    AttributedText text(int pieces);
    TextAttributes attributes();
    AttributeValue valueFor(const AttributeSpec &spec);
    TextAttachment attachment();

    // What reading the written form gives back: paragraph attributes from each paragraph's
    // first character, attributes that are never stored left out.
    static AttributedText storedForm(const AttributedText &text);

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool chance(int percent) { return pick(100) < percent; }
    double real(double limit);
    QString string();

    std::mt19937 m_random;
};

// Readable test output: each run's text and attributes, then the attachments.
void PrintTo(const AttributedText &text, std::ostream *out);
