/*
 * Builds an editable sample note from a set of inputs, keeps it in step with later ones and
 * reports the user's edits to a handler. The constructor wires up the text view, its intake
 * services, the content binding and the title band; update() then compares new inputs with the
 * view and the last applied style to refill the text, restyle it or leave it. m_programmaticUpdate
 * is raised around those writes so that change signals are not taken for typing, and m_boundText
 * holds the text last exchanged with the outside. The right-click menu and the settings button's
 * menu both end in runContentEntry.
 */
#include "windows/defaultnote/PreferencesPreviewEditor.h"

#include "editor/WritingTools.h"
#include "editor/floating/FloatingObjectInserter.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/formatting/NoteTextDefaults.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/smartcalc/SmartCalcSwitch.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/WindowDragZone.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/preferences/AppPreferences.h"
#include "model/richtext/TextAttribute.h"
#include "model/values/Identifier.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/references/NoteReferenceHostingReach.h"
#include "objects/references/links/LinkPreviewHostingReach.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/pickers/EmojiStickerPickerCoordinator.h"
#include "windows/chrome/NoteSettingsButton.h"
#include "windows/defaultnote/DefaultContentBinding.h"
#include "windows/defaultnote/DefaultContentMenu.h"
#include "windows/defaultnote/DefaultNoteDropFilter.h"
#include "windows/defaultnote/DefaultNoteIntakeServices.h"
#include "windows/defaultnote/DefaultNoteStyledText.h"
#include "windows/defaultnote/DefaultNoteTitleBand.h"
#include "windows/defaultnote/DefaultObjectBuilders.h"
#include "windows/defaultnote/DefaultObjectPickers.h"
#include "windows/defaultnote/VerticalOnlyPreviewScrollView.h"

#include <QtGui/QTextDocument>
#include <QtWidgets/QMenu>
#include <cmath>

namespace {

// An empty palette counts as no rainbow, just like an absent one.
bool hasRainbow(const DefaultNoteEditor::Inputs &inputs)
{
    return inputs.rainbowColors && !inputs.rainbowColors->isEmpty();
}

// Checklist and bullet list are folded into one flag here, so the styling is told only that the
// text is a list.
DefaultNoteStyledText::Style styleOf(const DefaultNoteEditor::Inputs &inputs)
{
    return {inputs.font, inputs.textColor, inputs.defaultUnderline,
            inputs.isChecklist || inputs.isBulletList, inputs.rainbowColors};
}

} // namespace

