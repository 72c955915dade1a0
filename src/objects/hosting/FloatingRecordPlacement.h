#pragma once

#include "model/values/Geometry.h"

// A record's position is its body's corner, `inset` inside its view's frame. A record whose x
// is optional and absent (a divider at its default place) keeps it absent: only y moves.
template<class Record> void placeAtViewOrigin(Record &record, Point viewOrigin, double inset)
{
    if constexpr (requires { record.x.has_value(); }) {
        if (record.x)
            record.x = viewOrigin.x + inset;
    } else if constexpr (requires { record.x = 0.0; }) {
        record.x = viewOrigin.x + inset;
    }
    if constexpr (requires { record.y = 0.0; })
        record.y = viewOrigin.y + inset;
}
