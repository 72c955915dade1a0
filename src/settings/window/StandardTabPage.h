#pragma once

#include "model/preferences/PrefsTab.h"

#include <QtWidgets/QScrollArea>

#include <functional>

class QVBoxLayout;

// The frame of the General, Fan & Spring and the other narrow tabs: a centred column at most
// 580 points wide with 40 points at the sides and the standard insets above and below, in a
// vertical scroll area. A turn after its layout changes it reports its content height.
class StandardTabPage final : public QScrollArea
{
public:
    using HeightReport = std::function<void(double height, PrefsTab tab)>;

    StandardTabPage(PrefsTab tab, HeightReport report, QWidget *parent = nullptr);

    PrefsTab tab() const { return m_tab; }
    // The column the tab's cards go into, centred, 12 points apart.
    QVBoxLayout &column() const { return *m_column; }
    // The height the column needs at its width.
    double contentHeight() const;
    void reportHeight();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PrefsTab m_tab;
    HeightReport m_report;
    QWidget *m_columnWidget;
    QVBoxLayout *m_column;
    bool m_reportQueued = false;
};
