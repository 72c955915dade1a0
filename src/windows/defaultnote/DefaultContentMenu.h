#pragma once

#include <QtCore/QList>

class QMenu;
class QWidget;
struct AppPreferences;
struct NoteRecord;

// The menu of objects new notes may start with, built fresh each time from the stored default
// content: an entry is disabled once its kind holds 5 objects (3 images); text blocks count as
// code blocks and emoji stickers as shapes. Each object entry carries its item identifier
// ("checklist", "shape:ellipse", ...) as data, each note entry the note's id.
namespace DefaultContentMenu {

// Owned by the caller.
QMenu *make(const AppPreferences &preferences, const QList<NoteRecord> &notes,
            QWidget *parent = nullptr);

} // namespace DefaultContentMenu
