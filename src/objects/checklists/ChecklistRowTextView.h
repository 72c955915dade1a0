#pragma once

#include "model/inline/InlineChecklist.h"
#include "objects/checklists/ChecklistPanelTextView.h"

#include <QtCore/QUuid>

struct ChecklistPanelPalette;

// The text of one row of a floating checklist panel, laid by the panel over the row's text
// rectangle. At rest it shows the item in the row's style; while editing it owns the keys of
// checklist editing (Return, Tab, Shift+Tab, Up, Down, Backspace in an empty row, Escape),
// reports every change to the panel as a draft and hands the text over on commit.
class ChecklistRowTextView final : public ChecklistPanelTextView
{
    Q_OBJECT

public:
    static constexpr qsizetype maximumCharacters = 500;

    ChecklistRowTextView(ChecklistPanelTextHost &host, const QUuid &itemID, QWidget *parent);

    QUuid itemID() const { return m_itemID; }

    // Restyles the row. An idle row whose inputs are unchanged is left alone; while editing the
    // typed text and the selection stay.
    void applyStyle(const QString &text, bool isChecked, const QFont &font,
                    const ChecklistPanelPalette &palette,
                    const std::optional<QList<QColor>> &rainbowPalette, double opacity);
    // Hands the text to the panel and drops its draft; nothing without the panel.
    void commitText() override;
    // The accessibility press: toggles the item. False while editing or without the item.
    bool performPress();
    // As assistive tools see the row: at rest a check box with these, while editing a text
    // area labelled "Checklist item text" without actions.
    QString accessibilityValue() const { return m_accessibilityValue; }
    bool accessibilityChecked() const { return m_accessibilityChecked; }
    QStringList accessibilityActionNames() const;
    // False when the action failed or is not offered.
    bool performAccessibilityAction(const QString &name);

    // The format of a row's text: wrapped by word, the checked colour and thick strikethrough
    // when checked.
    static QTextCharFormat rowFormat(bool isChecked, const ChecklistPanelPalette &palette,
                                     const QFont &font);

protected:
    bool handleCommandKey(QKeyEvent *event) override;
    void didChangeEditing() override;
    void didChangeText() override;

private:
    struct AppliedKey
    {
        QString text;
        bool isChecked = false;
        int fontPixels = 0;
        QString fontFamily;
        QColor bodyColor;
        QColor strikeColor;
        double opacity = 1;
        QString paletteSignature;

        bool operator==(const AppliedKey &) const = default;
    };

    bool handleReturn();
    bool handleTab();
    bool handleBacktab();
    bool moveToAdjacentRow(bool upward);
    void handleBackspaceOnEmptyRow();
    // Starts editing another row with its caret at `position`, or at its end when none.
    void continueIn(const QUuid &itemID, std::optional<qsizetype> position);
    const InlineChecklistItem *item() const;
    std::optional<InlineChecklist::SubtaskProgress> subtaskProgress() const;
    void updateAccessibility(const std::optional<QString> &text, std::optional<bool> isChecked);
    static void installAccessibility();

    QUuid m_itemID;
    std::optional<AppliedKey> m_lastAppliedKey;
    QString m_accessibilityText;
    QString m_accessibilityValue;
    bool m_accessibilityChecked = false;
};
