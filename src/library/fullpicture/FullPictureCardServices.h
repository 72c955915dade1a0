#pragma once

#include <QtCore/QUrl>
#include <functional>

class FullPictureCardActions;
class PointerButtons;
class Scheduler;

// What a Full Picture card runs on: the scheduler its fades and its bodies' holds are timed
// by (its clock also says what today is), the pointer buttons the bodies ask, where links
// open, and the owner's actions (none: the card shows but asks nothing).
struct FullPictureCardServices
{
    Scheduler &scheduler;
    PointerButtons &buttons;
    std::function<void(const QUrl &url)> openLink;
    FullPictureCardActions *actions = nullptr;
};
