#pragma once

#include "WindowsFixture.h"
#include "model/previews/NotePreview.h"
#include "windows/fullpicture/FullPictureHost.h"

// The fixture's Full Picture steps, apart so that only the tests that take them rebuild when
// the overview's room changes.

inline void WindowsFixture::showFullPicture()
{
    desktop->room<FullPictureHost>().presentFullPicture({}, 0, false, true);
}

inline void WindowsFixture::closeFullPicture()
{
    desktop->room<FullPictureHost>().hideFullPicture(0, {});
    scheduler.advanceSeconds(0.001);
}

inline bool WindowsFixture::fullPictureCommandTaken() const
{
    return desktop->room<FullPictureHost>().lastFullPictureCommandAt.has_value();
}
