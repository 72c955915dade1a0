#pragma once

#include "library/fullpicture/bar/FanStyledButton.h"

// The bar's folder pill: a capsule naming the folder filter in force, with a folder symbol after
// the name, that opens the filter menu when clicked (its owner connects `clicked`). The name
// keeps to one line, shrinking to 85 % before it is cut short, and is drawn exactly as written:
// never read as markup or as a mnemonic. The arrow cursor shows over it.
class FanFolderPill final : public FanStyledButton
{
    Q_OBJECT

public:
    static constexpr double width = 136.71;
    static constexpr double height = 30.87;
    static constexpr double labelPadding = 13.23;
    static constexpr double labelSpacing = 5.5125;
    static constexpr double titlePoints = 13.23;
    static constexpr double symbolPoints = 11.025;
    static constexpr double minimumTitleScale = 0.85;

    explicit FanFolderPill(Scheduler &scheduler, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    const QString &title() const { return m_title; }
    // The scale the name draws at: below 1 only for a name too long to fit.
    double titleScale() const;

protected:
    void paintLabel(QPainter &painter, const FanButtonStyle::Label &label) override;

private:
    // The room the name has between the padding and the symbol.
    static double titleRoom();

    QString m_title;
};
