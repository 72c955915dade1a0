#pragma once

#include "objects/code/toolbar/CodeToolbarMenuButton.h"

#include <QtCore/QPointer>

class CodeTextBridgeCoordinator;
class FontPickerPopup;
class TextColorPopup;

// The highlight menu: the highlighter, with a bar of the active highlight under it.
class HighlightMenuButton : public CodeToolbarMenuButton
{
    Q_OBJECT

public:
    explicit HighlightMenuButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CodeTextBridgeCoordinator &m_coordinator;
};

// The font button: active while the text has a font of its own or its picker is open.
class FontPickerButton : public CodeToolbarButton
{
    Q_OBJECT

public:
    explicit FontPickerButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent = nullptr);

    FontPickerPopup *popup() const { return m_popup; }
    bool isPopupShown() const;
    void togglePopup();

private:
    void refresh();

    CodeTextBridgeCoordinator &m_coordinator;
    QPointer<FontPickerPopup> m_popup;
};

// The text colour button: a letter over a bar of the current colour, active while the text
// has a colour of its own or the picker is open.
class TextColorButton : public CodeToolbarButton
{
    Q_OBJECT

public:
    explicit TextColorButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent = nullptr);

    TextColorPopup *popup() const { return m_popup; }
    bool isPopupShown() const;
    void togglePopup();
    QColor barColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    CodeTextBridgeCoordinator &m_coordinator;
    QPointer<TextColorPopup> m_popup;
};
