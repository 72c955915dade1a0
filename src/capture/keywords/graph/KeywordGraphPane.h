#pragma once

#include "capture/keywords/graph/KeywordGraphCommand.h"
#include "capture/keywords/graph/KeywordGraphPaneHost.h"
#include "model/keywords/KeywordGraphState.h"
#include "model/keywords/KeywordIndex.h"
#include "platform/desktop/AlertRequest.h"

#include <memory>
#include <optional>

class KeywordGraphCanvas;
class KeywordGraphEmptyCard;
class KeywordGraphHover;
class KeywordGraphInspector;
class KeywordGraphLegend;
class KeywordGraphList;
class KeywordGraphStrip;
class KeywordGraphUndoBar;
class KeywordServices;
class KeywordShelvesPane;
class QLabel;
class Scheduler;

// The library's keyword graph: the section's keywords as a web on the canvas or as shelves,
// the empty card while no note holds a keyword, a message over a web left without nodes, and
// the undo bar while a removal can be taken back. It evaluates once per turn after the index,
// the graph state, the section or the search changed, building the scoped index and the model
// afresh; the canvas skips what it already shows. A request to show a keyword outside the
// section, or made while searching, turns the library to All Notes. Beside the graph stand
// the keyword list, or the inspector of the selected keyword. Shown, it has the index
// rebuilt; gone, it forgets the removals it could take back.
class KeywordGraphPane final : public KeywordGraphPaneHost
{
    Q_OBJECT

public:
    enum class Content { emptyCard, shelves, web };

    KeywordGraphPane(KeywordServices &services, KeywordGraphState &state, Scheduler &scheduler,
                     KeywordGraphPaneActions actions, QWidget *parent = nullptr);
    ~KeywordGraphPane() override;

    void setInputs(const KeywordGraphPaneInputs &inputs) override;
    void sendCommand(KeywordGraphCommand::Kind kind);

    // Evaluates now what a pending evaluation would.
    void refresh();

    Content content() const { return m_content; }
    // None unless the web shows; its view is the canvas.
    KeywordGraphCanvas *canvas() const { return m_canvas.get(); }
    KeywordShelvesPane *shelves() const { return m_shelves; }
    // Over the web and the shelves; hidden with the empty card.
    KeywordGraphStrip *strip() const { return m_strip; }
    // Along the foot of the web only.
    KeywordGraphLegend *legend() const { return m_legend; }
    // The column beside the graph, while its switch is on: the inspector while a keyword of
    // the section is selected, at any width; else the list from 660 points wide.
    KeywordGraphList *keywordList() const;
    KeywordGraphInspector *inspector() const;
    static constexpr int columnNeedsWidth = 660;
    KeywordGraphHover &hover() const { return *m_hover; }
    const std::optional<KeywordGraphCommand> &command() const { return m_command; }
    // The message over an empty web: its title and line; none while nodes show.
    std::optional<std::pair<QString, QString>> message() const;
    // None while nothing can be taken back.
    KeywordGraphUndoBar *undoBar() const;
    // "Remove “API” as a keyword from 2 notes?", counting the notes that hold its pills.
    static AlertRequest removalAlert(const KeywordIndex::Keyword &keyword);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void scheduleRefresh();
    void handleFocusRequest();
    void showContent(Content content);
    void showWeb(const KeywordIndex &scoped);
    void placeChildren();
    void openNotesConfirmingMany(const QList<QUuid> &noteIDs);
    void confirmKeywordRemoval(const KeywordIndex::Keyword &keyword);

    KeywordServices &m_services;
    KeywordGraphState &m_state;
    Scheduler &m_scheduler;
    KeywordGraphPaneActions m_actions;
    KeywordGraphPaneInputs m_inputs;
    std::unique_ptr<KeywordGraphHover> m_hover;
    std::optional<KeywordGraphCommand> m_command;
    qint64 m_commandTicket = 0;
    Content m_content = Content::emptyCard;
    KeywordGraphEmptyCard *m_emptyCard;
    KeywordShelvesPane *m_shelves;
    KeywordGraphStrip *m_strip;
    KeywordGraphLegend *m_legend;
    KeywordGraphList *m_list;
    KeywordGraphInspector *m_inspector;
    QWidget *m_columnLine;
    bool m_showsColumn = false;
    bool m_inspects = false;
    std::unique_ptr<KeywordGraphCanvas> m_canvas;
    QWidget *m_message;
    QLabel *m_messageTitle;
    QLabel *m_messageLine;
    KeywordGraphUndoBar *m_undoBar;
    bool m_refreshPending = false;
};
