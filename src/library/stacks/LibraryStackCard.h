#pragma once

#include "model/stacks/saved/StackPersistenceFile.h"
#include "widgets/accessibility/LibraryRowAction.h"

#include <QtWidgets/QWidget>
#include <functional>

class LibraryStacksPaneState;
class QLabel;
class QVBoxLayout;
class StackLibraryThumbnail;

// One stack in the Stacks pane's grid: 200 wide, its rows (thumbnail and title) in a padded
// column, drawn with the accent fill while selected and an accent outline while selected or
// while a drag it accepts hovers it. Presses go to the pane through the signals; what it shows
// comes from the pane's state. Assistive technology finds one button named by the stack's title.
class LibraryStackCard final : public QWidget
{
    Q_OBJECT

public:
    using Entry = StackPersistenceFile::Entry;

    LibraryStackCard(LibraryStacksPaneState &state, QWidget *parent = nullptr);

    // Shows the record; called whenever the catalogue changes.
    void setEntry(const Entry &entry);
    const Entry &entry() const { return m_entry; }
    bool isSelected() const;
    bool isDropTarget() const;
    // The named actions for assistive technology: select or deselect, rename, and then
    // `extraActions` of the pane.
    LibraryRowActions accessibilityActions() const;
    QString accessibilityValue() const;
    void setExtraActions(std::function<LibraryRowActions(const Entry &)> extraActions);

    // The column of rows the card's caption fills, under the thumbnail.
    QVBoxLayout *rows() const { return m_rows; }
    StackLibraryThumbnail *thumbnail() const { return m_thumbnail; }

    static void installAccessibility();

Q_SIGNALS:
    void clicked(const QUuid &stackID, Qt::KeyboardModifiers modifiers);
    void contextMenuRequested(const QUuid &stackID, const QPoint &globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    LibraryStacksPaneState &m_state;
    Entry m_entry;
    std::function<LibraryRowActions(const Entry &)> m_extraActions;
    QVBoxLayout *m_rows = nullptr;
    StackLibraryThumbnail *m_thumbnail = nullptr;
    QLabel *m_title = nullptr;
};
