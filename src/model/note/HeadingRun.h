#pragma once

#include "model/richtext/TextAttribute.h"
#include "model/values/Json.h"

class AttributedText;

// A heading of the note text: a range carrying "mirvoHeadingLevel" (1, the largest, to 3)
// with the level's "mirvoFontScale". The note keeps its headings apart from its rich text.
struct HeadingRun
{
    qint64 location = 0;
    qint64 length = 0;
    qint64 level = 1;
    std::optional<QString> text; // the run's text when it was collected
    // Members written by a newer version, kept and written back.
    QJsonObject unknownMembers;

    bool operator==(const HeadingRun &) const = default;

    static constexpr double minimumPointSize = 8;
    static constexpr double maximumPointSize = 50;

    // A level from 1 to 3 over a range inside the body that, when the run remembers its
    // text, still holds it. Values from outside are checked in 64 bits.
    bool appliesTo(QStringView body) const;

    // Every heading of the text, with its text, in text order.
    static QList<HeadingRun> collect(const AttributedText &text);
    // Puts the stored headings on a text read from its stored form (level, scale and size);
    // without runs (notes from before them) the levels are read off the fonts.
    static void applyAll(AttributedText &text, const std::optional<QList<HeadingRun>> &runs,
                         double base);

    // The font scale of a level (1.6, 1.35, 1.15); the level must be 1 to 3.
    static double fontScale(int level);
    // scale × base rounded, clamped to 8...50; the base when the product is not finite.
    static double pointSize(int level, double base);
    // A number from 1 to 3; nothing for another value or none.
    static std::optional<int> levelFromAttribute(const std::optional<AttributeValue> &value);
    // For notes stored before heading runs: the first level whose point size lies within half
    // a point of a bold font's size.
    static std::optional<int> levelFromFont(bool bold, double pointSize, double base);
};

// "location", "length" and "level" are required; "text" is optional.
MIRVO_DECLARE_JSON(HeadingRun)
