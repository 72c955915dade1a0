#pragma once

#include "library/toolbar/LibraryToolbarLayout.h"

#include <QtWidgets/QWidget>
#include <optional>

class LibraryTitlebarLabel;
class QWidget;

// The library window's top band, under the window manager's own title bar: the section title
// at x 308, 7 pt from the top, 42 high, reaching up to the toolbar controls, which stand
// right-aligned and vertically centred; the sidebar's drag band at the top-left corner. A press
// on the label or the drag band that moves past 4 pt drags the window
// (QWindow::startSystemMove); a shorter one on the label is a click (titleClicked). It draws
// no background: the window's toolbar backdrop shows through.
//
// The window runs layOutTopBar on every configure, resize and activation (and on each pass of
// its reveal gate, with the toolbar's result as toolbarMeasured), brackets a live resize with
// setLiveResizing(true/false) and lays out once more when it ends. The label's colours are read
// when painted: after a change of the program's dark mode an update() of the bar is enough.
class LibraryTopBar final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 52;

    LibraryTopBar(QWidget *toolbar, QWidget *parent = nullptr);
    ~LibraryTopBar() override;

    LibraryTitlebarLabel &titleLabel() const { return *m_label; }
    const QWidget &sidebarDragBand() const { return *m_dragBand; }
    // One top-bar pass: places the label (from where the toolbar's controls stand, or during a
    // live resize from where they stood when it started) and the drag band. Gives the band's
    // height when the toolbar could be measured; none keeps the drag band where it was.
    std::optional<double> layOutTopBar(LibraryToolbarDensity density);
    // Starting a live resize remembers how far the controls stand from the right edge, for the
    // title to keep that distance until the resize ends.
    void setLiveResizing(bool resizing);
    // The band height last measured (0 before the first), which the content keeps clear of.
    double topChromeInset() const { return m_topChromeInset; }

Q_SIGNALS:
    void titleClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeToolbar();
    std::optional<double> measuredLeadingToolbarItemX() const;

    QWidget *m_toolbar;
    LibraryTitlebarLabel *m_label = nullptr;
    QWidget *m_dragBand = nullptr;
    bool m_liveResizing = false;
    std::optional<double> m_rememberedTrailingInset;
    double m_topChromeInset = 0;
};
