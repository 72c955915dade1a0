#pragma once

#include "model/preferences/PrefsTab.h"
#include "widgets/buttons/HoverButton.h"

#include <QtGui/QColor>

// One button of the preferences tab bar: the tab's symbol above its title in a 78 x 54 cell,
// on a rounded background that marks the selected tab, the hovered one and the party mode.
// Its object name is the tab's identifier ("preferences-tab-general"). A click only reports;
// the window decides whether the tab changes.
class PrefsTabButton final : public HoverButton
{
    Q_OBJECT

public:
    explicit PrefsTabButton(PrefsTab tab, QWidget *parent = nullptr);

    PrefsTab tab() const { return m_tab; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setTint(const QColor &tint);
    QColor tint() const { return m_tint; }
    void setPartyMode(bool on);

    // The colour of the symbol and title of a selected tab: the tint, lightened on dark
    // backgrounds when it is too dim to read.
    static QColor activeColor(const QColor &tint, bool dark);
    static QString symbolOf(PrefsTab tab);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PrefsTab m_tab;
    QColor m_tint = Qt::gray;
    bool m_selected = false;
    bool m_partyMode = false;
};
