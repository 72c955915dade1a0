#pragma once

#include "library/window/LibraryToolbarLayout.h"

#include <QtWidgets/QWidget>
#include <optional>

class LibraryTitlebarLabel;
class QWidget;

// The library window's top band, under the window manager's own title bar: the section title
// at x 308, 7 pt from the top, 42 high, reaching up to the toolbar controls, which stand
// right-aligned; the sidebar's drag band at the top-left corner. A press on the label or the
// drag band that moves past 4 pt drags the window (QWindow::startSystemMove); a shorter one on
// the label is a click (titleClicked). Drawn flat in the window colour, with no blur.
class LibraryTopBar final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int barHeight = 52;

    LibraryTopBar(QWidget *toolbar, QWidget *parent = nullptr);
    ~LibraryTopBar() override;

    LibraryTitlebarLabel &titleLabel() const { return *m_label; }
    // One top-bar pass: places the label (from where the toolbar's controls stand, or during a
    // live resize from where they stood when it started) and the drag band. Gives the band's
    // height when the toolbar could be measured; none keeps the drag band where it was.
    std::optional<double> layOutTopBar(LibraryToolbarDensity density);
    void setLiveResizing(bool resizing);

Q_SIGNALS:
    void titleClicked();

private:
    QWidget *m_toolbar;
    LibraryTitlebarLabel *m_label = nullptr;
    QWidget *m_dragBand = nullptr;
    bool m_liveResizing = false;
    std::optional<double> m_rememberedTrailingInset;
    double m_topChromeInset = 0;
};
