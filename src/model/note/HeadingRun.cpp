#include "model/note/HeadingRun.h"

#include "model/values/TextEquality.h"

MIRVO_DEFINE_RETAINED_RECORD(HeadingRun,
                             retainedMember("location", &HeadingRun::location, qint64(0)),
                             retainedMember("length", &HeadingRun::length, qint64(0)),
                             retainedMember("level", &HeadingRun::level, qint64(1)),
                             retainedOptional("text", &HeadingRun::text))

std::optional<HeadingRun> HeadingRun::fromLevelRun(const QString &body, qint64 location,
                                                   qint64 length, const AttributeValue &level)
{
    const auto *value = std::get_if<qint64>(&level);
    if (length <= 0 || !value || *value < 1 || *value > 3)
        return std::nullopt;
    return HeadingRun{location, length, *value, body.mid(location, length), {}};
}

bool HeadingRun::appliesTo(const QString &body) const
{
    return level >= 1 && level <= 3 && runFitsText(body, location, length, text);
}
