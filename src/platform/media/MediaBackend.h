#pragma once

// The media backend Qt loads when the application object is made.
namespace MediaBackend {

// FFmpeg unless the user chose one: the GStreamer default crashed making a player with a video
// sink. Before the application object, which picks the backend.
void chooseUnlessSet();

} // namespace MediaBackend
