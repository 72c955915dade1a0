#pragma once

#include "windows/chrome/NoteTitleBadgeStack.h"

#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtWidgets/QWidget>
#include <optional>

class CornerScaleEffect;
class NoteChromeState;
class NoteWindowManager;

// The host of a note's title badge cluster. It reads the window manager's per-note state and
// the preferences afresh each time its inputs or the note's chrome flags change, and places the
// cluster over the top edge of its parent on the badges' side.
class NoteTitleBadgeAccessory : public QWidget
{
    Q_OBJECT

public:
    struct Inputs : TitleBadgeNote
    {
        bool nativeTitleAreaHovered = false;
        bool isStackColumnMember = false;
    };

    // The cluster is drawn a little smaller while the title is hidden, about its corner on the
    // badges' side.
    static constexpr double hiddenTitleScale = 0.95;

    // The band the cluster is centred in while no embedded title holds it.
    static constexpr double bandHeight = 37;
    // Half of the width the cluster reserves beyond its row, on each side of it.
    static constexpr double edgeInset = 10;

    NoteTitleBadgeAccessory(NoteWindowManager &manager, NoteChromeState *chrome, QWidget *parent);

    void setInputs(const Inputs &inputs);
    void setNativeTitleAreaHovered(bool hovered);
    // Places the cluster in its parent; called again whenever the parent's size changes.
    void place();
    NoteTitleBadgeStack *stack() const { return m_stack; }
    // The scale the cluster is drawn at; its parts take clicks where they lie unscaled.
    double contentScale() const;

    // Where the cluster's parts are, in the parent's coordinates: what a click there hits.
    QList<QRectF> badgeRects() const;
    std::optional<QRectF> gearRect() const;
    std::optional<QRectF> returnArrowRect() const;

    // The pointer counts as over the title area when the stack title is hovered, or for a
    // note outside a stack column when its own title area is.
    static bool titleAreaHovered(const Inputs &inputs, bool stackTitleHovered);

private:
    void evaluate();
    // `kind` is a NoteTitleBadgeStack::ItemKind.
    QList<QRectF> rectsOf(int kind) const;

    NoteWindowManager &m_manager;
    QPointer<NoteChromeState> m_chrome;
    std::optional<Inputs> m_inputs;
    NoteTitleBadgeStack *m_stack;
    CornerScaleEffect *m_scale;
};