// The order matters: the text is filled before the change signals are connected, so the first fill
// cannot be reported as an edit, and the content binding and title band are built on a view that
// is already set up.
PreferencesPreviewEditor::PreferencesPreviewEditor(Scheduler &scheduler, NoteStore &store,
                                                   UserDefaults &defaults, const Inputs &inputs)
    : m_store(store), m_defaults(defaults), m_scroll(new VerticalOnlyPreviewScrollView(scheduler)),
      m_textView(new MirvoTextView)
{
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    // The scroll area and its viewport each fill their own background, so both are switched off to
    // let what lies behind show through.
    m_scroll->setAutoFillBackground(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setStyleSheet(QStringLiteral("background: transparent"));

    MirvoTextView &view = *m_textView;
    view.setScheduler(scheduler);
    WritingTools::disable(view);
    // The view is the only record of the two list modes; updateText reads them back from it to
    // tell whether they changed.
    view.noteTextDefaults().setChecklistMode(inputs.isChecklist);
    view.noteTextDefaults().setBulletListMode(inputs.isBulletList);
    view.disableChecklistToggle = true;
    view.restrictDropsToImagesOnly = true;
    new DefaultNoteDropFilter(*view.viewport());
    // The handler ignores every phase, so a chrome drag reported by the sample has no effect here.
    view.windowDragZone().chromeDragHandler = [](const ChromeDragPhase &) {
    };
    view.setBaseFontSize(inputs.fontSize);
    view.setAcceptRichText(true);
    view.setReadOnly(false);
    view.setTextContainerInset({21, 10});
    view.document()->setDocumentMargin(0);

    m_boundText = inputs.text;
    fillText(inputs);
    applyTypingAttributes(inputs);
    view.textColours().rainbowColors = inputs.rainbowColors;
    if (hasRainbow(inputs))
        view.textColours().applyRainbowPalette();
    view.textColours().updateInsertionPointColor(inputs.textColor, inputs.paperColor);
    view.setNoteTextOpacity(inputs.textOpacity);
    // setWidget makes the scroll area the view's owner, so the destructor deletes only the scroll
    // area.
    m_scroll->setWidget(&view);
    applyStorePreferences();

    m_intake = std::make_shared<DefaultNoteIntakeServices>(store, view);
    // showAlert is looked up when an alert arrives, so a hook assigned after construction still
    // takes effect. Without one the request goes out through the store's signal.
    m_intake->alertPresenter = [this](const AlertRequest &request) {
        if (showAlert)
            showAlert(request.message, request.informativeText);
        else
            Q_EMIT m_store.alertRequested(request);
    };
    view.setIntakeServices(m_intake);
    m_content = std::make_unique<DefaultContentBinding>(view, store);
    // The pickers are built anew for each call, so they get the hooks as they are at that moment.
    m_content->changeFolder = [this](const QUuid &shortcutID) {
        DefaultObjectPickers pickers(m_store, m_defaults, *m_textView);
        pickers.choosePath = choosePath;
        pickers.showAlert = showAlert;
        pickers.changeFolder(shortcutID);
    };
    m_content->applyTheme(inputs);

    m_titleBand = std::make_unique<DefaultNoteTitleBand>(view, store, scheduler);
    // The menu opens even if the button is of another type; only the open look depends on the
    // cast. That look is cleared on aboutToHide, with the button as context, so nothing is called
    // on a button that is gone.
    m_titleBand->onSettingsClick = [this](QWidget *button) {
        auto *settings = qobject_cast<NoteSettingsButton *>(button);
        QMenu *menu = makeContentMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (settings) {
            settings->setMenuOpen(true);
            QObject::connect(menu, &QMenu::aboutToHide, settings,
                             [settings] { settings->setMenuOpen(false); });
        }
        RowPlaceLog::logWhenShown(*menu);
        // Opens 6 pixels below the button's lower edge: a button 24 high puts the menu at y = 30
        // in the button's coordinates.
        menu->popup(button->mapToGlobal(QPoint(0, button->height() + 6)));
    };
    m_titleBand->configure(inputs);

    // The sample's right-click menu adds default content rather than editing the text.
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&view, &QWidget::customContextMenuRequested, &view, [this](const QPoint &at) {
        QMenu *menu = makeContentMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        RowPlaceLog::logWhenShown(*menu);
        // For scroll areas Qt reports the context menu position in viewport coordinates, so it is
        // mapped from the viewport and not from the view.
        menu->popup(m_textView->viewport()->mapToGlobal(at));
    });

    QObject::connect(&view, &MirvoTextView::textDidChange, &view, [this] {
        if (m_programmaticUpdate || !m_textView)
            return;
        // Recorded before the handler runs, so a contentsChanged arriving later with the same text
        // finds nothing new to report.
        m_boundText = m_textView->string();
        if (m_onTextChange)
            m_onTextChange(m_boundText);
        // New characters shift the colours along the text, so the palette is laid over it again
        // after each reported edit.
        if (m_textView->textColours().rainbowColors)
            m_textView->textColours().applyRainbowPalette();
    });
    // Edits that reach the document without a text command (drops, undo) are caught here.
    QObject::connect(view.document(), &QTextDocument::contentsChanged, &view, [this] {
        if (m_programmaticUpdate || !m_textView)
            return;
        // contentsChanged also fires when only formatting changes. Comparing with the last known
        // text keeps those, and edits already reported through textDidChange, from going out.
        const QString text = m_textView->string();
        if (text != m_boundText)
            writeBack();
    });
}

void PreferencesPreviewEditor::setReferencedNoteOpener(std::function<void(const QUuid &)> open)
{
    if (m_textView)
        setFloatingNoteReferenceOpener(m_textView->floatingObjectHost(), std::move(open));
}

PreferencesPreviewEditor::~PreferencesPreviewEditor()
{
    // The title band and the binding were built on the view, so they go first, while it still
    // exists.
    m_titleBand.reset();
    m_content.reset();
    if (m_textView)
        m_textView->smartCalc().setSmartCalcEnabled(false);
    // A Qt parent may already have destroyed the scroll area; the QPointer is then null and the
    // delete does nothing.
    delete m_scroll.data();
}

MirvoTextView *PreferencesPreviewEditor::textView() const
{
    return m_textView;
}

QMenu *PreferencesPreviewEditor::makeContentMenu()
{
    QMenu *menu = DefaultContentMenu::make(m_store.preferences(), m_store.notes(), m_textView);
    // With the text view as context the connection ends with it, so a menu that outlives the
    // sample runs nothing. The entry's identifier travels in the action's data.
    QObject::connect(menu, &QMenu::triggered, m_textView, [this](QAction *action) {
        runContentEntry(action->data().toString());
    });
    return menu;
}

