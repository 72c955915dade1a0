#pragma once

#include "editor/textview/MirvoScrollView.h"

// The sample note's scroll view: a sideways-only swipe is dropped, neither scrolling the text
// nor reaching the views behind it; everything else scrolls as in a note.
class VerticalOnlyPreviewScrollView final : public MirvoScrollView
{
    Q_OBJECT

public:
    using MirvoScrollView::MirvoScrollView;

protected:
    void wheelEvent(QWheelEvent *event) override;
};
