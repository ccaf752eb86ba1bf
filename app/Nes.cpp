// SPDX-License-Identifier: MIT
#include "Nes.h"

#include <AppDefs.h>
#include <Message.h>

#include "CEdit.h"
#include "ConverterCore.h"
#include "ConverterForms.h"
#include "ConverterKeys.h"
#include "GGWin.h"
#include "PanelView.h"

namespace {

constexpr uint32 kGgChanged = 'ide1';
constexpr uint32 kAddressChanged = 'ide2';
constexpr uint32 kCompareChanged = 'ide3';
constexpr uint32 kValueChanged = 'ide4';
constexpr uint32 kClear = 'clea';

}  // namespace

Nes::Nes(BRect frame, BWindow* owner, unsigned long closedCode) :
	BWindow(frame, "Nes", B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE, B_CURRENT_WORKSPACE),
	closedCode(closedCode),
	owner(owner)
{
	PanelView* background = new PanelView(Bounds());
	AddChild(background);

	ggEdit = background->AddField(BRect(10, 10, 130, 60), "gg1", "GG Code", kGgChanged, 50, 8);
	addressEdit =
		background->AddField(BRect(10, 40, 100, 60), "hc1", "Hex Code", kAddressChanged, 50, 4);
	background->AddLabel(BRect(102, 35, 108, 55), "?");
	compareEdit = background->AddField(BRect(110, 40, 140, 60), "hc2", "", kCompareChanged, 0, 2);
	background->AddLabel(BRect(142, 35, 148, 55), " :");
	valueEdit = background->AddField(BRect(150, 40, 180, 60), "hc3", "", kValueChanged, 0, 2);
	background->AddButton(BRect(200, 10, 250, 30), "Clear", kClear);
	background->AddButton(BRect(200, 40, 250, 60), "Close", B_QUIT_REQUESTED);

	AddConverterKeys(this, [this] { return !CopiedLine().empty(); });
	SetPasteReader(
		FormPasteReader({Console::Nes}, {{{ggEdit, 8}}, addressEdit, compareEdit, valueEdit}));
}

Nes::~Nes() = default;

void Nes::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case kGgChanged:
			OnChangeEdit1();
			break;
		case kAddressChanged:
			OnChangeEdit2();
			break;
		case kCompareChanged:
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

void Nes::Quit()
{
	ReturnToOwner(owner, closedCode);
	BWindow::Quit();
}

// Code to hexadecimal. A field written here raises its own modification message, whose
// handler converts back; the chain ends when the texts agree.
void Nes::OnChangeEdit1()
{
	ggEdit->GetDlgItemText(ggText);
	if (ggText.GetLength() == 6) {
		CString hex = NES6GGtoHex(ggText);
		addressEdit->SetDlgItemText(hex.Left(4));
		compareEdit->SetDlgItemText(CString());
		valueEdit->SetDlgItemText(hex.Mid(4, 2));
	} else if (ggText.GetLength() == 8) {
		CString hex = NES8GGtoHex(ggText);
		addressEdit->SetDlgItemText(hex.Left(4));
		compareEdit->SetDlgItemText(hex.Mid(4, 2));
		valueEdit->SetDlgItemText(hex.Mid(6, 2));
	}
}

// Hexadecimal to code. While the address or the value is incomplete, a completed address
// moves the focus to the compare value and a completed compare value to the value.
void Nes::OnChangeEdit2()
{
	if (ReadHexFields())
		WriteCode();
	else if (addressText.GetLength() == 4)
		compareEdit->SetFocus();
}

void Nes::OnChangeEdit3()
{
	if (ReadHexFields())
		WriteCode();
	else if (compareText.GetLength() == 2)
		valueEdit->SetFocus();
}

void Nes::OnChangeEdit4()
{
	if (ReadHexFields())
		WriteCode();
}

// Copies the three hexadecimal fields; true when address and value are complete.
bool Nes::ReadHexFields()
{
	addressEdit->GetDlgItemText(addressText);
	compareEdit->GetDlgItemText(compareText);
	valueEdit->GetDlgItemText(valueText);
	return addressText.GetLength() == 4 && valueText.GetLength() == 2;
}

// The compare field alone picks the code length: empty gives six letters, two digits give
// eight, a single digit is still being typed and converts nothing.
void Nes::WriteCode()
{
	if (compareText.GetLength() == 1)
		return;
	if (compareText.GetLength() == 0)
		ggEdit->SetDlgItemText(NES6HextoGG(addressText + valueText));
	else
		ggEdit->SetDlgItemText(NES8HextoGG(addressText + compareText + valueText));
}

std::string Nes::CopiedLine() const
{
	return ResultLine(Console::Nes, ggEdit->Text(), addressEdit->Text(), compareEdit->Text(),
		valueEdit->Text());
}

// Written with SetText, not SetDlgItemText; the modification messages that follow find
// nothing complete and convert nothing.
void Nes::Clear()
{
	ggEdit->SetText("");
	addressEdit->SetText("");
	compareEdit->SetText("");
	valueEdit->SetText("");
}
