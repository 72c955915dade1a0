#pragma once

// What a media player reports, shared by MediaPlayer and the media module's engine.
namespace MediaPlayback {

enum class State { stopped, playing, paused };
enum class Status { noMedia, loading, ready, buffering, stalled, ended, invalid };

} // namespace MediaPlayback
