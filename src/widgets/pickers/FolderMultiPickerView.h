#pragma once

// The hovered row is held by a QPointer, whose inline accessor needs the complete type.
#include "widgets/pickers/FolderMultiPickerRow.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <functional>

class QScrollArea;

// A compact checklist of folders, meant as the widget of a menu item (a QWidgetAction): one row
// per folder with a folder symbol, or a checkmark when the note is in it, and the folder's name.
// A click on a row asks the owner to flip membership and every row re-reads its state, so the
// menu stays open and shows the result at once. More than twelve folders scroll. Main thread.
class FolderMultiPickerView final : public QWidget
{
    Q_OBJECT

public:
    struct Folder
    {
        QUuid id;
        QString name;
    };

    static constexpr double rowHeight = 25;
    static constexpr double maximumHeight = 300;
    static constexpr double minimumWidth = 170;
    static constexpr double maximumWidth = 280;
    static constexpr double nameFontSize = 13;
    // Room beside the widest name for the symbol and margins.
    static constexpr double widthBesideNames = 64;

    // `onToggle` gets the folder and its membership before the click, and must flip it so that
    // `isMember` reads the new state when it returns.
    FolderMultiPickerView(QList<Folder> folders, std::function<bool(const QUuid &)> isMember,
                          std::function<void(const QUuid &, bool)> onToggle,
                          QWidget *parent = nullptr);

    const QList<Folder> &folders() const { return m_folders; }
    const QList<FolderMultiPickerRow *> &rows() const { return m_rows; }
    FolderMultiPickerRow *hoveredRow() const { return m_hoveredRow; }
    // The scroll area over more than twelve folders; none otherwise.
    QScrollArea *scrollArea() const { return m_scrollArea; }

    // min(280, max(170, widest name + 64)); 170 without folders.
    static double widthFor(const QList<double> &nameWidths);

    void toggleFolder(const QUuid &id);
    void setRowHovered(FolderMultiPickerRow *row, bool entering);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<Folder> m_folders;
    std::function<bool(const QUuid &)> m_isMember;
    std::function<void(const QUuid &, bool)> m_onToggle;
    QList<FolderMultiPickerRow *> m_rows;
    QPointer<FolderMultiPickerRow> m_hoveredRow;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_container = nullptr;
    QSize m_naturalSize;
};
