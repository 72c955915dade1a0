#pragma once

#include "model/footnotes/FootnotePopoverPalette.h"
#include "platform/time/ScheduledWork.h"

#include <QtWidgets/QWidget>
#include <functional>

class FootnotePlaceholderTextView;
class QLabel;
class QPushButton;
class Scheduler;

// The balloon's content: "Footnote N" with a close button, the footnote's text, and a Remove
// button with a character counter. Edits are committed 0.2 s after typing pauses and once more
// when the balloon closes; an unchanged draft is never committed, so opening and closing a
// footnote longer than the editor allows leaves it whole.
class FootnotePopoverView final : public QWidget
{
    Q_OBJECT
public:
    static constexpr double editorHeight = 92;
    // Everything around the editor: paddings, header, divider and footer.
    static constexpr double fixedHeight = 117.5;

    struct Actions
    {
        std::function<void(const QString &)> onCommit;
        std::function<void()> onClose;
        std::function<void()> onDelete;
    };

    FootnotePopoverView(int number, const QString &initialText,
                        const FootnotePopoverPalette &palette, Actions actions,
                        Scheduler &scheduler, QWidget *parent = nullptr);

    // The height the content needs.
    double contentHeight() const { return editorHeight + fixedHeight; }
    FootnotePlaceholderTextView &editor() const { return *m_editor; }
    QString draft() const { return m_draft; }
    bool editorFocused() const { return m_editorFocused; }

    // Commits a pending or changed draft at once.
    void flushPendingCommit();

    QString counterText() const;
    static Rgb counterColor(qsizetype count, const FootnotePopoverPalette &palette);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void scheduleCommit(const QString &text);
    void commit(const QString &text);
    void updateCounter();

    FootnotePopoverPalette m_palette;
    Actions m_actions;
    Scheduler &m_scheduler;
    FootnotePlaceholderTextView *m_editor;
    QLabel *m_counter;
    QString m_draft;
    QString m_committed;
    ScheduledWork m_pendingCommit;
    bool m_editorFocused = false;
};
