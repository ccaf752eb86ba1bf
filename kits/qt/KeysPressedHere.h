// SPDX-License-Identifier: MIT
// The keys pressed while a window had the keyboard, so that a key held down from elsewhere has no
// effect in it: a key that closed another window (Escape) goes on repeating into the window that
// gets the keyboard next, and would close it too, or type into it. Such a repeat (the release of a
// key never pressed here, the press the server sends with it, a press Qt marks as repeated), the
// shortcut override Qt asks the window for before a shortcut, and the shortcut it would fire are
// dropped until the key is pressed again. GUI thread only.
#ifndef KIT_KEYS_PRESSED_HERE_H
#define KIT_KEYS_PRESSED_HERE_H

#include <QEvent>

#include <optional>
#include <set>

namespace kit {

class KeysPressedHere {
public:
	// Whether event, as it arrives at the window (or, for a shortcut, at the shortcut), is a repeat
	// of a key this window never saw pressed, or its shortcut.
	bool Drops(const QEvent& event);

private:
	// A repeat comes as a release and a press at one time; Qt marks it as repeated only when it
	// finds both waiting together.
	struct KeyAt {
		quint32 code;
		quint64 time;
		bool operator==(const KeyAt&) const = default;
	};

	std::set<quint32> fPressed;  // native scan codes
	std::optional<KeyAt> fReleasedFromElsewhere;
	bool fRepeatingFromElsewhere = false;  // the last key event was such a repeat
};

}  // namespace kit

#endif  // KIT_KEYS_PRESSED_HERE_H
