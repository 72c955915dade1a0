#pragma once

#include "library/toolbar/LibraryToolbarControls.h"
#include "widgets/WidgetAccessibility.h"

#include <QtWidgets/QToolButton>
#include <optional>

class QActionGroup;
class QMenu;

// The toolbar's sort menu ("library.sort-notes"): an up-down-arrows button, no menu arrow,
// that pops up one checkable row per sort the section offers, the stored one checked when it
// is among them and none otherwise. Its accessible name is the menu's title and its value the
// sort in force. Choosing another row reports its value (rowChosen); the checks stay as last
// rendered until the library view renders again.
class LibrarySortMenuButton final : public QToolButton, public AccessibleValueText
{
    Q_OBJECT

public:
    struct Inputs
    {
        QList<LibraryToolbarControls::SortRow> rows;
        std::optional<QString> checkedRow;
        QString title;
        QString help;
        QString value;
        bool enabled = true;
        bool isDark = false;
        bool operator==(const Inputs &) const = default;
    };

    explicit LibrarySortMenuButton(QWidget *parent = nullptr);

    void render(const Inputs &inputs);
    QMenu &sortMenu() const { return *m_menu; }
    QString accessibleValueText() const override { return m_inputs.value; }

Q_SIGNALS:
    void rowChosen(const QString &value);

private:
    void rebuildRows();
    void applyChecks();

    QMenu *m_menu = nullptr;
    QActionGroup *m_rowGroup = nullptr;
    Inputs m_inputs;
};
