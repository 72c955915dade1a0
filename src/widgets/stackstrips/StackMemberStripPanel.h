#pragma once

#include "widgets/stackstrips/StackStripPanel.h"

#include <memory>

class QUuid;
class StackMemberStripOwner;
class StackMemberStripView;

// The window of a member's strip in a compressed stack; the stack's window ordering knows it by
// kind. It first shows by being ordered above its member's window.
class StackMemberStripPanel final : public StackStripPanel
{
    Q_OBJECT

public:
    // `parent`: the member window the panel hangs off, if any.
    StackMemberStripPanel(std::unique_ptr<StackMemberStripOwner> owner, const QUuid &noteID,
                          QWidget *parent = nullptr);

    StackMemberStripView &stripView() const { return *m_view; }

private:
    StackMemberStripPanel(StackMemberStripView *view, QWidget *parent);

    StackMemberStripView *m_view;
};
