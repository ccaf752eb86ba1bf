// SPDX-License-Identifier: MIT
#include "Genesis.h"

#include <AppDefs.h>
#include <Message.h>

#include "CEdit.h"
#include "ConverterCore.h"
#include "ConverterForms.h"
#include "ConverterKeys.h"
#include "GGWin.h"
#include "PanelView.h"

namespace {

constexpr uint32 kCode1Changed = 'ide1';
constexpr uint32 kCode2Changed = 'ide2';
constexpr uint32 kAddressChanged = 'ide3';
constexpr uint32 kValueChanged = 'ide4';
constexpr uint32 kClear = 'clea';

}  // namespace

Genesis::Genesis(BRect frame, BWindow* owner, unsigned long closedCode) :
	BWindow(frame, "Genesis", B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE,
		B_CURRENT_WORKSPACE),
	closedCode(closedCode),
	owner(owner)
{
	PanelView* background = new PanelView(Bounds());
	AddChild(background);

	ggEdit1 = background->AddField(BRect(10, 10, 100, 60), "gg1", "GG Code", kCode1Changed, 50, 4);
	background->AddLabel(BRect(100, 15, 110, 25), " --");
	ggEdit2 = background->AddField(BRect(110, 10, 150, 60), "gg2", "", kCode2Changed, 0, 4);
	// "hc1" keeps the platform's divider.
	addressEdit =
		background->AddField(BRect(10, 40, 110, 60), "hc1", "Hex Code", kAddressChanged, 6);
	background->AddLabel(BRect(112, 35, 120, 55), " :");
	valueEdit = background->AddField(BRect(120, 40, 165, 60), "hc2", "", kValueChanged, 0, 4);
	background->AddButton(BRect(200, 10, 250, 30), "Clear", kClear);
	background->AddButton(BRect(200, 40, 250, 60), "Close", B_QUIT_REQUESTED);

	AddConverterKeys(this, [this] { return !CopiedLine().empty(); });
	SetPasteReader(FormPasteReader({Console::Genesis},
		{{{ggEdit1, 4}, {ggEdit2, 4}}, addressEdit, nullptr, valueEdit}));
}

Genesis::~Genesis() = default;

void Genesis::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case kCode1Changed:
			OnChangeEdit1();
			break;
		case kCode2Changed:
			OnChangeEdit2();
			break;
		case kAddressChanged:
			OnChangeEdit3();
			break;
		case kValueChanged:
			OnChangeEdit4();
			break;
		case kClear:
			Clear();
			break;
		case kCopyCodeAndPatch:
			CopyLine(CopiedLine());
			break;
		default:
			BWindow::MessageReceived(message);
			break;
	}
}

void Genesis::Quit()
{
	ReturnToOwner(owner, closedCode);
	BWindow::Quit();
}

// Code to hexadecimal. A field written here raises its own modification message, whose
// handler converts back; the chain ends when the texts agree.
void Genesis::OnChangeEdit1()
{
	if (ReadCodeFields())
		WriteHexFields();
	else if (ggText1.GetLength() == 4)
		ggEdit2->SetFocus();
}

void Genesis::OnChangeEdit2()
{
	if (ReadCodeFields())
		WriteHexFields();
}

// Hexadecimal to code; a completed address moves the focus on to the value while the value is
// incomplete.
void Genesis::OnChangeEdit3()
{
	if (ReadHexFields())
		WriteCodeFields();
	else if (addressText.GetLength() == 6)
		valueEdit->SetFocus();
}

void Genesis::OnChangeEdit4()
{
	if (ReadHexFields())
		WriteCodeFields();
}

// Copies both code fields; true when each holds four symbols.
bool Genesis::ReadCodeFields()
{
	ggEdit1->GetDlgItemText(ggText1);
	ggEdit2->GetDlgItemText(ggText2);
	return ggText1.GetLength() == 4 && ggText2.GetLength() == 4;
}

// The two groups are joined without the dash users write between them. A code the library
// rejects comes back as dashes and is split like any other result.
void Genesis::WriteHexFields()
{
	CString hex = GenGGtoHex(ggText1 + ggText2);
	addressText = hex.Left(6);
	valueText = hex.Mid(6, 4);
	addressEdit->SetDlgItemText(addressText);
	valueEdit->SetDlgItemText(valueText);
}

// Copies both hexadecimal fields; true when the address has six digits and the value four.
bool Genesis::ReadHexFields()
{
	addressEdit->GetDlgItemText(addressText);
	valueEdit->GetDlgItemText(valueText);
	return addressText.GetLength() == 6 && valueText.GetLength() == 4;
}

void Genesis::WriteCodeFields()
{
	CString code = GenHextoGG(addressText + valueText);
	ggText1 = code.Left(4);
	ggText2 = code.Mid(4, 4);
	ggEdit1->SetDlgItemText(ggText1);
	ggEdit2->SetDlgItemText(ggText2);
}

std::string Genesis::CopiedLine() const
{
	return ResultLine(Console::Genesis, std::string(ggEdit1->Text()) + ggEdit2->Text(),
		addressEdit->Text(), "", valueEdit->Text());
}

// Written with SetText, not SetDlgItemText; the modification messages that follow find
// nothing complete and convert nothing.
void Genesis::Clear()
{
	ggEdit1->SetText("");
	ggEdit2->SetText("");
	addressEdit->SetText("");
	valueEdit->SetText("");
}
