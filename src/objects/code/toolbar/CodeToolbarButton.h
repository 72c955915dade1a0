#pragma once

#include "objects/code/toolbar/CodeToolbarPill.h"

#include <QtWidgets/QAbstractButton>

// A button of the code editor's toolbar drawn as a pill label. An active toggle reads as
// checked to assistive tools, but pressing never flips it: the state it shows is set from
// outside, so the look follows the text under the caret.
class CodeToolbarButton : public QAbstractButton
{
    Q_OBJECT

public:
    CodeToolbarButton(CodeToolbarPill pill, const QString &title, QWidget *parent = nullptr);

    const CodeToolbarPill &pill() const { return m_pill; }
    // Replaces the first symbol, as "Copy All" turns into a check mark.
    void setSymbol(CodeToolbarSymbol symbol);
    std::optional<CodeToolbarSymbol> symbol() const;
    // Accessibility label and tooltip at once.
    void setLabel(const QString &label);

    bool isActive() const { return m_active; }
    void setActive(bool active);
    // A look-only active state reads as no selection to assistive tools.
    void setActiveReadsSelected(bool reads) { m_activeReadsSelected = reads; }
    bool isHovered() const { return m_hovered; }
    bool isLit() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void nextCheckState() override {}

private:
    QFont partFont(const CodeToolbarPillPart &part) const;
    double partWidth(const CodeToolbarPillPart &part) const;

    CodeToolbarPill m_pill;
    bool m_hovered = false;
    bool m_active = false;
    bool m_activeReadsSelected = true;
};
