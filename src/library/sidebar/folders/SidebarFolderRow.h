#pragma once

#include "library/sidebar/SidebarRowLook.h"
#include "library/sidebar/folders/SidebarFolderNameField.h"
#include "model/note/NoteFolder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class ScheduledTween;
class SidebarHost;

// One folder's row: its emoji or tinted folder symbol (grown while a drop points at it), its
// name or, while it is renamed, the name field, a pin for a pinned folder and the note count,
// on the shared row background. A click shows the folder, a double click opens the emoji
// picker or colour popover (icon area) or the name field; text dropped from elsewhere files the
// notes it names. Dimmed while dragged; the insertion line of a folder drag shows on its edge.
// Becoming a drop target springs the icon up and fades the drop look in (out when it ends);
// with reduce motion both jump.
class SidebarFolderRow final : public QWidget
{
    Q_OBJECT

public:
    SidebarFolderRow(SidebarHost &host, QWidget *parent = nullptr);
    ~SidebarFolderRow() override;

    static int rowHeight();

    void render(const NoteFolder &folder, int index, bool isLast, qsizetype count);
    const NoteFolder &folder() const { return m_folder; }
    qsizetype count() const { return m_count; }
    SidebarFolderNameField *nameField() const { return m_nameField; }
    bool isSelected() const;
    // The icon's scale (1 at rest) and how far the drop look has faded in (0 to 1) just now.
    double iconScale() const { return m_iconScale; }
    double dropLook() const { return m_dropLook; }
    // "Move Up", "Move Down".
    void moveByStep(int step);
    void select();

Q_SIGNALS:
    void contextMenuRequested(const QUuid &folderID, const QPoint &globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void syncNameField();
    QRect nameFieldRect() const;
    void followDropTarget();
    void paintBackground(QPainter &painter, const QRectF &box);
    void paintIcon(QPainter &painter, bool selected);

    SidebarHost &m_host;
    NoteFolder m_folder;
    int m_index = 0;
    bool m_isLast = false;
    qsizetype m_count = 0;
    QPointer<SidebarFolderNameField> m_nameField;

    bool m_shownAsDropTarget = false;
    // A taken drop ends the drop look at once.
    bool m_dropTaken = false;
    double m_iconScale = 1;
    double m_dropLook = 0;
    ScheduledTween *m_iconScaleTween;
    ScheduledTween *m_dropLookTween;
    // The backgrounds cross-faded while the drop look changes.
    std::optional<SidebarRowLook::Background> m_restingBackground;
    std::optional<SidebarRowLook::Background> m_dropBackground;
};
