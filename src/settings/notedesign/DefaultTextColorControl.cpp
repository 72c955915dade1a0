/*
 * Shows and edits the colour stored for the text of new notes. The pill and the eyedropper both go
 * through showPicker, whose picker writes each change straight to the store. The store's
 * preferencesChanged signal then runs refresh, which updates the pill, the reset button and an
 * open picker. No colour is kept here: what is shown is read from the store each time, and the
 * control itself remembers only whether the popover is open and which picker is in it.
 */
#include "settings/notedesign/DefaultTextColorControl.h"

#include "model/preferences/AppPreferences.h"
#include "model/values/AssignIfChanged.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/controls/ColorChip.h"
#include "settings/controls/PrefsSymbolButton.h"
#include "store/NoteStore.h"
#include "widgets/color/MirvoColorPicker.h"
#include "widgets/popovers/SafePopover.h"
#include "windows/services/PreferencesServices.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>

namespace {

// The swatch and the word on a chip capsule.
class TextColorPill final : public QAbstractButton
{
public:
    explicit TextColorPill(QWidget *parent) : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
    }
    void setLook(QStringList swatch, const QString &word)
    {
        m_swatch = std::move(swatch);
        setText(word);
        setAccessibleName(QCoreApplication::translate("DefaultTextColorControl", "Text Color"));
        setAccessibleDescription(word);
        // The size hint is worked out from the word, so the layout has to ask for it again.
        updateGeometry();
        // Needed even when the word stays the same: one custom colour replacing another changes
        // only the swatch.
        update();
    }
    QSize sizeHint() const override { return ColorChip::sizeFor(text()); }

protected:
    void paintEvent(QPaintEvent *) override { ColorChip::paint(*this, text(), m_swatch); }

private:
    QStringList m_swatch;
};

} // namespace

DefaultTextColorControl::DefaultTextColorControl(PreferencesServices &services, QWidget *parent)
    : QWidget(parent), m_services(services), m_pill(new TextColorPill(this)),
      m_eyedropper(new PrefsSymbolButton(QStringLiteral("eyedropper"),
                                         PrefsSymbolButton::Backing::tile, this)),
      m_reset(new PrefsSymbolButton(QStringLiteral("arrow.counterclockwise"),
                                    PrefsSymbolButton::Backing::bare, this)),
      m_popover(new SafePopover(
          *m_pill, m_showingPicker, [this](bool shown) { showPicker(shown); },
          services.preferencesScheduler()))
{
    // The popover is built without a parent, so it is tied to the control's lifetime here.
    m_popover->setParent(this);
    for (const auto &[button, help] :
         {std::pair{m_eyedropper, tr("Open the text color picker")},
          std::pair{m_reset, tr("Reset to note color's default text color")}}) {
        button->setToolTip(help);
        button->setAccessibleName(help);
    }
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_pill);
    row->addWidget(m_eyedropper);
    row->addWidget(m_reset);
    row->addStretch(1);
    // Clicks only ask for the picker to open. The popover reports its own changes through the
    // callback given to it above, which ends in showPicker too.
    connect(m_pill, &QAbstractButton::clicked, this, [this] { showPicker(true); });
    connect(m_eyedropper, &QAbstractButton::clicked, this, [this] { showPicker(true); });
    connect(m_reset, &QAbstractButton::clicked, this,
            [this] { m_services.resetPreferencesDefaultTextColor(); });
    connect(&services.preferencesStore(), &NoteStore::preferencesChanged, this,
            [this] { refresh(); });
    // The signal tells only of later changes, so the first look is set by hand.
    refresh();
}

// Takes the stored text unchecked, while swatchHexes takes only a valid one, so with an invalid
// custom value the picker and the swatch start from different texts.
QString DefaultTextColorControl::pickerHex() const
{
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    return preferences.customDefaultTextColorHex.value_or(
        preferences.automaticDefaultTextColorHex());
}

QStringList DefaultTextColorControl::swatchHexes() const
{
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    if (std::optional<QStringList> palette = preferences.defaultRainbowTextHexes();
        palette && !palette->isEmpty()) {
        // The palette is a local copy, so the extra entry does not reach the preferences: A, B, C
        // is returned as A, B, C, A.
        palette->append(palette->constFirst());
        return *palette;
    }
    return {preferences.validCustomDefaultTextColorHex().value_or(
        preferences.automaticDefaultTextColorHex())};
}

// Tests whether a value is stored, not whether it is valid, which is the same test refresh uses
// for the reset button. An invalid value therefore reads "Custom" beside the automatic colour and
// can still be reset.
QString DefaultTextColorControl::word() const
{
    return m_services.preferencesStore().preferences().customDefaultTextColorHex ? tr("Custom")
                                                                                 : tr("Default");
}

void DefaultTextColorControl::showPicker(bool shown)
{
    // A repeated state stops here, so clicking the pill while the picker is open does not build a
    // second one.
    if (!assignIfChanged(m_showingPicker, shown))
        return;
    m_popover->update(shown, Qt::BottomEdge, [this]() -> QWidget * {
        auto *picker = new MirvoColorPicker(MirvoColorPicker::Layout::Full);
        // Set before hexChanged is connected, so that opening the picker cannot store the
        // automatic colour as a custom one.
        picker->setHex(pickerHex());
        // The text colour keeps no saved colours.
        picker->saveButton()->hide();
        connect(picker, &MirvoColorPicker::hexChanged, this, [this](const QString &hex) {
            PreferenceBinding<std::optional<QString>>(m_services.preferencesStore(),
                                                      &AppPreferences::customDefaultTextColorHex)
                .write(hex);
        });
        // A guarded pointer: it turns null when the picker is destroyed, which is what refresh
        // tests before using it.
        m_picker = picker;
        return picker;
    });
}

// Runs after every preference change, including the picker's own writes. In that case the picker
// already holds the stored text, and the comparison at the end keeps it from being set again in
// the middle of a drag.
void DefaultTextColorControl::refresh()
{
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    // The cast holds because the constructor makes m_pill a TextColorPill and nothing assigns it
    // again.
    static_cast<TextColorPill *>(m_pill)->setLook(swatchHexes(), word());
    m_reset->setVisible(preferences.customDefaultTextColorHex.has_value());
    // An open picker follows a change made elsewhere, such as the reset.
    if (m_picker && m_picker->hex() != pickerHex())
        m_picker->setHex(pickerHex());
}
