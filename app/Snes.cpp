// SPDX-License-Identifier: MIT
#include "Snes.h"

#include <AppDefs.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <TextView.h>

#include <cstring>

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
constexpr uint32 kShow32k = 'sh32';
constexpr uint32 kShow64k = 'sh64';
constexpr uint32 kClear = 'clea';

constexpr const char* kNoMessages = "No messages.";
constexpr const char* kNotInRom = "Critical: Address is not within ROM range.";
constexpr const char* kHiRomOnly = "Minor: Address is HiROM only.";

// The first bank digits of each ROM layout: banks 00-3F and 80-BF, banks 40-7F and C0-FF.
constexpr const char* kFirstDigits32k = "012389AB";
constexpr const char* kFirstDigits64k = "4567CDEF";
// The highest offset digits of the lower half of a bank, offsets 0000-7FFF.
constexpr const char* kLowerHalfDigits = "01234567";
// The mapping functions' answer for an address with no ROM byte in the other layout.
constexpr const char* kNoEquivalent = "--------";

bool IsOneOf(char c, const char* characters)
{
	return c != '\0' && std::strchr(characters, c) != nullptr;
}

// Whether the first `count` characters of text are upper-case hexadecimal digits.
bool HexDigits(const CString& text, int count)
{
	for (int i = 0; i < count; i++) {
		if (chtoi(text[i]) < 0)
			return false;
	}
	return true;
}

// Whether the address of a hexadecimal patch lies in ROM, judged by its first bank digit and
// its highest offset digit. Characters are taken as they stand: anything that is not an
// upper-case digit of the rules draws no message.
CString CheckAddr(CString hex)
{
	const char bankDigit = hex[0];
	const bool lowerHalf = IsOneOf(hex[2], kLowerHalfDigits);
	if (bankDigit == '7')
		return kNotInRom;
	if (IsOneOf(bankDigit, kFirstDigits32k) && lowerHalf)
		return kNotInRom;
	if (IsOneOf(bankDigit, "456CDE") && lowerHalf)
		return kHiRomOnly;
	if (bankDigit == 'F')
		return kHiRomOnly;
	return kNoMessages;
}

// Read-only, in the panel colour. The view reaches past the window's right edge, which cuts it,
// so its text wraps short of that edge: the window is 270 wide and the view starts at 160.
BTextView* MakeMessageArea()
{
	BTextView* area = new BTextView(BRect(160, 10, 400, 40), "", BRect(0, 0, 105, 40),
		B_FOLLOW_NONE, B_WILL_DRAW);
	area->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
	area->MakeEditable(false);
	area->MakeSelectable(false);
	return area;
}

}  // namespace

Snes::Snes(BRect frame, BWindow* owner, unsigned long closedCode) :
	BWindow(frame, "Snes", B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE, B_CURRENT_WORKSPACE),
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
	valueEdit = background->AddField(BRect(120, 40, 145, 60), "hc2", "", kValueChanged, 0, 2);
	// The buttons' bottoms lie above their tops: the platform gives them its usual height.
	background->AddButton(BRect(10, 70, 60, 60), "Show 32k", kShow32k);
	background->AddButton(BRect(70, 70, 120, 60), "Show 64k", kShow64k);
	background->AddButton(BRect(190, 70, 240, 60), "Close", B_QUIT_REQUESTED);
	background->AddButton(BRect(130, 70, 180, 60), "Clear", kClear);
	messageView = MakeMessageArea();
	background->AddChild(messageView);
	messageView->SetText(kNoMessages);

	AddConverterKeys(this, [this] { return !CopiedLine().empty(); });
	SetPasteReader(FormPasteReader({Console::Snes},
		{{{ggEdit1, 4}, {ggEdit2, 4}}, addressEdit, nullptr, valueEdit}));
}

void Snes::MessageReceived(BMessage* message)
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
		case kShow32k:
			OnButton1();
			break;
		case kShow64k:
			OnButton2();
			break;
		case kClear:
			Clear();
			break;
		case kCopyCodeAndPatch:
			CopyCodeAndPatch();
			break;
		default:
			BWindow::MessageReceived(message);
			break;
	}
}

void Snes::Quit()
{
	ReturnToOwner(owner, closedCode);
	BWindow::Quit();
}

// Code to hexadecimal. A field written here raises its own modification message, whose
// handler converts back; the chain ends when the texts agree.
void Snes::OnChangeEdit1()
{
	if (ReadCodeFields())
		WriteHexFields();
	else if (ggText1.GetLength() == 4)
		ggEdit2->SetFocus();
}

void Snes::OnChangeEdit2()
{
	if (ReadCodeFields())
		WriteHexFields();
}

