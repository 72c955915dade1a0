#pragma once

#include "model/values/Geometry.h"

#include <optional>

class FloatingKindSlotBase;
class FloatingObjectHost;
class QByteArray;
class QUuid;
struct FloatingImage;

// What the note's text view, its image intake and the tests that drive a note's images ask of
// its images' hosting, out of ImageHosting, so they need not include it (the definitions are in
// ImageHosting.cpp). Each finds the hosting as ImageHosting::of does.

// The part of the note an export draws the images for; none on the note or without the hosting.
std::optional<Rect> imageExportRect(const FloatingObjectHost &host);
// False without the hosting.
bool setImageExportRect(FloatingObjectHost &host, const std::optional<Rect> &rect);
// The images' slot; none without the hosting.
FloatingKindSlotBase *imageSlot(const FloatingObjectHost &host);
// The image and its footnote as one "Delete Image" step; nothing without the hosting.
void deleteImage(FloatingObjectHost &host, const QUuid &id);
// A new image's id and bytes: stored as ImageHosting::storeSidecar does, else under a new id
// with the bytes kept inline.
void storeNewImageBytes(const FloatingObjectHost &host, FloatingImage &image,
                        const QByteArray &bytes);
// Nothing while the kind is not installed.
void redrawImageViews(const FloatingObjectHost &host);
