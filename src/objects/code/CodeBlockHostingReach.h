#pragma once

#include <QtCore/QList>

enum class CodeThemePreset;
class FloatingObjectHost;
class QUuid;
class UserDefaults;
struct CodeSnippet;

// What the code blocks' controller and the code search ask of the kind's hosting on a note,
// out of CodeBlockHosting, so those sources need not include it (the definitions are in
// CodeBlockHosting.cpp). Each finds the hosting as CodeBlockHosting::of does.

// The user's default themes for new blocks; none without the hosting.
UserDefaults *codeBlockUserDefaults(const FloatingObjectHost &host);
// The theme on every text block, or every code block; false without the hosting.
bool applyThemeToAllBlocks(FloatingObjectHost &host, bool textBlocks, CodeThemePreset preset);
// The block's editor in the text if the controller holds it, else its editor window; false
// without the hosting.
bool openCodeBlockEditor(FloatingObjectHost &host, const QUuid &id);
// One snippet per floating block; none while the kind is not installed on the note.
QList<CodeSnippet> installedCodeBlockSnippets(const FloatingObjectHost &host);
