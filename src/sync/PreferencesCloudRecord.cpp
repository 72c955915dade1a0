#include "sync/PreferencesCloudRecord.h"

#include "model/preferences/AppPreferences.h"
#include "model/values/StringEnum.h"
#include "sync/CloudFieldValues.h"
#include "sync/SyncRecordTypes.h"

#include <cmath>

namespace {

// The preferences reader takes a number for a number and an exact whole number for a flag,
// whichever of the two the writer used.
std::optional<double> anyNumber(const CloudRecord &record, const QString &key)
{
    if (const auto value = record.number(key))
        return value;
    if (const auto value = record.integer(key))
        return double(*value);
    return std::nullopt;
}

bool flagOr(const CloudRecord &record, const QString &key, bool fallback)
{
    if (const auto value = record.integer(key))
        return *value != 0;
    if (const auto value = record.number(key); value && std::isfinite(*value) &&
                                               *value == std::trunc(*value) &&
                                               std::abs(*value) < 9.2e18)
        return *value != 0;
    return fallback;
}

template<class E> E enumOr(const CloudRecord &record, const QString &key, E fallback)
{
    return Enums::fromRaw<E>(record.string(key).value_or(QString())).value_or(fallback);
}

} // namespace

namespace PreferencesCloudRecord {

CloudRecord make(const AppPreferences &preferences)
{
    CloudRecord record;
    record.recordType = QString::fromLatin1(SyncRecordTypes::preferences);
    record.recordName = QString::fromLatin1(SyncRecordTypes::preferencesRecordName);
    record.set(QStringLiteral("defaultColor"), StickyPalette::id(preferences.defaultColor));
    record.set(QStringLiteral("defaultOpacity"), preferences.defaultOpacity);
    record.set(QStringLiteral("defaultTextOpacity"), preferences.defaultTextOpacity);
    record.setFlag(QStringLiteral("hasCustomDefaultOpacity"), preferences.hasCustomDefaultOpacity);
    record.setFlag(QStringLiteral("hasCustomDefaultTextOpacity"),
                   preferences.hasCustomDefaultTextOpacity);
    record.setFlag(QStringLiteral("isDefaultTextOpacityLinked"),
                   preferences.isDefaultTextOpacityLinked);
    record.set(QStringLiteral("defaultWidth"), preferences.defaultWidth);
    record.set(QStringLiteral("defaultHeight"), preferences.defaultHeight);
    record.set(QStringLiteral("defaultFontSize"), preferences.defaultFontSize);
    record.set(QStringLiteral("defaultFontStyle"), Enums::rawValue(preferences.defaultFontStyle));
    record.set(QStringLiteral("defaultFontChoice"),
               CloudFieldValues::fontChoiceBytes(preferences.defaultFontChoice));
    record.setFlag(QStringLiteral("defaultHideHeader"), preferences.defaultHideHeader);
    record.set(QStringLiteral("defaultListStyle"), Enums::rawValue(preferences.defaultListStyle));
    record.setFlag(QStringLiteral("defaultBold"), preferences.defaultBold);
    record.setFlag(QStringLiteral("defaultItalic"), preferences.defaultItalic);
    record.setFlag(QStringLiteral("defaultUnderline"), preferences.defaultUnderline);
    record.setFlag(QStringLiteral("autoArchiveOnDelete"), preferences.autoArchiveOnDelete);
    record.setOptional(QStringLiteral("customDefaultColorHex"), preferences.customDefaultColorHex);
    record.setOptional(QStringLiteral("lastCustomDefaultColorHex"),
                       preferences.lastCustomDefaultColorHex);
    record.setOptional(QStringLiteral("customDefaultTextColorHex"),
                       preferences.customDefaultTextColorHex);
    record.set(QStringLiteral("preferencesModifiedAt"), preferences.preferencesModifiedAt);
    return record;
}

std::optional<AppPreferences> read(const CloudRecord &record)
{
    const std::optional<Date> modifiedAt = record.date(QStringLiteral("preferencesModifiedAt"));
    if (record.recordType != QLatin1StringView(SyncRecordTypes::preferences) ||
        record.recordName != QLatin1StringView(SyncRecordTypes::preferencesRecordName) ||
        !modifiedAt)
        return std::nullopt;
    AppPreferences preferences;
    preferences.defaultColor =
        StickyPalette::fromId(record.string(QStringLiteral("defaultColor")).value_or(QString()))
            .value_or(StickyColor::Yellow);
    preferences.defaultOpacity = anyNumber(record, QStringLiteral("defaultOpacity")).value_or(0.9);
    preferences.defaultTextOpacity =
        anyNumber(record, QStringLiteral("defaultTextOpacity")).value_or(0.9);
    preferences.hasCustomDefaultOpacity =
        flagOr(record, QStringLiteral("hasCustomDefaultOpacity"), false);
    preferences.hasCustomDefaultTextOpacity =
        flagOr(record, QStringLiteral("hasCustomDefaultTextOpacity"), false);
    preferences.isDefaultTextOpacityLinked =
        flagOr(record, QStringLiteral("isDefaultTextOpacityLinked"), true);
    preferences.defaultWidth = anyNumber(record, QStringLiteral("defaultWidth")).value_or(305);
    preferences.defaultHeight = anyNumber(record, QStringLiteral("defaultHeight")).value_or(455);
    preferences.defaultFontSize = anyNumber(record, QStringLiteral("defaultFontSize")).value_or(20);
    preferences.defaultFontStyle =
        enumOr(record, QStringLiteral("defaultFontStyle"), NoteFontStyle::System);
    preferences.defaultFontChoice =
        CloudFieldValues::fontChoice(record, QStringLiteral("defaultFontChoice"))
            .value_or(NoteFontChoice::forPreset(preferences.defaultFontStyle));
    preferences.defaultHideHeader = flagOr(record, QStringLiteral("defaultHideHeader"), false);
    preferences.defaultListStyle =
        enumOr(record, QStringLiteral("defaultListStyle"), DefaultListStyle::None);
    preferences.defaultBold = flagOr(record, QStringLiteral("defaultBold"), false);
    preferences.defaultItalic = flagOr(record, QStringLiteral("defaultItalic"), false);
    preferences.defaultUnderline = flagOr(record, QStringLiteral("defaultUnderline"), false);
    preferences.autoArchiveOnDelete = flagOr(record, QStringLiteral("autoArchiveOnDelete"), true);
    preferences.customDefaultColorHex = record.string(QStringLiteral("customDefaultColorHex"));
    preferences.lastCustomDefaultColorHex =
        record.string(QStringLiteral("lastCustomDefaultColorHex"));
    preferences.customDefaultTextColorHex =
        record.string(QStringLiteral("customDefaultTextColorHex"));
    preferences.preferencesModifiedAt = *modifiedAt;
    return preferences;
}

} // namespace PreferencesCloudRecord
