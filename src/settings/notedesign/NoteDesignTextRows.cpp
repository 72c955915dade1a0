#include "settings/notedesign/NoteDesignTextRows.h"

#include "model/appearance/AppearanceEnums.h"
#include "model/preferences/AppPreferences.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/cards/GeneralRow.h"
#include "settings/controls/AdaptiveSegmentedControl.h"
#include "settings/notedesign/LivePreviewSliderState.h"
#include "settings/notedesign/NoteDesignSliderRow.h"
#include "store/NoteStore.h"

#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace {

constexpr DefaultListStyle textRowsListStyles[] = {DefaultListStyle::None,
                                                   DefaultListStyle::Checklist,
                                                   DefaultListStyle::Bullet};

} // namespace

NoteDesignTextRows::NoteDesignTextRows(NoteStore &store, QVBoxLayout &card, QObject *parent)
    : QObject(parent), m_store(store),
      m_size(new NoteDesignSliderRow(
          tr("Text Size"), 8, 50,
          [](double value) { return QStringLiteral("%1 pt").arg(qint64(std::trunc(value))); }, 92)),
      m_list(new AdaptiveSegmentedControl({tr("None"), tr("Checklist"), tr("Bullets")}))
{
    card.addWidget(m_size);
    m_list->setLabelFont(12, QFont::Medium);
    m_list->setFixedWidth(240);
    card.addWidget(new GeneralRow(tr("List"), {}, {}, {}, m_list));

    connect(m_size, &NoteDesignSliderRow::moved, this,
            [](double value) { LivePreviewSliderState::shared().setFontSize(value); });
    connect(m_size, &NoteDesignSliderRow::editingChanged, this, [this](bool editing) {
        if (!editing)
            commitSize();
    });
    connect(m_list, &AdaptiveSegmentedControl::chosen, this, [this](int index) {
        PreferenceBinding<DefaultListStyle>(m_store, &AppPreferences::defaultListStyle)
            .write(textRowsListStyles[index]);
    });
}

void NoteDesignTextRows::commitSize()
{
    LivePreviewSliderState &live = LivePreviewSliderState::shared();
    if (!live.fontSize())
        return;
    const double size = std::round(*live.fontSize());
    live.setFontSize(std::nullopt);
    PreferenceBinding<double>(m_store, &AppPreferences::defaultFontSize).write(size);
}

void NoteDesignTextRows::refresh(const QColor &tint)
{
    const AppPreferences &preferences = m_store.preferences();
    m_size->setTint(tint);
    m_size->setValue(LivePreviewSliderState::shared().fontSize().value_or(preferences.defaultFontSize));
    m_list->setTint(tint);
    for (int index = 0; index < 3; ++index) {
        if (textRowsListStyles[index] == preferences.defaultListStyle)
            m_list->setSelectedIndex(index);
    }
}
