// SPDX-License-Identifier: MIT
#include "KeysPressedHere.h"

#include <QKeyEvent>

namespace kit {

bool KeysPressedHere::Drops(const QEvent& event)
{
	const bool keyEvent = event.type() == QEvent::KeyRelease ||
		event.type() == QEvent::ShortcutOverride || event.type() == QEvent::KeyPress;
	// An event made without the window system (a test's, an input method's) says nothing of a
	// key held: it has no native scan code.
	if (keyEvent && static_cast<const QKeyEvent&>(event).nativeScanCode() == 0) {
		fRepeatingFromElsewhere = false;
		return false;
	}
	switch (event.type()) {
		case QEvent::KeyRelease: {
			const auto& key = static_cast<const QKeyEvent&>(event);
			const KeyAt released{key.nativeScanCode(), key.timestamp()};
			// A release Qt marks as repeated comes with the press of the same key: still held.
			fRepeatingFromElsewhere = key.isAutoRepeat() ? !fPressed.contains(released.code)
														 : fPressed.erase(released.code) == 0;
			if (fRepeatingFromElsewhere)
				fReleasedFromElsewhere = released;
			return fRepeatingFromElsewhere;
		}
		// A press reaches the window as the override of its shortcuts first, and as a key press
		// only when no shortcut takes it.
		case QEvent::ShortcutOverride:
		case QEvent::KeyPress: {
			const auto& key = static_cast<const QKeyEvent&>(event);
			const KeyAt pressed{key.nativeScanCode(), key.timestamp()};
			fRepeatingFromElsewhere = key.isAutoRepeat() ? !fPressed.contains(pressed.code)
														 : fReleasedFromElsewhere == pressed;
			if (!fRepeatingFromElsewhere)
				fPressed.insert(pressed.code);
			return fRepeatingFromElsewhere;
		}
		case QEvent::Shortcut:
			return fRepeatingFromElsewhere;
		default:
			return false;
	}
}

}  // namespace kit
