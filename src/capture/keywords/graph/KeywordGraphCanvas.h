#pragma once

#include "capture/keywords/graph/KeywordGraphCanvasDelegate.h"
#include "capture/keywords/graph/KeywordGraphCommand.h"
#include "model/keywords/KeywordGraphModel.h"
#include "model/keywords/KeywordGraphState.h"
#include "model/keywords/KeywordIndex.h"
#include "model/library/LibrarySection.h"

#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class KeywordGraphCanvasView;
class KeywordGraphHover;
class Scheduler;
class UserDefaults;
class QWidget;

// Between the keyword graph pane and its canvas view: makes the view, hands it the model,
// section, search and selection of every evaluation, carries out each focus request and each
// camera command once by its ticket, and turns the view's reports into the pane's state.
// Hover and selection reach the pane on a later turn, after the event that caused them.
class KeywordGraphCanvas final : public QObject, public KeywordGraphCanvasDelegate
{
    Q_OBJECT

public:
    struct Inputs
    {
        LibrarySection scope;
        KeywordGraphModel model;
        KeywordIndex index;
        QString filter;
        std::optional<QString> selectedID;
        std::optional<KeywordGraphState::FocusRequest> focusRequest;
        std::optional<KeywordGraphCommand> command;
    };
    struct Actions
    {
        std::function<void(const std::optional<QString> &)> select;
        std::function<void(const QUuid &)> openNote;
        std::function<void(const QList<QUuid> &)> openNotes;
        std::function<void(const KeywordIndex::Keyword &)> openKeywordDefinition;
        std::function<void(qint64 ticket)> consumeFocusRequest;
        std::function<void(const KeywordIndex::Keyword &)> confirmKeywordRemoval;
    };

    // `doneCommand` is the pane's last command: a canvas made after it does not replay it, so
    // a Rearrange is not repeated by switching to the shelves and back.
    KeywordGraphCanvas(UserDefaults &defaults, Scheduler &scheduler, KeywordGraphHover &hover,
                       Actions actions, const Inputs &first,
                       std::optional<KeywordGraphCommand> doneCommand, QWidget *parent);
    ~KeywordGraphCanvas() override;

    KeywordGraphCanvasView *view() const { return m_view; }
    void update(const Inputs &inputs);

    void canvasDidHover(const std::optional<KeywordGraphModel::Node> &node) override;
    void canvasDidSelect(const std::optional<QString> &nodeID) override;
    void canvasOpenNote(const QUuid &noteID) override;
    void canvasOpenAllNotes(const QString &keywordID) override;
    std::optional<KeywordIndex::Keyword> canvasKeyword(const QString &keywordID) override;
    void canvasOpenKeywordDefinition(const KeywordIndex::Keyword &keyword) override;
    void canvasConfirmKeywordRemoval(const KeywordIndex::Keyword &keyword) override;

private:
    // The selection when the model shows it, else none.
    std::optional<QString> modelSelectedID() const;
    void carryOut(KeywordGraphCommand::Kind kind);

    Scheduler &m_scheduler;
    KeywordGraphHover &m_hover;
    Actions m_actions;
    Inputs m_inputs;
    KeywordGraphCanvasView *m_view;
    qint64 m_consumedFocus = 0;
    qint64 m_consumedCommand = 0;
};
