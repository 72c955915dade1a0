#pragma once

#include <QtWidgets/QFrame>
#include <functional>

// The frameless popup that holds a floating checklist's progress editor under the item's
// ring. It reports once when it hides, however it closed (a click outside, Escape, the editor's
// close button, the panel closing it), and deletes itself then.
class ChecklistProgressPopover final : public QFrame
{
    Q_OBJECT

public:
    ChecklistProgressPopover(QWidget *content, QWidget *parent);

    // Runs once when the popover hides; none stops the report.
    void setOnHide(std::function<void()> onHide) { m_onHide = std::move(onHide); }

    // Shows the popover centred under the anchor (global coordinates).
    void showUnder(const QRect &anchor);
    QWidget *content() const { return m_content; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *m_content;
    std::function<void()> m_onHide;
};
