#pragma once

#include "model/objects/cards/FloatingFolderShortcut.h"
#include "objects/references/frame/RecordReferenceCardView.h"

#include <functional>

// A folder shortcut over the note's text: a chip in the note's ink with the folder symbol and
// the folder's name, which opens the folder in the file manager on a click (a press that
// travels more than 4 points drags instead) and is never selected by one. Its menu reveals
// the folder in its parent, copies its path and points it at another folder. It draws what
// its record holds and asks its hosting for every change and every use of the folder.
class FloatingFolderShortcutView final : public RecordReferenceCardView<FloatingFolderShortcut>
{
    Q_OBJECT

public:
    struct Delegate
    {
        std::function<void(FloatingFolderShortcutView &)> open;
        std::function<void(FloatingFolderShortcutView &)> revealParent;
        std::function<void(FloatingFolderShortcutView &)> copyPath;
        std::function<void(FloatingFolderShortcutView &)> changeFolder;
        std::function<void(FloatingFolderShortcutView &)> remove;
    };

    FloatingFolderShortcutView(const FloatingFolderShortcut &shortcut, const Clock &clock,
                               Delegate delegate);

    const FloatingFolderShortcut &shortcut() const { return record(); }
    void setShortcut(const FloatingFolderShortcut &shortcut) { showRecord(shortcut); }

    QString accessibleLabel() const override;
    QString accessibleHelp() const override;
    QList<AccessibleAction> accessibleActions() const override;

protected:
    void primaryAction() override;
    void doubleClickAction() override;
    void deleteCard() override;
    void addOwnMenuItems(QMenu &menu) override;
    void paintContent(QPainter &painter, const QRectF &body) override;
    QStringList accessibleValueParts() const override;

private:
    Delegate m_delegate;
};
