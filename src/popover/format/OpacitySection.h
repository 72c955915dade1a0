#pragma once

#include "popover/shell/PopoverSection.h"

#include <QtCore/QUuid>

class CollapsibleRow;
class NotePopoverHost;
class OpacitySliderRow;
class QCheckBox;

// The popover's opacity panel: the note's slider ("Note", or "Note/Text" while the text's
// opacity is linked to it), the text's own slider, shown only while unlinked, and the link
// check box. Drags preview through the shared live preview and reach the store once at their
// end; the check box shows the state of the record the last refresh brought.
class OpacitySection final : public PopoverSection
{
    Q_OBJECT

public:
    explicit OpacitySection(NotePopoverHost &host, const QUuid &noteID, QWidget *parent = nullptr);
    ~OpacitySection() override;

    void refresh(const PopoverSnapshot &snapshot) override;

    OpacitySliderRow *noteRow() const { return m_noteRow; }
    OpacitySliderRow *textRow() const { return m_textRow; }
    CollapsibleRow *textRowHolder() const { return m_textHolder; }
    QCheckBox *linkBox() const { return m_link; }

private:
    NotePopoverHost &m_host;
    QUuid m_noteID;
    bool m_linked = true;
    OpacitySliderRow *m_noteRow;
    CollapsibleRow *m_textHolder;
    OpacitySliderRow *m_textRow;
    QCheckBox *m_link;
};
