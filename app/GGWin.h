// SPDX-License-Identifier: MIT
#ifndef GG_WIN_H
#define GG_WIN_H

#include <Window.h>

class GBoy;
class Genesis;
class Nes;
class Snes;

// The launcher: one button per console beside its image, and "QUIT". A console button opens
// that console's converter window and hides the launcher until the window closes again.
class GGWin : public BWindow {
public:
	explicit GGWin(BRect frame);
	~GGWin() override;

	void MessageReceived(BMessage* message) override;
	bool QuitRequested() override;

private:
	template<class Converter>
	void Open(Converter*& window, BRect frame);

	// Each records that a window of its kind is open; the window frees itself when it quits.
	Snes* snesWindow;
	Nes* nesWindow;
	Genesis* genesisWindow;
	GBoy* gboyWindow;
};

// Where a converter window opens: the SNES window is 20 pixels taller than the other three.
inline const BRect kConverterFrame(200, 200, 470, 280);
inline const BRect kSnesFrame(200, 200, 470, 300);

// A converter window's part of the launcher's contract, for its Quit(): it posts closedCode to
// owner and shows owner again.
void ReturnToOwner(BWindow* owner, uint32 closedCode);

#endif
