#pragma once

#include "model/objects/FloatingObjectBase.h"
#include "model/values/Date.h"
#include "model/values/RetainedJson.h"

// The members the cards drawn to scale (clicker, countdown, focus timer) hold alike: when the
// card was added, its scale and place, and the stored object as read.
struct FloatingScaledCard : FloatingObjectBase
{
    // A card the program makes writes every member, defaults included.
    static constexpr bool writesEveryMemberWhenMade = true;

    Date addedAt;
    // The card's body is its kind's size times the scale.
    double scale = 1;
    // The body's top-left corner in the text view.
    double x = 40;
    double y = 60;
    RetainedJson retained;
};
