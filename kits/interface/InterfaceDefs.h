// SPDX-License-Identifier: MIT
// The Interface Kit's constants: system colours, resizing modes, view and window flags.
#ifndef INTERFACE_DEFS_H
#define INTERFACE_DEFS_H

#include <GraphicsDefs.h>

enum color_which {
	B_PANEL_BACKGROUND_COLOR,
	B_PANEL_TEXT_COLOR,
	B_DOCUMENT_BACKGROUND_COLOR,
	B_DOCUMENT_TEXT_COLOR,
	B_CONTROL_BACKGROUND_COLOR,  // a push button's face
	B_CONTROL_TEXT_COLOR,
	B_CONTROL_HIGHLIGHT_COLOR,       // the background of selected text
	B_CONTROL_HIGHLIGHT_TEXT_COLOR,  // selected text
	B_DISABLED_TEXT_COLOR,
};

// The system colours: the desktop's palette, taken when the application starts. Before that,
// and where the desktop gives none, a light palette.
rgb_color ui_color(color_which which);

// How a view follows its parent when the parent is resized: an edge it follows keeps its distance
// to the parent's same edge. B_FOLLOW_NONE keeps the view where it is, like left and top.
enum : uint32 {
	B_FOLLOW_NONE = 0x0,
	B_FOLLOW_LEFT = 0x1,
	B_FOLLOW_RIGHT = 0x2,
	B_FOLLOW_TOP = 0x4,
	B_FOLLOW_BOTTOM = 0x8,
	B_FOLLOW_ALL_SIDES = B_FOLLOW_LEFT | B_FOLLOW_RIGHT | B_FOLLOW_TOP | B_FOLLOW_BOTTOM,
};

// View flags.
enum : uint32 {
	B_WILL_DRAW = 0x20000000,
	B_NAVIGABLE = 0x02000000,  // reachable with the keyboard's Tab key
};

enum alignment {
	B_ALIGN_LEFT,
	B_ALIGN_RIGHT,
	B_ALIGN_CENTER,
};

enum border_style {
	B_PLAIN_BORDER,
	B_FANCY_BORDER,
	B_NO_BORDER,
};

enum window_type {
	B_TITLED_WINDOW = 1,  // title bar and frame
	B_DOCUMENT_WINDOW,    // the same
	B_MODAL_WINDOW,       // blocks input to the application's other windows
	B_FLOATING_WINDOW,    // a tool window that stays above the others
	B_BORDERED_WINDOW,    // no title bar
	B_NO_BORDER_WINDOW,   // no title bar
};

// Window flags.
enum : uint32 {
	B_NOT_RESIZABLE = 0x00000002,
	B_NOT_CLOSABLE = 0x00000020,
	B_NOT_ZOOMABLE = 0x00000040,
	B_NOT_MINIMIZABLE = 0x00004000,
};

enum : uint32 {
	B_CURRENT_WORKSPACE = 0,
};

// Keys of shortcuts besides the letters and digits, which stand for themselves (a letter in
// either case).
enum : uint32 {
	B_BACKSPACE = 0x08,
	B_ESCAPE = 0x1B,
	B_SPACE = 0x20,
	B_DELETE = 0x7F,
};

// A key pressed in a view that has no use of its own for it, delivered to the window's focus view
// (KeyDown()): "bytes" the key's character.
enum : uint32 {
	B_KEY_DOWN = 0x5F4B5944,  // '_KYD'
};

// Modifier keys. The command key is the keyboard's Ctrl.
enum : uint32 {
	B_SHIFT_KEY = 0x00000001,
	B_COMMAND_KEY = 0x00000002,
};

#endif  // INTERFACE_DEFS_H
