#pragma once

#include <QtWidgets/QWidget>

// The library window's chrome behind the title and toolbar (LibraryChromeBackdrop's bands and
// hairline), blind to the mouse. The sidebar's colour continues up under the title bar, as if
// the sidebar ran the window's full height, so its shorter band fades into the same colour.
// The window keeps it over the whole width from the top, as tall as the content's band, above
// the sidebar and the content and below the top bar, which draws nothing of its own.
class LibraryToolbarBackdrop final : public QWidget
{
    Q_OBJECT

public:
    explicit LibraryToolbarBackdrop(QWidget *window);

    // The toolbar band's height above the content and the appearance; repaints on a change.
    void setInset(double inset);
    void setDark(bool isDark);
    double inset() const { return m_inset; }
    bool isDark() const { return m_isDark; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_inset = 0;
    bool m_isDark = false;
};
