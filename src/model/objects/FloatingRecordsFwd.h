#pragma once

// Every kind of floating object's record, declared for the headers that name them all.
struct FloatingChecklist;
struct FloatingClicker;
struct FloatingCodeBlock;
struct FloatingContactCard;
struct FloatingCountdown;
struct FloatingDivider;
struct FloatingFileAttachment;
struct FloatingFocusTimer;
struct FloatingFolderShortcut;
struct FloatingImage;
struct FloatingLinkPreview;
struct FloatingMindMap;
struct FloatingNoteReference;
struct FloatingProgress;
struct FloatingShape;
struct FloatingShortcut;
struct FloatingTable;
struct FloatingTextBox;
struct FloatingVideo;
