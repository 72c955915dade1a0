#pragma once

#include "objects/media/video/MediaEngine.h"

#include <memory>

class SoundEffectBackend;

// The media module (libmirvo_media): media playback and sound effects over Qt Multimedia, loaded
// on the first player or sound, so Qt Multimedia and the audio libraries it brings stay out of a
// program that plays nothing. Without the module, a player's file is invalid and sounds have no
// audio output (the beep still sounds).
namespace MediaModule {

// A player with no file yet, handing out pictures when `showsPicture`.
std::unique_ptr<MediaEngine> createEngine(bool showsPicture, MediaEngine::Events events);
// Loads the module with its first sound.
std::unique_ptr<SoundEffectBackend> createSoundEffectBackend();

} // namespace MediaModule
