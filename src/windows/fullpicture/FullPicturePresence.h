#pragma once

// Whether the Full Picture overview is up, for the features that only ask that.
// FullPictureHost implements it.
class FullPicturePresence
{
public:
    virtual bool isFullPictureShown() const = 0;

protected:
    ~FullPicturePresence() = default;
};
