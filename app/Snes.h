// SPDX-License-Identifier: MIT
#ifndef SNES_H
#define SNES_H

#include <Window.h>

#include <string>

#include "CString.h"

class BTextView;
class CEdit;

// The SNES converter window: two fields of four code letters and the address and value fields,
// kept in step as the user types, and a message area that checks the address after each
// conversion and shows the patch moved to the other ROM layout on request. Closing it posts
// closedCode to owner and shows owner.
class Snes : public BWindow {
public:
	Snes(BRect frame, BWindow* owner, unsigned long closedCode);

	void MessageReceived(BMessage* message) override;
	void Quit() override;

private:
	void OnChangeEdit1();
	void OnChangeEdit2();
	void OnChangeEdit3();
	void OnChangeEdit4();
	void OnButton1();
	void OnButton2();
	void SetWindowText(CString text);

	bool ReadCodeFields();
	void WriteHexFields();
	bool ReadHexFields();
	void WriteCodeFields();
	bool ReadPatchToMap();
	void ShowMapped(CString mapped, const char* noEquivalent, const char* layout);
	void Clear();
	// The code and patch the fields show, without the other layout; reads only the fields.
	std::string CopiedLine() const;
	void CopyCodeAndPatch();

	CEdit* ggEdit1;
	CEdit* ggEdit2;
	CEdit* addressEdit;
	CEdit* valueEdit;
	CString ggText1;
	CString ggText2;
	CString addressText;
	CString valueText;
	BTextView* messageView;
	// What the message area shows of the other ROM layout, in the copied line's words; empty
	// while it shows anything else.
	CString otherLayout;
	uint32 closedCode;
	BWindow* owner;
};

#endif
