#pragma once

#include "objects/code/toolbar/CodeToolbarMenuButton.h"
#include "objects/code/toolbar/CodeToolbarPopup.h"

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

// A button that opens a picker under itself, and closes it on a second press. It looks active
// while the text has the formatting it picks or while the picker is open.
class PickerToolbarButton : public CodeToolbarButton
{
    Q_OBJECT

public:
    PickerToolbarButton(CodeToolbarPill pill, std::function<CodeToolbarPopup *()> makePopup,
                        std::function<bool()> formatted, QWidget *parent);

    CodeToolbarPopup *popup() const { return m_popup; }
    bool isPopupShown() const;
    void togglePopup();

protected:
    void refresh();

private:
    std::function<CodeToolbarPopup *()> m_makePopup;
    std::function<bool()> m_formatted;
    QPointer<CodeToolbarPopup> m_popup;
};

// The font button: active while the text has a font of its own.
class FontPickerButton : public PickerToolbarButton
{
    Q_OBJECT

public:
    explicit FontPickerButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent = nullptr);

    FontPickerPopup *fontPopup() const;
};

// The text colour button: a letter over a bar of the current colour, active while the text
// has a colour of its own.
class TextColorButton : public PickerToolbarButton
{
    Q_OBJECT

public:
    explicit TextColorButton(CodeTextBridgeCoordinator &coordinator, QWidget *parent = nullptr);

    TextColorPopup *colorPopup() const;
    QColor barColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CodeTextBridgeCoordinator &m_coordinator;
};