// Hexadecimal to code; a completed address moves the focus on to the value while the value is
// incomplete.
void Snes::OnChangeEdit3()
{
	if (ReadHexFields())
		WriteCodeFields();
	else if (addressText.GetLength() == 6)
		valueEdit->SetFocus();
}

void Snes::OnChangeEdit4()
{
	if (ReadHexFields())
		WriteCodeFields();
}

// "Show 32k": the patch with its address in the 32K range, in the message area only.
void Snes::OnButton1()
{
	if (!ReadPatchToMap())
		return;
	if (IsOneOf(addressText[0], kFirstDigits32k)) {
		SetWindowText("Code is already in 32K range.");
		return;
	}
	ShowMapped(SNES64to32(addressText + valueText), "Address has no 32K range equivalent.",
		"32K range");
}

// "Show 64k": the patch with its address in the 64K range, in the message area only.
void Snes::OnButton2()
{
	if (!ReadPatchToMap())
		return;
	if (IsOneOf(addressText[0], kFirstDigits64k)) {
		SetWindowText("Code is already in 64K range.");
		return;
	}
	ShowMapped(SNES32to64(addressText + valueText), "Address has no 64K range equivalent.",
		"64K range");
}

void Snes::SetWindowText(CString text)
{
	otherLayout = CString();
	messageView->SetText(text.String());
}

// Copies both code fields; true when each holds four letters.
bool Snes::ReadCodeFields()
{
	ggEdit1->GetDlgItemText(ggText1);
	ggEdit2->GetDlgItemText(ggText2);
	return ggText1.GetLength() == 4 && ggText2.GetLength() == 4;
}

// A code the library cannot convert comes back as dashes and is split like any other result.
void Snes::WriteHexFields()
{
	CString hex = SNESGGtoHex(ggText1 + ggText2);
	addressText = hex.Left(6);
	valueText = hex.Mid(6, 2);
	addressEdit->SetDlgItemText(addressText);
	valueEdit->SetDlgItemText(valueText);
	SetWindowText(CheckAddr(addressText + valueText));
}

// Copies both hexadecimal fields; true when the address has six digits and the value two.
bool Snes::ReadHexFields()
{
	addressEdit->GetDlgItemText(addressText);
	valueEdit->GetDlgItemText(valueText);
	return addressText.GetLength() == 6 && valueText.GetLength() == 2;
}

// The address check sees the digits as the user typed them.
void Snes::WriteCodeFields()
{
	CString code = SNESHextoGG(addressText + valueText);
	ggText1 = code.Left(4);
	ggText2 = code.Mid(4, 4);
	ggEdit1->SetDlgItemText(ggText1);
	ggEdit2->SetDlgItemText(ggText2);
	SetWindowText(CheckAddr(addressText + valueText));
}

// Copies both hexadecimal fields for a move to the other layout; true when they hold a
// complete patch of upper-case hexadecimal digits, otherwise says what is wrong.
bool Snes::ReadPatchToMap()
{
	addressEdit->GetDlgItemText(addressText);
	valueEdit->GetDlgItemText(valueText);
	if (addressText.GetLength() + valueText.GetLength() < 8) {
		SetWindowText("Hex code must be complete.");
		return false;
	}
	if (!HexDigits(addressText, 6) || !HexDigits(valueText, 2)) {
		SetWindowText("Error in hex code.");
		return false;
	}
	return true;
}

// Shows the mapped patch as its code, four letters, a dash and four letters, over its address,
// a colon and its value.
void Snes::ShowMapped(CString mapped, const char* noEquivalent, const char* layout)
{
	if (mapped == CString(kNoEquivalent)) {
		SetWindowText(noEquivalent);
		return;
	}
	CString code = SNESHextoGG(mapped);
	SetWindowText(
		code.Left(4) + "-" + code.Right(4) + "\n" + mapped.Left(6) + ":" + mapped.Right(2));
	otherLayout = CString("; ") + layout + ": " +
		ResultLine(Console::Snes, code.String(), mapped.Left(6).String(), "",
			mapped.Right(2).String())
			.c_str();
}

std::string Snes::CopiedLine() const
{
	return ResultLine(Console::Snes, std::string(ggEdit1->Text()) + ggEdit2->Text(),
		addressEdit->Text(), "", valueEdit->Text());
}

void Snes::CopyCodeAndPatch()
{
	std::string line = CopiedLine();
	if (!line.empty())
		line += otherLayout.String();
	CopyLine(line);
}

// Written with SetText, not SetDlgItemText; the modification messages that follow find
// nothing complete and convert nothing.
void Snes::Clear()
{
	ggEdit1->SetText("");
	ggEdit2->SetText("");
	addressEdit->SetText("");
	valueEdit->SetText("");
	SetWindowText(kNoMessages);
}
