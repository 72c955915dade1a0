#pragma once

#include "sync/CloudRecord.h"

#include <optional>

struct AppPreferences;

// The shared preferences as the one "AppPreferences" record "shared-preferences": the 20
// synced fields for new notes and deleting, and their date. The reader's fallbacks are its own
// constants, not a fresh value's defaults; a record without its date is no preferences record.
namespace PreferencesCloudRecord {

CloudRecord make(const AppPreferences &preferences);
// A fresh value with the record's synced fields and date; nothing for another type or name,
// or without the date.
std::optional<AppPreferences> read(const CloudRecord &record);

} // namespace PreferencesCloudRecord
