/*
 * Carries the shared preferences into a sync record and back. Three tables pair a field key with a
 * member of AppPreferences, and both make and read walk them, so the two directions can't drift
 * apart for those fields. The colour, font style, font choice, list style and date need a
 * conversion or a check of their own and are handled by hand on both sides. Reading is lenient
 * field by field: a missing or unusable value gives way to a fallback, while a wrong type, wrong
 * name or missing date rejects the whole record.
 */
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
    // The floating-point form is tried first and a stored integer is widened, so a width written
    // as the integer 305 reads as 305.0.
    if (const auto value = record.number(key))
        return value;
    if (const auto value = record.integer(key))
        return double(*value);
    return std::nullopt;
}

bool flagOr(const CloudRecord &record, const QString &key, bool fallback)
{
    // As an integer, any value but 0 counts as true, 2 and -1 included.
    if (const auto value = record.integer(key))
        return *value != 0;
    // A floating-point flag must be finite, whole and below about the limit of a 64-bit integer.
    // So 1.0 is true and 0.0 is false, but 0.5 or NaN is no flag at all and gives the fallback,
    // which may be true.
    if (const auto value = record.number(key); value && std::isfinite(*value) &&
                                               *value == std::trunc(*value) &&
                                               std::abs(*value) < 9.2e18)
        return *value != 0;
    return fallback;
}

// A missing text is looked up as an empty one, so it ends at the fallback just as an unknown raw
// value does, unless the enum has an empty raw value.
template<class E> E enumOr(const CloudRecord &record, const QString &key, E fallback)
{
    return Enums::fromRaw<E>(record.string(key).value_or(QString())).value_or(fallback);
}

// The members stored as they are, each with what a record without it gives.
struct NumberField
{
    const char *key;
    // A pointer to member, applied with .* to whichever AppPreferences is being written or filled.
    double AppPreferences::*member;
    double fallback;
};
struct FlagField
{
    const char *key;
    bool AppPreferences::*member;
    bool fallback;
};
// Has no fallback: a missing text is itself a value and reads as an empty optional.
struct TextField
{
    const char *key;
    std::optional<QString> AppPreferences::*member;
};

// A row added here is both written and read. The keys are the record's field names, so changing
// one makes the value in existing records unreadable and brings in the fallback.
constexpr NumberField numberFields[] = {
    {"defaultOpacity", &AppPreferences::defaultOpacity, 0.9},
    {"defaultTextOpacity", &AppPreferences::defaultTextOpacity, 0.9},
    {"defaultWidth", &AppPreferences::defaultWidth, 305},
    {"defaultHeight", &AppPreferences::defaultHeight, 455},
    {"defaultFontSize", &AppPreferences::defaultFontSize, 20},
};

// Linked text opacity and archiving on delete fall back to true, so for these two a missing field
// is not the same as a stored 0.
constexpr FlagField flagFields[] = {
    {"hasCustomDefaultOpacity", &AppPreferences::hasCustomDefaultOpacity, false},
    {"hasCustomDefaultTextOpacity", &AppPreferences::hasCustomDefaultTextOpacity, false},
    {"isDefaultTextOpacityLinked", &AppPreferences::isDefaultTextOpacityLinked, true},
    {"defaultHideHeader", &AppPreferences::defaultHideHeader, false},
    {"defaultBold", &AppPreferences::defaultBold, false},
    {"defaultItalic", &AppPreferences::defaultItalic, false},
    {"defaultUnderline", &AppPreferences::defaultUnderline, false},
    {"autoArchiveOnDelete", &AppPreferences::autoArchiveOnDelete, true},
};

constexpr TextField textFields[] = {
    {"customDefaultColorHex", &AppPreferences::customDefaultColorHex},
    {"lastCustomDefaultColorHex", &AppPreferences::lastCustomDefaultColorHex},
    {"customDefaultTextColorHex", &AppPreferences::customDefaultTextColorHex},
};

} // namespace

namespace PreferencesCloudRecord {

CloudRecord make(const AppPreferences &preferences)
{
    CloudRecord record;
    record.recordType = QString::fromLatin1(SyncRecordTypes::preferences);
    record.recordName = QString::fromLatin1(SyncRecordTypes::preferencesRecordName);
    record.set(QStringLiteral("defaultColor"), StickyPalette::id(preferences.defaultColor));
    for (const NumberField &field : numberFields)
        record.set(QString::fromLatin1(field.key), preferences.*field.member);
    for (const FlagField &field : flagFields)
        record.setFlag(QString::fromLatin1(field.key), preferences.*field.member);
    // The optional is handed over whole, so a colour that isn't set is passed on as absent rather
    // than as some default.
    for (const TextField &field : textFields)
        record.setOptional(QString::fromLatin1(field.key), preferences.*field.member);
    record.set(QStringLiteral("defaultFontStyle"), Enums::rawValue(preferences.defaultFontStyle));
    record.set(QStringLiteral("defaultFontChoice"),
               CloudFieldValues::fontChoiceBytes(preferences.defaultFontChoice));
    record.set(QStringLiteral("defaultListStyle"), Enums::rawValue(preferences.defaultListStyle));
    record.set(QStringLiteral("preferencesModifiedAt"), preferences.preferencesModifiedAt);
    return record;
}

std::optional<AppPreferences> read(const CloudRecord &record)
{
    // Checked before anything else is read, so a foreign or undated record never yields
    // preferences made up of fallbacks alone.
    const std::optional<Date> modifiedAt = record.date(QStringLiteral("preferencesModifiedAt"));
    if (record.recordType != QLatin1StringView(SyncRecordTypes::preferences) ||
        record.recordName != QLatin1StringView(SyncRecordTypes::preferencesRecordName) ||
        !modifiedAt)
        return std::nullopt;
    // Members that no step below assigns keep the values of a fresh AppPreferences; they are not
    // the user's current ones.
    AppPreferences preferences;
    preferences.defaultColor =
        StickyPalette::fromId(record.string(QStringLiteral("defaultColor")).value_or(QString()))
            .value_or(StickyColor::Yellow);
    for (const NumberField &field : numberFields)
        preferences.*field.member =
            anyNumber(record, QString::fromLatin1(field.key)).value_or(field.fallback);
    for (const FlagField &field : flagFields)
        preferences.*field.member = flagOr(record, QString::fromLatin1(field.key), field.fallback);
    for (const TextField &field : textFields)
        preferences.*field.member = record.string(QString::fromLatin1(field.key));
    // Must be read before the font choice, whose fallback is built from it.
    preferences.defaultFontStyle =
        enumOr(record, QStringLiteral("defaultFontStyle"), NoteFontStyle::System);
    // A record with a style but no readable choice gets the preset choice for that style; with
    // neither, it gets the one for System.
    preferences.defaultFontChoice =
        CloudFieldValues::fontChoice(record, QStringLiteral("defaultFontChoice"))
            .value_or(NoteFontChoice::forPreset(preferences.defaultFontStyle));
    preferences.defaultListStyle =
        enumOr(record, QStringLiteral("defaultListStyle"), DefaultListStyle::None);
    // The record's own date, not the time of reading, so writing the result out again does not
    // make it look newer.
    preferences.preferencesModifiedAt = *modifiedAt;
    return preferences;
}

} // namespace PreferencesCloudRecord