// Fixed names are tried first, then a note's id, and the rest goes to DefaultObjectBuilders.
// "shape:emoji" must be caught before that last step because it needs the picker, while
// "shape:ellipse" falls through to it.
void PreferencesPreviewEditor::runContentEntry(const QString &identifier)
{
    if (!m_textView)
        return;
    MirvoTextView &view = *m_textView;
    DefaultObjectPickers pickers(m_store, m_defaults, view);
    pickers.choosePath = choosePath;
    pickers.showAlert = showAlert;
    if (identifier == QLatin1String("image"))
        pickers.insertImage();
    else if (identifier == QLatin1String("file"))
        pickers.insertFile();
    else if (identifier == QLatin1String("path"))
        pickers.insertFolderShortcut();
    else if (identifier == QLatin1String("codeBlock") || identifier == QLatin1String("textBlock"))
        view.objectInserter().insertBlankFloatingCodeBlock(identifier ==
                                                           QLatin1String("textBlock"));
    else if (identifier == QLatin1String("textBox"))
        view.objectInserter().insertFloatingTextBox();
    else if (identifier == QLatin1String("link"))
        promptAndInsertLinkPreview(view.floatingObjectHost());
    else if (identifier == QLatin1String("shape:emoji"))
        presentStickerPicker();
    else if (const std::optional<QUuid> noteID = Identifier::parse(identifier)) {
        // An id whose note is no longer in the store is dropped; it does not fall through to the
        // builders, because the else below belongs to the parse.
        if (m_store.noteByID(*noteID))
            insertNoteReference(view.floatingObjectHost(), *noteID);
    } else
        DefaultObjectBuilders::insert(view, m_defaults, identifier);
}

void PreferencesPreviewEditor::presentStickerPicker()
{
    QWidget *window = m_textView ? m_textView->window() : nullptr;
    // The picker needs an enclosing window as its host; a view that is its own window has none.
    if (!window || window == m_textView)
        return;
    const QPointer<QWidget> host(window);
    const QPointer<MirvoTextView> view(m_textView);
    // The picker is presented from a posted call, by which time the window or the view may be
    // gone; hence the guarded pointers, tested again inside.
    m_textView->scheduler().post(m_textView, [this, host, view] {
        if (!host || !view)
            return;
        EmojiStickerPickerCoordinator::shared().present(
            host, QStringLiteral("🙂"), true,
            [this, view](const QString &picked) {
                if (!view)
                    return;
                // Counted when a pick arrives and not when the picker opens, so shapes stored in
                // the meantime count towards the limit.
                const qsizetype shapes =
                    DefaultFloatingObjectSet::fromJson(m_store.preferences().defaultFloatingObjects)
                        .shapes.size();
                // A refused sticker means the limit is reached, so the picker is closed instead of
                // offering more.
                if (!DefaultObjectBuilders::insertSticker(*view, m_defaults, picked, shapes))
                    EmojiStickerPickerCoordinator::shared().close();
            },
            m_defaults);
    });
}

QWidget &PreferencesPreviewEditor::widget()
{
    return *m_scroll;
}

QWidget *PreferencesPreviewEditor::titleControlAt(QPointF widgetPoint) const
{
    if (!m_textView)
        return nullptr;
    // mapFrom requires the scroll area to be an ancestor of the view, which setWidget ensured.
    // Scrolling is included: with the view scrolled down by 40, the point (10, 5) becomes (10,
    // 45).
    return m_titleBand->controlAt(m_textView->mapFrom(m_scroll.data(), widgetPoint));
}

// Replaces the previous handler; an empty one stops the reports, while m_boundText goes on
// following the text.
void PreferencesPreviewEditor::setTextChangeHandler(std::function<void(const QString &)> handler)
{
    m_onTextChange = std::move(handler);
}

// Callers must have checked that the text view still exists.
void PreferencesPreviewEditor::writeBack()
{
    m_boundText = m_textView->string();
    if (m_onTextChange)
        m_onTextChange(m_boundText);
}

void PreferencesPreviewEditor::fillText(const Inputs &inputs)
{
    // The flag also covers documentReplaced(), so signals from that call are held back too. It is
    // lowered unconditionally at the end, so calling this inside another guarded stretch would end
    // that guard early.
    m_programmaticUpdate = true;
    DefaultNoteStyledText::fill(*m_textView->document(), inputs.text, styleOf(inputs));
    m_textView->documentReplaced();
    m_programmaticUpdate = false;
}

void PreferencesPreviewEditor::applyTypingAttributes(const Inputs &inputs)
{
    // The format starts out empty, so an underline that was switched off needs no clearing; it is
    // simply not set.
    QTextCharFormat typing;
    typing.setFont(inputs.font);
    TextFormats::setPointSize(typing, Fonts::points(inputs.font));
    typing.setForeground(inputs.textColor);
    if (inputs.defaultUnderline)
        TextFormats::set(typing, TextAttribute::UnderlineStyle, qint64(UnderlineStyleBits::Single));
    m_textView->typingAttributes().setSanitized(typing);
}

