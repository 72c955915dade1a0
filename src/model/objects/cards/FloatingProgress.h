#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

#include <QtCore/QUuid>

// How a progress card's amounts read.
enum class ProgressValueStyle { number, currency };

template<> struct EnumTable<ProgressValueStyle>
{
    static constexpr const char *context = "ProgressValueStyle";
    static constexpr EnumCase<ProgressValueStyle> cases[] = {
        {ProgressValueStyle::number, "number"},
        {ProgressValueStyle::currency, "currency"},
    };
};

// A progress card: an amount counted towards a goal, shown as a bar. Its body is `width`
// wide and always 122 pt high. Every value is held to its limits when read; members the
// program does not know are kept as read.
struct FloatingProgress : FloatingObjectBase
{
    static constexpr double amountLimit = 999'999'999;
    static constexpr double minimumWidth = 176;
    static constexpr double maximumWidth = 1200;
    static constexpr double defaultWidth = 280;
    static constexpr double bodyHeight = 122;
    static constexpr qsizetype maximumUnitLength = 12;

    std::optional<QString> title;
    double current = 0;
    double target = 100;
    ProgressValueStyle style = ProgressValueStyle::number;
    std::optional<QString> unit;
    double step = 1;
    double startingValue = 0;
    bool allowsNegative = false;
    bool showsCompletionBadge = true;
    bool celebratesCompletion = true;
    bool hapticsEnabled = true;
    Date addedAt;
    double width = defaultWidth;
    // The body's top-left corner in the text view.
    double x = 40;
    double y = 60;
    RetainedJson retained;

    bool operator==(const FloatingProgress &other) const;

    // An amount: 0 when not finite, else within 0 (−999,999,999 with negatives) ...
    // 999,999,999.
    static double sanitizedAmount(double value, bool allowsNegative);
    // A goal or step: above 0 and at most 999,999,999; anything else is 1.
    static double sanitizedPositive(double value);
    // The width the card is drawn at: 280 when not finite, else within 176 ... 1200.
    static double heldWidth(double width);
    // A unit as read: trimmed, its first 12 characters; none when empty.
    static std::optional<QString> readUnit(const QString &unit);
    // A unit as the prompts store it: read as above, then a plain lower-case word of three
    // characters or more starts with a capital ("pages" → "Pages"); abbreviations ("kcal",
    // "mph"), words with a capital and words not starting with a letter stay as typed.
    static std::optional<QString> normalizedUnit(const std::optional<QString> &unit);

    // current / target, never below 0 and not capped at 1; 0 without a positive goal.
    double fraction() const;
    // Both amounts are whole numbers.
    bool usesWholeNumbers() const;

    // The amounts' lower bound depends on allowsNegative, wherever it stands in the object.
    void settleAfterReading();
};

MIRVO_DECLARE_JSON(FloatingProgress)
