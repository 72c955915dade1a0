/*
 * Places a divider, a checklist or a text box in a note, and lists the screen frames for a panel
 * beside a window. The divider is built here and applied with the whole record list, while the
 * other two are made by the checklist hosting and the object inserter.
 */
#include "windows/insert/NoteInserts.h"

#include "editor/floating/FloatingObjectInserter.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/FloatingDivider.h"
#include "objects/checklists/ChecklistHosting.h"
#include "objects/dividers/DividerGeometry.h"
#include "objects/hosting/FloatingInsertionOrigin.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/desktop/PlacementScreenFrames.h"
#include "platform/desktop/ScreenSpace.h"
#include "windows/insert/InsertFocus.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <algorithm>
#include <cmath>

QList<Rect> NoteInserts::screenFramesForPlacement(const QWidget &window)
{
    // frameGeometry includes the window's title bar and borders, so the placement starts from its
    // outer edge.
    return PlacementScreenFrames::forWindow(ScreenSpace::fromQt(QRectF(window.frameGeometry())));
}

void NoteInserts::insertDivider(const QUuid &noteID)
{
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    if (!textView)
        return;
    FloatingObjectHost &host = textView->floatingObjectHost();
    QList<FloatingDivider> list = FloatingRecords<FloatingDivider>::of(host);
    // The spot is sought for a box as wide as the text view, and only the y of the answer is used.
    const Point origin = FloatingObjectsShared::insertionOrigin(
        *textView, {double(textView->width()), DividerGeometry::viewHeight});
    FloatingDivider divider;
    divider.id = QUuid::createUuid();
    // std::clamp would let a NaN through, so finiteness is tested first: NaN or infinity gives 0,
    // -12 gives 0 and 2,500,000 gives 1,000,000.
    divider.y = std::isfinite(origin.y) ? std::clamp(origin.y, 0.0, 1'000'000.0) : 0;
    list.append(divider);
    FloatingRecords<FloatingDivider>::apply(host, list, QStringLiteral("Insert Divider"));
}

void NoteInserts::insertChecklist(const QUuid &noteID)
{
    MirvoTextView *textView = m_windows.liveTextView(noteID);
    ChecklistHosting *checklists =
        textView ? ChecklistHosting::of(textView->floatingObjectHost()) : nullptr;
    if (!checklists)
        return;
    // Focus first, then the spot, so the origin is worked out from the view as it stands with the
    // note in front.
    InsertFocus::bringForward(m_windows, noteID, *textView);
    checklists->insertChecklist(FloatingObjectsShared::insertionOrigin(*textView, {280, 120}),
                                m_defaults);
}

void NoteInserts::insertTextBox(const QUuid &noteID)
{
    if (MirvoTextView *textView = m_windows.liveTextView(noteID))
        textView->objectInserter().insertFloatingTextBox();
}
