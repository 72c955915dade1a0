#pragma once

#include <QtCore/QObject>
#include <functional>

class QEvent;

// Watches the whole program, ahead of every window, for Escape pressed without Ctrl, Alt or
// Meta (Shift does not matter). While `wouldHandle` says Escape would end a sort by hand, the
// key's shortcut check is claimed, so no shortcut takes the key, and its press goes to `handle`,
// which says whether it consumed the press. Any other key passes on unchanged.
class CustomSortEscapeMonitor final : public QObject
{
    Q_OBJECT

public:
    CustomSortEscapeMonitor(std::function<bool()> wouldHandle, std::function<bool()> handle,
                            QObject *parent);
    ~CustomSortEscapeMonitor() override;

    // No event reaches the handlers any more; the monitor goes on a later turn.
    void retire();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool()> m_wouldHandle;
    std::function<bool()> m_handle;
};
