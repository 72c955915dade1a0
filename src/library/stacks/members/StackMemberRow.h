#pragma once

#include "library/stacks/LibraryStacksPaneState.h"

#include <QtCore/QPoint>
#include <QtWidgets/QWidget>

// One member of the selected stack in the detail column: 44 high, its glyph (a lock for a locked
// note), title and a bell for an active reminder, on the note's selection tint while selected
// and a faint wash while hovered (never while the wheel scrolls). Clicks, hover, drags and drops
// go to the pane's state, which holds everything the row shows; a drag carries the note's id and
// a member dropped on the row moves just above it, an accent bar marking the row meanwhile.
// Assistive technology finds one button named by the title, valued "Locked" and "Reminders".
class StackMemberRow final : public QWidget
{
    Q_OBJECT

public:
    StackMemberRow(LibraryStacksPaneState &state, const QUuid &noteID, QWidget *parent = nullptr);

    const QUuid &noteID() const { return m_noteID; }
    // Reads the note afresh.
    void refresh();
    const LibraryStacksPaneState::MemberFacts &facts() const { return m_facts; }
    bool isSelected() const;
    bool showsHover() const;
    bool showsDropIndicator() const;
    QColor fill() const;
    QString accessibilityValue() const;

    static constexpr int rowHeight = 44;
    static constexpr int sideInset = 24;

    static void installAccessibility();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QColor tint() const;
    QColor selectedTextColor() const;
    void startDrag();

    LibraryStacksPaneState &m_state;
    QUuid m_noteID;
    LibraryStacksPaneState::MemberFacts m_facts;
    std::optional<QPoint> m_pressPosition;
};
