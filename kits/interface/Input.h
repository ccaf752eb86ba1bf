// What the user does, as the Qt side reports it to the kits. GUI thread, with the window locked,
// except CloseRequested(): it only posts to the window, and posting waits for no looper's lock.
#ifndef KIT_INPUT_H
#define KIT_INPUT_H

#include <Rect.h>
#include <SupportDefs.h>

#include <cstddef>
#include <optional>
#include <string>

namespace kit {

class WindowCore;
struct ControlCore;
struct TextCore;
struct ViewCore;

namespace input {

// The user changed the text to text: it is stored without any NUL character it holds, and a
// field's modification message is posted.
void TextTyped(TextCore& textView, std::string text);
// The user pasted text into a field that has room for `room` more bytes at its selection (the
// caller knows the selection): the window's paste reader may spread it over several fields, each
// then changed as if typed. Otherwise the answer is what the field is to insert at its
// selection, cut to the room it has.
std::optional<std::string> TextPasted(WindowCore& window, TextCore& field, std::string text,
	int32 room);
// Enter in a text control's field.
void FieldEntered(TextCore& field);
// A click on a button or a radio button.
void ControlClicked(ControlCore& control);
// The keyboard focus moved to the widget of this view.
void FocusMoved(WindowCore& window, ViewCore& view);
// The index-th of the window's shortcuts, by its key or from a field's context menu.
void ShortcutPressed(WindowCore& window, std::size_t index);
// The close box.
void CloseRequested(WindowCore& window);
// The window system moved or resized the content area; views follow by their resizing modes.
void FrameChanged(WindowCore& window, BRect frame);

}  // namespace input
}  // namespace kit

#endif  // KIT_INPUT_H
