#pragma once

// The record types and fixed record names of the sync zone.
namespace SyncRecordTypes {

inline constexpr auto note = "NoteRecord";
inline constexpr auto folder = "NoteFolder";
inline constexpr auto fileAttachment = "FileAttachment";
inline constexpr auto preferences = "AppPreferences";
inline constexpr auto preferencesRecordName = "shared-preferences";

} // namespace SyncRecordTypes
