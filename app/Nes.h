// SPDX-License-Identifier: MIT
#ifndef NES_H
#define NES_H

#include <Window.h>

#include <string>

#include "CString.h"

class CEdit;

// The NES converter window: a code field and the address, compare-value and value fields,
// kept in step as the user types. Closing it posts closedCode to owner and shows owner.
class Nes : public BWindow {
public:
	Nes(BRect frame, BWindow* owner, unsigned long closedCode);
	~Nes() override;

	void MessageReceived(BMessage* message) override;
	void Quit() override;

private:
	void OnChangeEdit1();
	void OnChangeEdit2();
	void OnChangeEdit3();
	void OnChangeEdit4();
	bool ReadHexFields();
	void WriteCode();
	void Clear();
	// The code and patch the fields show, as Ctrl+Shift+C copies them; reads only the fields.
	std::string CopiedLine() const;

	CEdit* ggEdit;
	CEdit* addressEdit;
	CEdit* compareEdit;
	CEdit* valueEdit;
	uint32 closedCode;
	BWindow* owner;
	CString ggText;
	CString addressText;
	CString compareText;
	CString valueText;
};

#endif
