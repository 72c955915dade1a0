#pragma once

#include <functional>

class FloatingObjectView;
class QImage;

// What a note's export asks of the videos among its views, as FloatingVideoView's members
// answer. Out of the class, so the export need not include it (the definitions are in
// FloatingVideoView+Playback.cpp). Another kind's view is no video: nothing happens to it.

bool isVideoView(const FloatingObjectView &view);
// The still picture the export draws is made; `done` runs once it is there (at once for
// another kind's view).
void prepareVideoExportPoster(FloatingObjectView &view, std::function<void()> done);
// The video draws its still picture in place of the player; true when it switched, not for
// sound alone nor for a video that already draws it.
bool beginVideoExportPoster(FloatingObjectView &view);
void endVideoExportPoster(FloatingObjectView &view);
// Whether the video draws its still picture now; false for another kind's view.
bool isVideoRenderingExportPoster(const FloatingObjectView &view);
// The still picture made for the export; none before it is there and for another kind's view.
QImage videoExportPoster(const FloatingObjectView &view);
