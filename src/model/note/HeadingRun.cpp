#include "model/note/HeadingRun.h"

#include "model/richtext/AttributedText.h"
#include "model/values/text/TextEquality.h"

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
