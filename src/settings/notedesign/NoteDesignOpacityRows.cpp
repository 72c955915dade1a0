/*
 * Runs the sliders for the default opacity of a note and its text, either linked as one or apart.
 * Moving a slider sets only the shared live value; the end of the edit commits it to the store and
 * empties the live field. The rows for both modes exist from the start, and refresh shows those
 * that fit the stored link state. This class does not listen to the store, so the owner must call
 * refresh after a change.
 */
#include "settings/notedesign/NoteDesignOpacityRows.h"

#include "model/preferences/AppPreferences.h"
#include "settings/cards/NoteDesignToggleRow.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/notedesign/LivePreviewSliderState.h"
#include "settings/notedesign/NoteDesignSliderRow.h"
#include "store/NoteStore.h"

#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double opacityLabelWidth = 92;

// The range is the one committedOpacity clamps to, so the ends of the slider can be stored as they
// are. The shared label width gives all four rows the same label column.
NoteDesignSliderRow *opacitySlider(const QString &label)
{
    return new NoteDesignSliderRow(label, 0.1, 1.0, &NoteDesignOpacityRows::percentText,
                                   opacityLabelWidth);
}

} // namespace

NoteDesignOpacityRows::NoteDesignOpacityRows(NoteStore &store, QVBoxLayout &card, QObject *parent)
    : QObject(parent), m_store(store),
      m_link(new NoteDesignToggleRow(tr("Link note and text opacity"))),
      m_linked(opacitySlider(tr("Opacity"))), m_linkedText(opacitySlider(tr("Text Opacity"))),
      m_note(opacitySlider(tr("Note Opacity"))), m_text(opacitySlider(tr("Text Opacity")))
{
    card.addWidget(m_link);
    for (NoteDesignSliderRow *row : {m_linked, m_linkedText, m_note, m_text})
        card.addWidget(row);
    m_linkedText->hide();

    LivePreviewSliderState &live = LivePreviewSliderState::shared();
    connect(m_link, &NoteDesignToggleRow::toggledByUser, this, &NoteDesignOpacityRows::setLinked);
    // One drag moves both live values, so a preview shows the text following the note before
    // anything is stored.
    connect(m_linked, &NoteDesignSliderRow::moved, this, [&live](double value) {
        live.setOpacity(value);
        live.setTextOpacity(value);
    });
    connect(m_note, &NoteDesignSliderRow::moved, this,
            [&live](double value) { live.setOpacity(value); });
    connect(m_text, &NoteDesignSliderRow::moved, this,
            [&live](double value) { live.setTextOpacity(value); });
    // The edit has ended when the flag turns false, and only then is the store written.
    connect(m_linked, &NoteDesignSliderRow::editingChanged, this, [this](bool editing) {
        if (!editing)
            commitNote(true);
    });
    connect(m_note, &NoteDesignSliderRow::editingChanged, this, [this](bool editing) {
        if (!editing)
            commitNote(false);
    });
    connect(m_text, &NoteDesignSliderRow::editingChanged, this, [this](bool editing) {
        if (!editing)
            commitText();
    });
}

PrefsSwitch *NoteDesignOpacityRows::linkSwitch() const
{
    return &m_link->toggle();
}

// 0.347 becomes 34.7, rounds to 35 and is stored as 0.35; 0.04 is raised to 0.1. NaN would pass
// through the clamp unchanged, so a value that is not finite becomes 1.
double NoteDesignOpacityRows::committedOpacity(double value)
{
    const double rounded = std::round(value * 100) / 100;
    return std::isfinite(rounded) ? std::clamp(rounded, 0.1, 1.0) : 1.0;
}

// Rounds as committedOpacity does, so within the slider's range the label shown in a drag matches
// the value stored at its end: 0.347 reads "35%".
QString NoteDesignOpacityRows::percentText(double value)
{
    return QStringLiteral("%1%").arg(std::lround(value * 100));
}

void NoteDesignOpacityRows::setLinked(bool linked)
{
    AppPreferences copy = m_store.preferences();
    // Only a real change of the link touches the text opacity. With the note at 0.8 and the text
    // at 0.5, linking sets the text to 0.8, and a later unlinking starts it from the note's
    // opacity again.
    if (linked != copy.isDefaultTextOpacityLinked) {
        copy.defaultTextOpacity = std::clamp(copy.effectiveDefaultOpacity(), 0.1, 1.0);
        copy.hasCustomDefaultTextOpacity = true;
        copy.isDefaultTextOpacityLinked = linked;
    }
    m_store.setPreferences(std::move(copy));
}

// The argument tells which slider was released and decides only whether the live text value is
// emptied too. Whether the text opacity is stored along with the note's depends on the stored link
// state.
void NoteDesignOpacityRows::commitNote(bool linked)
{
    LivePreviewSliderState &live = LivePreviewSliderState::shared();
    // An edit that ended without moving the slider has no live value, so nothing is written and
    // the opacity is not marked as custom.
    if (!live.opacity())
        return;
    const double value = committedOpacity(*live.opacity());
    AppPreferences copy = m_store.preferences();
    copy.defaultOpacity = value;
    copy.hasCustomDefaultOpacity = true;
    if (copy.isDefaultTextOpacityLinked) {
        copy.defaultTextOpacity = value;
        copy.hasCustomDefaultTextOpacity = true;
    }
    // Emptied before the store is written. In the other order, a refresh set off by the write
    // would still read the live value, which is not rounded, instead of the stored one.
    live.setOpacity(std::nullopt);
    if (linked)
        live.setTextOpacity(std::nullopt);
    m_store.setPreferences(std::move(copy));
}

void NoteDesignOpacityRows::commitText()
{
    LivePreviewSliderState &live = LivePreviewSliderState::shared();
    if (!live.textOpacity())
        return;
    AppPreferences copy = m_store.preferences();
    // The live value must be read here, before the line below empties it.
    copy.defaultTextOpacity = committedOpacity(*live.textOpacity());
    copy.hasCustomDefaultTextOpacity = true;
    live.setTextOpacity(std::nullopt);
    m_store.setPreferences(std::move(copy));
}

void NoteDesignOpacityRows::refresh(const QColor &tint)
{
    const AppPreferences &preferences = m_store.preferences();
    const LivePreviewSliderState &live = LivePreviewSliderState::shared();
    const bool linked = preferences.isDefaultTextOpacityLinked;
    m_link->setTint(tint);
    m_link->setState(linked, false);
    m_linked->setVisible(linked);
    // Never drawn: while linked it only holds the text row's place, so the card keeps its height.
    QSizePolicy placeHolder = m_linkedText->sizePolicy();
    // The place is kept only while linked. Apart, the visible text row fills it, and keeping both
    // would make the card one row taller.
    placeHolder.setRetainSizeWhenHidden(linked);
    m_linkedText->setSizePolicy(placeHolder);
    m_note->setVisible(!linked);
    m_text->setVisible(!linked);
    // A live value wins over the stored one, so a refresh in the middle of a drag does not pull
    // the slider back.
    const double note = live.opacity().value_or(preferences.effectiveDefaultOpacity());
    const double text = live.textOpacity().value_or(preferences.effectiveDefaultTextOpacity());
    // Both rows get the note's value, the hidden one too, so it is already right when the link
    // changes and the rows swap.
    for (NoteDesignSliderRow *row : {m_linked, m_note}) {
        row->setTint(tint);
        row->setValue(note);
    }
    m_linkedText->setValue(preferences.effectiveDefaultTextOpacity());
    m_text->setTint(tint);
    m_text->setValue(text);
}