void PreferencesPreviewEditor::applyStorePreferences()
{
    // Read from the store on every call, so a changed switch reaches the sample with the next
    // update().
    const AppPreferences &preferences = m_store.preferences();
    m_textView->smartCalc().setSmartCalcEnabled(preferences.smartCalcEnabled);
    m_textView->slashCommandsEnabled = preferences.slashCommandsEnabled;
    m_textView->markdownShortcutsEnabled = preferences.markdownShortcutsEnabled;
}

// Call this only once the whole text carries the style. Recorded too early, the next update would
// see no difference and leave the old look in place.
void PreferencesPreviewEditor::rememberStyle(const Inputs &inputs)
{
    m_lastFontName = inputs.font.family();
    m_lastFontSize = Fonts::points(inputs.font);
    m_lastTextColor = inputs.textColor;
    m_lastUnderline = inputs.defaultUnderline;
    m_lastHasRainbow = hasRainbow(inputs);
}

void PreferencesPreviewEditor::update(const Inputs &inputs)
{
    if (!m_textView)
        return;
    m_titleBand->configure(inputs);
    updateText(inputs);
}

void PreferencesPreviewEditor::updateText(const Inputs &inputs)
{
    MirvoTextView &view = *m_textView;
    view.textColours().updateInsertionPointColor(inputs.textColor, inputs.paperColor);
    m_content->applyTheme(inputs);
    // Differences up to 0.001 count as equal, so rounding alone does not set the opacity again.
    if (std::abs(view.noteTextOpacity() - inputs.textOpacity) > 0.001)
        view.setNoteTextOpacity(inputs.textOpacity);
    applyStorePreferences();

    // Has to be worked out before the setters below, after which view and inputs would always
    // agree.
    const bool modeChanged = view.noteTextDefaults().isChecklistMode() != inputs.isChecklist ||
                             view.noteTextDefaults().isBulletListMode() != inputs.isBulletList;
    view.noteTextDefaults().setChecklistMode(inputs.isChecklist);
    view.noteTextDefaults().setBulletListMode(inputs.isBulletList);
    if (std::abs(view.baseFontSize() - inputs.fontSize) > 0.01)
        view.setBaseFontSize(inputs.fontSize);

    // Sizes are compared with a tolerance: 13 against 13.005 is no change, 13 against 14 is one.
    const bool fontChanged = inputs.font.family() != m_lastFontName ||
                             std::abs(Fonts::points(inputs.font) - m_lastFontSize) > 0.01;
    // The remembered colour starts out unset, so the first update over existing text always counts
    // as a colour change and restyles it.
    const bool colorChanged = m_lastTextColor != inputs.textColor;
    const bool underlineChanged = inputs.defaultUnderline != m_lastUnderline;
    const bool rainbow = hasRainbow(inputs);
    // With a palette given, nothing changed only if the view holds an equal one and the rainbow
    // was equally on or off last time. With none given, a rainbow last time or a palette still in
    // the view counts as a change, so that removing it restyles the text. This must precede the
    // assignment below, which overwrites the view's palette.
    const bool rainbowChanged =
        inputs.rainbowColors ? !(m_lastHasRainbow == rainbow && view.textColours().rainbowColors &&
                                 *view.textColours().rainbowColors == *inputs.rainbowColors)
                             : (m_lastHasRainbow || view.textColours().rainbowColors.has_value());
    view.textColours().rainbowColors = inputs.rainbowColors;

    m_boundText = inputs.text;
    // A changed list mode refills even identical text, because the list flag is part of the style
    // used for filling. A refill styles everything, so the comparisons above are then settled and
    // the style is remembered at once.
    if (view.string() != inputs.text || modeChanged) {
        fillText(inputs);
        applyTypingAttributes(inputs);
        if (rainbow)
            view.textColours().applyRainbowPalette();
        rememberStyle(inputs);
        return;
    }
    applyTypingAttributes(inputs);
    // Empty text has nothing to restyle. The style is not remembered in that case, so the
    // difference remains and is applied by a later update once there is text.
    if (!(fontChanged || colorChanged || underlineChanged || rainbowChanged) ||
        view.textLength() == 0)
        return;
    m_programmaticUpdate = true;
    // A rainbow change is passed as a colour change, so taking the palette away brings the plain
    // text colour back.
    DefaultNoteStyledText::restyle(*view.document(), styleOf(inputs), fontChanged,
                                   colorChanged || rainbowChanged, underlineChanged);
    m_programmaticUpdate = false;
    applyTypingAttributes(inputs);
    // The palette goes on last, over the colours just written; a change of font or underline alone
    // leaves it as it is. The guard is already down, but contentsChanged finds the same text and
    // reports nothing.
    if ((colorChanged || rainbowChanged) && rainbow)
        view.textColours().applyRainbowPalette();
    rememberStyle(inputs);
}
