#pragma once

#include <QtCore/QStringList>
#include "objects/code/toolbar/CodeToolbarPopup.h"
#include <optional>

class CodeTextBridgeCoordinator;
class QAbstractButton;

// The text block's colour picker: ten swatches and "Default", which follows the note's theme.
// The swatch within 0.02 of the active colour is checked, "Default" while no colour is set.
class TextColorPopup : public CodeToolbarPopup
{
    Q_OBJECT

public:
    explicit TextColorPopup(CodeTextBridgeCoordinator &coordinator, QWidget *parent = nullptr);

    static const QStringList &palette();
    // Six hex digits after dropping "#"; anything else is 50 % grey.
    static QColor colorFromHex(const QString &hex);
    // The swatch the active colour is, if any.
    static std::optional<qsizetype> checkedSwatch(const QColor &active);

    QList<QAbstractButton *> swatches() const { return m_swatches; }
    QAbstractButton *defaultButton() const { return m_default; }

private:
    void apply(const std::optional<QColor> &color);

    CodeTextBridgeCoordinator &m_coordinator;
    QList<QAbstractButton *> m_swatches;
    QAbstractButton *m_default = nullptr;
};
