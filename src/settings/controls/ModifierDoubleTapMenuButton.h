#pragma once

#include "model/preferences/JotDoubleTapModifier.h"
#include "widgets/buttons/HoverButton.h"

class QMenu;

// The compact menu button that chooses which modifier key is double-tapped to summon a
// feature: its face reads "Press ⌥ Twice" (or "Off"), its menu lists Off, ⌥, ⌃ and ⇧ with a
// check mark on the current one. Picking an item reports it, even the current one; the owner
// stores it and sets the selection from what is stored.
class ModifierDoubleTapMenuButton final : public HoverButton
{
    Q_OBJECT

public:
    explicit ModifierDoubleTapMenuButton(const QString &helpText, QWidget *parent = nullptr);

    void setSelection(JotDoubleTapModifier modifier);
    JotDoubleTapModifier selection() const { return m_selection; }
    // The face's text.
    QString faceText() const;
    QMenu *buildMenu();

    QSize sizeHint() const override;

Q_SIGNALS:
    void picked(JotDoubleTapModifier modifier);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    JotDoubleTapModifier m_selection = JotDoubleTapModifier::Off;
};
