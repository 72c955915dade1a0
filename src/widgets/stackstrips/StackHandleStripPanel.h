#pragma once

#include "widgets/stackstrips/StackStripPanel.h"

#include <memory>

class StackHandleStripOwner;
class StackHandleStripView;

// The window of a compressed stack's handle strip; the stack's window ordering knows it by
// kind. It first shows by being ordered above its member windows.
class StackHandleStripPanel final : public StackStripPanel
{
    Q_OBJECT

public:
    // `parent`: the member window the panel hangs off, if any.
    explicit StackHandleStripPanel(std::unique_ptr<StackHandleStripOwner> owner,
                                   QWidget *parent = nullptr);

    StackHandleStripView &stripView() const { return *m_view; }

private:
    StackHandleStripPanel(StackHandleStripView *view, QWidget *parent);

    StackHandleStripView *m_view;
};
