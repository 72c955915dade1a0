#include "model/note/HeadingRun.h"

#include "model/richtext/AttributedText.h"
#include "model/values/text/TextEquality.h"
#include "model/values/text/TextRange.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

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
    QList<std::pair<TextRange, int>> headings;
    if (runs) {
        for (const HeadingRun &run : *runs) {
            if (run.appliesTo(text.text()))
                headings.append({TextRange{run.location, run.length}, int(run.level)});
        }
    } else {
        for (const AttributeRun &run : text.runs()) {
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
    return std::clamp(std::round(product), minimumPointSize, maximumPointSize);
}

std::optional<int> HeadingRun::levelFromAttribute(const std::optional<AttributeValue> &value)
{
    const qint64 *level = value ? std::get_if<qint64>(&*value) : nullptr;
    if (!level || *level < 1 || *level > 3)
        return std::nullopt;
    return int(*level);
}

std::optional<int> HeadingRun::levelFromFont(bool bold, double size, double base)
{
    if (!(base > 0) || !bold)
        return std::nullopt;
    for (int level = 1; level <= 3; ++level) {
        if (std::abs(pointSize(level, base) - size) <= 0.5)
            return level;
    }
    return std::nullopt;
}

JsonResult<HeadingRun> Json<HeadingRun>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    auto location = reader->required<qint64>("location");
    if (!location)
        return std::unexpected(location.error());
    auto length = reader->required<qint64>("length");
    if (!length)
        return std::unexpected(length.error());
    auto level = reader->required<qint64>("level");
    if (!level)
        return std::unexpected(level.error());
    auto text = reader->optional<QString>("text");
    if (!text)
        return std::unexpected(text.error());
    return HeadingRun{*location, *length, *level, *text,
                      reader->membersExcept({"location"_L1, "length"_L1, "level"_L1, "text"_L1})};
}

QJsonValue Json<HeadingRun>::write(const HeadingRun &value)
{
    JsonObjectWriter writer;
    writer.write("location", value.location);
    writer.write("length", value.length);
    writer.write("level", value.level);
    writer.writeOptional("text", value.text);
    writer.mergeMissing(value.unknownMembers);
    return writer.take();
}
