#pragma once

#include <QtCore/QString>
#include <optional>

// Whether this build may update itself: an https feed without credentials in it and a 32-byte
// public signing key in Base64. Both are build settings (MIRVO_UPDATE_FEED_URL and
// MIRVO_UPDATE_PUBLIC_KEY), empty unless a release sets them.
namespace UpdateConfiguration {

enum class Result { FeedMissing, FeedInvalid, FeedNotSecure, KeyMissing, KeyInvalid, Configured };

inline constexpr qsizetype publicKeyBytes = 32;

// Tested in the order of the results; white space around either value is ignored.
Result validate(const std::optional<QString> &feed, const std::optional<QString> &publicKey);

// The values this build was made with; absent when empty.
std::optional<QString> builtFeed();
std::optional<QString> builtPublicKey();

} // namespace UpdateConfiguration
