#pragma once

#include <optional>

class MirvoTextView;

// How tall one text view is: its text's height, or the room its floating objects need when
// that is more. Owned by the view, which asks again whenever its text is laid out or resized.
class TextContentHeight
{
public:
    explicit TextContentHeight(MirvoTextView &view);
    TextContentHeight(const TextContentHeight &) = delete;
    TextContentHeight &operator=(const TextContentHeight &) = delete;

    double floatingContentRequiredHeight() const { return m_floatingContentRequiredHeight; }
    void setFloatingContentRequiredHeight(double height);
    // The room text and objects need: the lowest object bottom (nothing when no object has a
    // view) or the text, whichever is lower, and a margin. The view grows to it keeping its
    // scroll position; it shrinks back only with the next text change.
    void updateFloatingContentHeight(std::optional<double> lowestObjectBottom);
    // The view's minimum height from the text's and the objects' needs.
    void updateContentHeight();
    // The text changed: the height the objects were granted holds no longer.
    void releaseHeldHeight();

private:
    MirvoTextView &m_view;
    double m_floatingContentRequiredHeight = 0;
    double m_heldFloatingContentHeight = 0;
};
