/*
 * Collects headings from rich text as runs and puts them back when a text is loaded. Stored runs
 * are checked against the body first; notes without runs have their levels guessed from bold fonts
 * instead. Both ways end in the same edit, which sets level, scale and size together. The point
 * size computed for a level serves both to set fonts and to recognise them, so changing the scales
 * also changes which old headings are found.
 */
#include "model/note/HeadingRun.h"

#include "model/richtext/AttributedText.h"
#include "model/values/JsonFields.h"
#include "model/values/text/TextEquality.h"
#include "model/values/text/TextRange.h"

#include <algorithm>
#include <cmath>

constexpr auto headingRunFields =
    std::tuple{JsonFields::required("location", &HeadingRun::location),
               JsonFields::required("length", &HeadingRun::length),
               JsonFields::required("level", &HeadingRun::level),
               JsonFields::optional("text", &HeadingRun::text)};

QList<HeadingRun> HeadingRun::collect(const AttributedText &text)
{
    QList<HeadingRun> runs;
    for (const ValueRun &run : text.valueRuns(TextAttribute::HeadingLevel)) {
        if (const std::optional<int> level = levelFromAttribute(run.value); level && run.length > 0)
            runs.append(HeadingRun{run.location, run.length, *level,
                                   text.text().mid(run.location, run.length)});
    }
    return runs;
}

void HeadingRun::applyAll(AttributedText &text, const std::optional<QList<HeadingRun>> &runs,
                          double base)
{
    // Headings are gathered first and applied afterwards, so the edits cannot alter the runs still
    // being walked.
    QList<std::pair<TextRange, int>> headings;
    // A present but empty list means the note has no headings; the fonts are consulted only when
    // there is no list at all.
    if (runs) {
        for (const HeadingRun &run : *runs) {
            if (run.appliesTo(text.text()))
                headings.append({TextRange{run.location, run.length}, int(run.level)});
        }
    } else {
        for (const AttributeRun &run : text.runs()) {
            // A missing weight counts as 400, not bold, and a missing size as 0, which matches no
            // level.
            const bool bold = run.attributes.get<qint64>(TextAttribute::FontWeight).value_or(400) >= 600;
            const double size = run.attributes.get<double>(TextAttribute::FontSize).value_or(0);
            if (const auto level = levelFromFont(bold, size, base))
                headings.append({TextRange{run.location, run.length}, *level});
        }
    }
    for (const auto &[range, level] : headings)
        text.editAttributes(range.location, range.length, [level, base](TextAttributes &attributes) {
            attributes.set(TextAttribute::HeadingLevel, qint64(level));
            attributes.set(TextAttribute::FontScale, fontScale(level));
            attributes.set(TextAttribute::FontSize, pointSize(level, base));
        });
}

bool HeadingRun::appliesTo(QStringView body) const
{
    // The level is checked as 64 bits before `applyAll` narrows it to int. A level of 4 drops the
    // run instead of being clamped.
    return level >= 1 && level <= 3 && runFitsText(body, location, length, text);
}

double HeadingRun::fontScale(int level)
{
    static constexpr double scales[] = {1.6, 1.35, 1.15};
    return scales[std::clamp(level, 1, 3) - 1];
}

double HeadingRun::pointSize(int level, double base)
{
    const double product = base * fontScale(level);
    if (!std::isfinite(product))
        return base;
    // Base 14 gives 22.4, 18.9 and 16.1, rounded to 22, 19 and 16. Base 40 gives 64, 54 and 46, so
    // the first two both become 50.
    return std::clamp(std::round(product), minimumPointSize, maximumPointSize);
}

std::optional<int> HeadingRun::levelFromAttribute(const std::optional<AttributeValue> &value)
{
    // Only an integer value counts; a level held as another type gives nothing.
    const qint64 *level = value ? std::get_if<qint64>(&*value) : nullptr;
    if (!level || *level < 1 || *level > 3)
        return std::nullopt;
    return int(*level);
}

std::optional<int> HeadingRun::levelFromFont(bool bold, double size, double base)
{
    // Written as a negation so that a NaN base is refused too.
    if (!(base > 0) || !bold)
        return std::nullopt;
    // Where clamping or rounding makes two levels the same size, the larger heading wins: at base
    // 40, bold 50 points reads as level 1.
    for (int level = 1; level <= 3; ++level) {
        if (std::abs(pointSize(level, base) - size) <= 0.5)
            return level;
    }
    return std::nullopt;
}

JsonResult<HeadingRun> Json<HeadingRun>::read(const QJsonValue &value)
{
    return JsonFields::read<HeadingRun>(value, headingRunFields, &HeadingRun::unknownMembers);
}

QJsonValue Json<HeadingRun>::write(const HeadingRun &value)
{
    return JsonFields::write(value, headingRunFields, &HeadingRun::unknownMembers);
}
