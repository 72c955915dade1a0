/*
 * Ties two opacity sliders and a link check box to one note. Values flow in through refresh, which
 * copies the record's opacities and link state into the widgets; edits flow out through the rows'
 * callbacks and the check box, which call the host with the note's id. The section stores no
 * edited value itself: even the link flag changes only when a refresh brings it.
 */
#include "popover/format/OpacitySection.h"

#include "model/appearance/NoteLivePreviewState.h"
#include "model/popover/FormatPanelValues.h"
#include "platform/desktop/fonts/Fonts.h"
#include "popover/format/OpacitySliderRow.h"
#include "popover/shell/PopoverSnapshot.h"
#include "widgets/layout/CollapsibleRow.h"
#include "windows/services/NotePopoverHost.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>

OpacitySection::OpacitySection(NotePopoverHost &host, const QUuid &noteID, QWidget *parent)
    : PopoverSection(parent), m_host(host), m_noteID(noteID),
      m_noteRow(new OpacitySliderRow(
          FormatPanelValues::lowestNoteSliderOpacity, 1,
          {[this](double value) { m_host.commitNoteOpacity(m_noteID, value); },
           [this](double value) {
               // While linked, one drag previews both: at 0.7 it passes 0.7 and 0.7, unlinked 0.7
               // and no text value. The flag is read at each step, not when the row is built.
               NoteLivePreviewState::shared().setPreview(
                   m_noteID, value, m_linked ? std::optional(value) : std::nullopt);
           },
           [this](bool held) { m_host.holdGIFAnimations(held); }},
          this)),
      m_textHolder(new CollapsibleRow(new QWidget, true, this)),
      m_textRow(new OpacitySliderRow(
          FormatPanelValues::lowestOpacity, 1,
          {[this](double value) { m_host.commitTextOpacity(m_noteID, value); },
           [this](double value) {
               NoteLivePreviewState::shared().setPreview(m_noteID, std::nullopt, value);
           },
           [this](bool held) { m_host.holdGIFAnimations(held); }},
          m_textHolder->content())),
      m_link(new QCheckBox(tr("Link note and text opacity"), this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_noteRow);
    auto *textColumn = new QVBoxLayout(m_textHolder->content());
    textColumn->setContentsMargins(0, 8, 0, 0);
    textColumn->addWidget(m_textRow);
    m_textRow->setLabel(tr("Text"), tr("Text opacity"));
    column->addWidget(m_textHolder);
    column->addSpacing(13);
    m_link->setFont(Fonts::sized(m_link->font(), 12));
    column->addWidget(m_link);
    connect(m_link, &QCheckBox::toggled, this,
            [this](bool linked) { m_host.setTextOpacityLinked(m_noteID, linked); });
}

// A drag still under way commits while the section, whose host and note its rows use, is whole.
OpacitySection::~OpacitySection()
{
    // Each row gives up its drag value here, so the rows' own destructors, which run later from
    // the base class, find nothing left to commit through these callbacks.
    m_noteRow->endEditing();
    m_textRow->endEditing();
}

void OpacitySection::refresh(const PopoverSnapshot &snapshot)
{
    if (!snapshot.note)
        return;
    const NoteRecord &note = *snapshot.note;
    m_linked = note.isTextOpacityLinked;
    if (m_linked)
        m_noteRow->setLabel(tr("Note/Text"), tr("Note and text opacity"));
    else
        m_noteRow->setLabel(tr("Note"), tr("Note opacity"));
    m_noteRow->setStoredValue(note.opacity);
    m_textRow->setStoredValue(note.textOpacity);
    QColor tint = snapshot.accentTint;
    m_link->setPalette([&] {
        QPalette shown = m_link->palette();
        shown.setColor(QPalette::Highlight, tint);
        return shown;
    }());
    // The check box has already taken the tint with its alpha unchanged; only the sliders get it
    // at 0.85.
    tint.setAlphaF(0.85f);
    m_noteRow->setTint(tint);
    m_textRow->setTint(tint);
    // Shown or collapsed at once, without animation.
    m_textHolder->setExpanded(!m_linked);
    // Setting the box from the record must not emit toggled, or a refresh would send the link
    // state back to the host.
    const QSignalBlocker quiet(m_link);
    m_link->setChecked(m_linked);
}
