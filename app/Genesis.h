// SPDX-License-Identifier: MIT
#ifndef GENESIS_H
#define GENESIS_H

#include <Window.h>

#include <string>

#include "CString.h"

class CEdit;

// The Genesis converter window: two fields of four code symbols and the address and value
// fields, kept in step as the user types. Closing it posts closedCode to owner and shows owner.
class Genesis : public BWindow {
public:
	Genesis(BRect frame, BWindow* owner, unsigned long closedCode);
	~Genesis() override;

	void MessageReceived(BMessage* message) override;
	void Quit() override;

private:
	void OnChangeEdit1();
	void OnChangeEdit2();
	void OnChangeEdit3();
	void OnChangeEdit4();
	bool ReadCodeFields();
	void WriteHexFields();
	bool ReadHexFields();
	void WriteCodeFields();
	void Clear();
	// The code and patch the fields show, as Ctrl+Shift+C copies them; reads only the fields.
	std::string CopiedLine() const;

	uint32 closedCode;
	BWindow* owner;
	CString ggText1;
	CString ggText2;
	CString addressText;
	CString valueText;
	CEdit* ggEdit1;
	CEdit* ggEdit2;
	CEdit* addressEdit;
	CEdit* valueEdit;
};

#endif
