#pragma once

#include "widgets/InlineTitleEditor.h"

#include <functional>

class Scheduler;

// A folder row's name field, "library-folder-name-field", in the row font, without frame or
// background. It takes the focus and selects the whole name when shown; Return, a left or
// right click anywhere else in its window (acted on one turn later, the click still doing its
// own work) or the loss of focus commit, Escape cancels, and only the first of them counts.
// Delete and Backspace stay its own keys: no shortcut sees them while it has the focus.
class SidebarFolderNameField final : public InlineTitleEditor
{
    Q_OBJECT

public:
    // `onCommit` and `onCancel` run on this widget's own turn of events; the owner may remove
    // the field from them.
    SidebarFolderNameField(const QString &text, Scheduler &scheduler,
                           std::function<void()> onCommit, std::function<void()> onCancel,
                           QWidget *parent = nullptr);
    ~SidebarFolderNameField() override;

    // Focus and select-all, once the field is in its window.
    void takeFocus();

protected:
    bool event(QEvent *event) override;

private:
    void noticePress(const QEvent &event, QObject *receiver);

    Scheduler &m_scheduler;
    quint64 m_clickMonitor = 0;
};
