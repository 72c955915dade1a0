#pragma once

#include "objects/checklists/ChecklistPanelTextView.h"

struct ChecklistPanelPalette;

// The title line of a floating checklist panel. At rest it shows the title on one line,
// ending in an ellipsis when it is too long, or the placeholder "Untitled checklist"; while
// editing it holds at most 200 characters, and Return or Tab commit it and continue in the
// first item.
class ChecklistTitleTextView final : public ChecklistPanelTextView
{
    Q_OBJECT

public:
    static constexpr qsizetype maximumCharacters = 200;

    ChecklistTitleTextView(ChecklistPanelTextHost &host, QWidget *parent);

    // Restyles the title; an idle title whose inputs are unchanged is left alone.
    void applyStyle(const QString &text, const QFont &font, const ChecklistPanelPalette &palette,
                    const std::optional<QList<QColor>> &rainbowPalette, double opacity);
    // Hands the whole text to the panel; nothing without it.
    void commitText() override;

protected:
    bool handleCommandKey(QKeyEvent *event) override;
    void willBeginEditing() override;
    void didChangeEditing() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct AppliedKey
    {
        QString text;
        int fontPixels = 0;
        QString fontFamily;
        QColor bodyColor;
        double opacity = 1;
        QString paletteSignature;

        bool operator==(const AppliedKey &) const = default;
    };

    void commitAndEditFirstItem();
    // The title, or its placeholder, cut to the width with an ellipsis while idle.
    void showIdleText();

    std::optional<AppliedKey> m_lastAppliedKey;
    QString m_title;
    QTextCharFormat m_placeholderFormat;
};
