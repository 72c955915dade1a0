#pragma once

#include <QtGui/QImage>
#include <functional>

class CardBodyContext;
struct StructuredCardMiniView;

namespace MiniThumbnailPicture {

// The picture of the mini's thumbnail source, read at every paint: the one cached already at
// once; else the one decoded for it, asked for once per source and shown when it arrives. A
// null picture while it decodes, after a failed decode and without a source.
std::function<QImage()> of(const StructuredCardMiniView &mini, CardBodyContext &context);

} // namespace MiniThumbnailPicture
