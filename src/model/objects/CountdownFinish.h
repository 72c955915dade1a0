#pragma once

#include "model/note/ReminderSound.h"
#include "model/values/Date.h"

#include <optional>

struct FloatingCountdown;

// When a countdown finishes and what it plays then. The record keeps "targetDate" and
// "finishSound" among the members it holds as read; they are read here by the record's own
// rules: a target that cannot be read, or lies more than about 101,000 years from 2001, is the
// card's "addedAt"; a sound that is not text is silence.
struct CountdownFinish
{
    Date target;
    ReminderSound sound = ReminderSound::none;

    // None when neither the target nor the moment the card was added can be read.
    static std::optional<CountdownFinish> of(const FloatingCountdown &countdown);
};
