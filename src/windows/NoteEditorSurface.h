#pragma once

#include "model/NoteFontChoice.h"
#include "windows/NoteEditorResolvedAppearance.h"

#include <QtCore/QUuid>
#include <QtWidgets/QWidget>

class QLabel;

// Hosts the note's editor. Until the rich-text view exists it shows the note's text, read only,
// in the note's font and colours. It is rebuilt only when one of its inputs changes.
class NoteEditorSurface : public QWidget
{
    Q_OBJECT

public:
    struct Inputs
    {
        QUuid noteID;
        QString text;
        double fontSize = 18;
        NoteFontChoice fontChoice;
        NoteEditorResolvedAppearance appearance;
        int nwmStateRevision = 0;
        int crossNoteRevision = 0;
        bool isDormant = false;
        bool isCollapsed = false;
        bool titleShown = false;
        double effectiveOpacity = 1;
        double effectiveTextOpacity = 1;

        bool operator==(const Inputs &) const = default;
    };

    explicit NoteEditorSurface(QWidget *parent = nullptr);

    // Applies new inputs; answers whether the editor was rebuilt.
    bool setInputs(const Inputs &inputs);
    const Inputs &inputs() const { return m_inputs; }
    // How many times the editor was rebuilt.
    int buildCount() const { return m_buildCount; }

private:
    void rebuild();

    Inputs m_inputs;
    QLabel *m_placeholder;
    int m_buildCount = 0;
};
