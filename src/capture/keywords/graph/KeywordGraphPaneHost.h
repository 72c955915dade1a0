#pragma once

#include "model/library/LibrarySection.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class KeywordServices;

// What the library hands its keyword graph pane at every render: the section in view, the ids
// of its notes (none for every note) and the search, trimmed.
struct KeywordGraphPaneInputs
{
    LibrarySection scope;
    std::optional<QSet<QUuid>> scopeNoteIDs;
    QString search;

    bool operator==(const KeywordGraphPaneInputs &) const = default;
};

// What the pane asks of the library: open one note, open several, and show All Notes with an
// empty search so that a keyword outside the section can be seen.
struct KeywordGraphPaneActions
{
    std::function<void(const QUuid &noteID)> openNote;
    std::function<void(const QList<QUuid> &noteIDs)> openNotes;
    std::function<void()> showAllNotes;
};

// The library's keyword graph pane as the library sees it.
class KeywordGraphPaneHost : public QWidget
{
public:
    using QWidget::QWidget;

    virtual void setInputs(const KeywordGraphPaneInputs &inputs) = 0;
};

namespace CaptureService {

// None while the program has no keyword graph.
KeywordGraphPaneHost *makeKeywordGraphPane(KeywordServices &services,
                                           KeywordGraphPaneActions actions,
                                           QWidget *parent = nullptr);

} // namespace CaptureService
