#pragma once

#include "library/cardbody/StructuredCardBody.h"

#include <optional>

class FullPictureCardActions;
struct FanCardFaceInputs;

// What a Full Picture card hands its two bodies, the preview and the full body. Only the
// centred card wires the callbacks, its note identifier and the video controller in; the
// note's own identifier goes with every action. No body at all means the empty-note
// placeholder.
namespace FullPictureBodyInputs {

struct Look
{
    QColor textColor;
    QFont bodyFont;
};

std::optional<StructuredCardBody> preview(const FanCardFaceInputs &inputs, const Look &look,
                                          FullPictureCardActions *actions);
// From the inputs' full body, which must be present.
std::optional<StructuredCardBody> full(const FanCardFaceInputs &inputs, const Look &look,
                                       FullPictureCardActions *actions);

} // namespace FullPictureBodyInputs
