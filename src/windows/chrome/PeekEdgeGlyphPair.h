#pragma once

#include "model/preferences/CloseButtonXStyle.h"

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class OpacityFader;
class QAbstractButton;
class ReturnGlyphButton;
struct NoteRootViewInputs;

// The return-to-stack arrow of a peeked-out note on its close-button edge, for when the arrow
// does not belong in the badge cluster. With the title hidden the note's close button stands
// beside it. It fades out while the note is dragged. It places itself in its parent.
class PeekEdgeGlyphPair : public QWidget
{
    Q_OBJECT

public:
    // Everything that changes the drawing; the actions take no part in it.
    struct Inputs
    {
        bool pointsLeft = false;
        QString textHex;
        QString closeHex;
        double textOpacity = 1;
        CloseButtonXStyle xStyle = CloseButtonXStyle::Classic;
        bool badgesOnLeft = false;
        bool titleShown = false;
        bool dragging = false;

        bool operator==(const Inputs &) const = default;
    };

    struct Layout
    {
        QRectF arrow;
        std::optional<QRectF> close; // with the title hidden
    };

    static constexpr double closeSide = 15.2;
    static constexpr int dragFadeMs = 140;

    // Whether a root view shows the pair: the note is peeked out of a stack that is not being
    // custom-sorted, it is expanded, and its side of the pile is not the badges' side.
    static bool isShown(const NoteRootViewInputs &inputs);
    // In the parent's coordinates, for a parent `hostWidth` wide whose title band is
    // `titleBandHeight` high.
    static Layout layout(const Inputs &inputs, double hostWidth, double titleBandHeight);

    explicit PeekEdgeGlyphPair(QWidget *parent = nullptr);

    void setInputs(const Inputs &inputs);
    const Inputs &inputs() const { return m_inputs; }
    void setActions(std::function<void()> onReturn, std::function<void()> onClose);
    void place(double titleBandHeight);
    double targetOpacity() const;
    ReturnGlyphButton *returnButton() const { return m_return; }
    QAbstractButton *closeButton() const { return m_close; }

private:
    void applyInputs();
    void applyOpacity();

    Inputs m_inputs;
    bool m_hasInputs = false;
    std::function<void()> m_onReturn;
    std::function<void()> m_onClose;
    ReturnGlyphButton *m_return;
    QAbstractButton *m_close;
    OpacityFader *m_fade;
    double m_titleBandHeight = 37;
};
