#pragma once

#include <QtGui/QImage>
#include <functional>

// The newest picture of a playing video as a player hands it out, turned into an image only
// when called (a decoded frame is converted once, on its first paint). Empty: no picture.
using VideoPicture = std::function<QImage()>;
