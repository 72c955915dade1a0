#pragma once

#include "capture/keywords/graph/KeywordGraphCommand.h"
#include "model/keywords/KeywordShelfMode.h"

#include <QtWidgets/QWidget>
#include <functional>

class KeywordGraphListToggle;
class KeywordGraphState;
class QAbstractButton;
class QLabel;
class QMenu;
class QToolButton;

// The 48-point bar over the keyword graph: how many keywords and notes are in view, and, for
// the web, the zoom buttons and the "Display" menu with the display switches, Actual Size and
// Rearrange, then the switch between Web and Shelves and the keyword list's toggle. The
// switches are the graph state's, saved as they flip; the commands go to the pane. Narrow, it
// drops the menu's label and moves the zoom commands into the menu, shortening its counts to
// the keywords alone and then to their number; narrower still, the switch shows symbols.
class KeywordGraphStrip final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int stripHeight = 48;

    KeywordGraphStrip(KeywordGraphState &state,
                      std::function<void(KeywordGraphCommand::Kind)> send,
                      QWidget *parent = nullptr);

    void setCounts(qsizetype keywords, qsizetype notes);
    // "2 keywords · 2 notes".
    static QString countsText(qsizetype keywords, qsizetype notes);

    // 1 to 3: the first of the three arrangements that fits.
    int arrangement() const { return m_arrangement; }
    QAbstractButton *segment(KeywordShelfMode mode) const;
    QAbstractButton *zoomButton(KeywordGraphCommand::Kind kind) const;
    QMenu *optionsMenu() const { return m_menu; }
    KeywordGraphListToggle *listToggle() const { return m_listToggle; }
    QString shownCounts() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void sync();
    void arrange();
    enum class Counts { full, keywords, number };
    void applyArrangement(int arrangement, Counts counts);
    bool fits();
    void rebuildMenu();

    KeywordGraphState &m_state;
    std::function<void(KeywordGraphCommand::Kind)> m_send;
    qsizetype m_keywords = 0;
    qsizetype m_notes = 0;
    int m_arrangement = 1;
    QLabel *m_counts;
    QList<QToolButton *> m_zoomButtons;
    QList<QWidget *> m_dividers;
    QToolButton *m_options;
    QMenu *m_menu;
    QToolButton *m_web;
    QToolButton *m_shelves;
    KeywordGraphListToggle *m_listToggle;
};
