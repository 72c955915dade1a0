#pragma once

class FloatingObjectHost;
class QUuid;

// What an insert menu and the preferences' sample note ask of the note references' hosting on a
// note, as NoteReferenceHosting's insert and refreshViews answer, out of the class, so they need
// not include it (the definitions are in NoteReferenceHosting.cpp). The kind is installed.
QUuid insertNoteReference(FloatingObjectHost &host, const QUuid &targetNoteID);
// The cards show their notes as they are now.
void refreshNoteReferenceViews(const FloatingObjectHost &host);
