// SPDX-License-Identifier: MIT
#ifndef GBOY_H
#define GBOY_H

#include <Window.h>

#include <string>

#include "CString.h"
#include "Console.h"

class CEdit;

// The Game Boy and Game Gear converter window: three fields of three code letters, the address,
// compare-value and value fields and the XOR digit that keeps a nine-letter code's eighth
// letter, kept in step as the user types; two radio buttons choose the console. Closing it
// posts closedCode to owner and shows owner.
class GBoy : public BWindow {
public:
	GBoy(BRect frame, BWindow* owner, unsigned long closedCode);

	void MessageReceived(BMessage* message) override;
	void Quit() override;

private:
	void OnChangeEdit1();
	void OnChangeEdit2();
	void OnChangeEdit3();
	void OnChangeEdit4();
	void OnChangeEdit5();
	void OnChangeEdit6();
	void OnChangeEdit7();
	void OnRadio1();
	void OnRadio2();

	bool ReadCodeFields();
	bool ThirdGroupIncomplete() const;
	void WriteHexFields();
	bool ReadHexFields();
	void WriteCodeFields();
	void Clear();
	// The code and patch the fields show, as Ctrl+Shift+C copies them for the console; reads only
	// the fields.
	std::string CopiedLine(Console console) const;

	uint32 closedCode;
	BWindow* owner;
	CEdit* ggEdit1;
	CEdit* ggEdit2;
	CEdit* ggEdit3;
	CEdit* addressEdit;
	CEdit* compareEdit;
	CEdit* valueEdit;
	CEdit* xorEdit;
	CString ggText1;
	CString ggText2;
	CString ggText3;
	CString addressText;
	CString compareText;
	CString valueText;
	CString xorText;     // refreshed only from the XOR digit field, by OnChangeEdit7
	bool ggear = false;  // false: Game Boy, true: Game Gear
};

#endif
