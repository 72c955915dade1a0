#pragma once

struct LibraryTitlebarInfo;

// Something that shows the library's title: the title bar label implements it so the chrome
// bridge can hand it new titles. Showing the title it already shows must draw nothing.
class LibraryTitlebarDisplay
{
public:
    virtual void showTitlebarInfo(const LibraryTitlebarInfo &info) = 0;

protected:
    ~LibraryTitlebarDisplay() = default;
};
