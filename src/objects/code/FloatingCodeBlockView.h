#pragma once

#include "model/objects/FloatingCodeBlock.h"
#include "objects/code/CodeBlockGeometry.h"
#include "objects/code/CodeBlockTheme.h"
#include "objects/hosting/FloatingObjectView.h"

#include <QtCore/QPointer>
#include <memory>

class CodeBlockHosting;
class QMenu;

// A code or text block over the note's text, as it stands until the full block view comes:
// its body in the object's colour with the title and the first lines of its text in a
// monospaced face, inside a transparent margin of 30 pt. A click selects it, a drag moves it,
// its corners resize it (about the centre with Alt), a double click opens its editor window
// and its menu holds every other operation; each goes to the hosting.
class FloatingCodeBlockView final : public FloatingObjectView
{
    Q_OBJECT

public:
    static constexpr double margin = 30;
    // The square at each corner of the body that resizes the block.
    static constexpr double resizeHandle = 12;

    FloatingCodeBlockView(const FloatingCodeBlock &block, const CodeBlockTheme &theme,
                          CodeBlockHosting *hosting);

    QUuid blockID() const { return objectID(); }
    const FloatingCodeBlock &block() const { return m_block; }
    void setBlock(const FloatingCodeBlock &block);
    const CodeBlockTheme &theme() const { return m_theme; }
    void setTheme(const CodeBlockTheme &theme);

    QRectF bodyRect() const override;
    QString accessibleLabel() const override;
    QString accessibleValue() const override;
    QList<AccessibleAction> accessibleActions() const override;
    void activateFromKeyboard(bool preview) override;

    // The block's menu, made afresh; its actions do nothing once the block is gone.
    std::unique_ptr<QMenu> makeContextMenu();

protected:
    void paintObject(QPainter &painter) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Runs an operation of the hosting on this block while both exist.
    void withHosting(const std::function<void(CodeBlockHosting &, const QUuid &)> &operation);
    void addLookMenus(QMenu &menu);

    FloatingCodeBlock m_block;
    CodeBlockTheme m_theme;
    QPointer<CodeBlockHosting> m_hosting;
    struct Press
    {
        QPointF offset;   // the press point within the frame
        QPointF inParent; // the press point in the parent's coordinates
        Rect frame;       // the frame at the press
        std::optional<CodeBlockGeometry::Corner> corner; // a resize handle was pressed
        bool extendsSelection = false;
    };
    std::optional<Press> m_press;
};
