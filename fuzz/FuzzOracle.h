#pragma once

#include "model/richtext/RtfReader.h"
#include "model/richtext/RtfdCodec.h"

#include <cstdlib>

// Whatever the readers accept must write and read back to the same text, byte for byte.
inline void checkRoundTrip(const AttributedText &text)
{
    const RtfdPackage package = RtfdCodec::write(text);
    const auto again = RtfdCodec::read(*RtfdPackage::fromSerialized(package.serialized()));
    if (!again || again->text != text ||
        RtfdCodec::write(again->text).serialized() != package.serialized())
        std::abort();
}
