#pragma once

#include "model/library/LibraryViewMode.h"

#include <QtWidgets/QWidget>

class QToolButton;

// The toolbar's view-mode switch ("library.view-mode", accessible name "View"): a segmented row
// of icon-only buttons, one per mode the section offers, the mode in force checked. Each
// segment is named by its mode ("Cards", "List", "Graph").
// Choosing another segment reports it (modeChosen); the checks stay as last rendered until the
// library view renders again.
class LibraryViewModeSwitch final : public QWidget
{
    Q_OBJECT

public:
    explicit LibraryViewModeSwitch(QWidget *parent = nullptr);

    void render(const QList<LibraryViewMode> &segments, LibraryViewMode current,
                const QString &help, bool isDark);
    // The segment of `mode`, null when the switch does not offer it.
    QToolButton *segment(LibraryViewMode mode) const;

Q_SIGNALS:
    void modeChosen(LibraryViewMode mode);

private:
    void rebuildSegments(const QList<LibraryViewMode> &segments);
    void applyChecks();

    QList<std::pair<LibraryViewMode, QToolButton *>> m_segments;
    LibraryViewMode m_current = LibraryViewMode::cards;
    bool m_isDark = false;
};
