// SPDX-License-Identifier: MIT
#include "GBoy.h"

#include <AppDefs.h>
#include <Message.h>
#include <RadioButton.h>

#include "CEdit.h"
#include "ConverterCore.h"
#include "ConverterForms.h"
#include "ConverterKeys.h"
#include "GGWin.h"
#include "PanelView.h"

namespace {

constexpr uint32 kCode1Changed = 'ide1';
constexpr uint32 kCode2Changed = 'ide2';
constexpr uint32 kCode3Changed = 'ide3';
constexpr uint32 kAddressChanged = 'ide4';
constexpr uint32 kCompareChanged = 'ide5';
constexpr uint32 kValueChanged = 'ide6';
constexpr uint32 kXorChanged = 'ide7';
constexpr uint32 kClear = 'clea';
constexpr uint32 kGameBoyChosen = 'rad1';
constexpr uint32 kGameGearChosen = 'rad2';

// 100 high, so only the top 20 lie inside the window.
BRadioButton* MakeRadio(float left, float right, const char* label, uint32 command)
{
	return new BRadioButton(BRect(left, 60, right, 160), "", label, new BMessage(command),
		B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE);
}

}  // namespace

GBoy::GBoy(BRect frame, BWindow* owner, unsigned long closedCode) :
	BWindow(frame, "Game Boy/Game Gear", B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE,
		B_CURRENT_WORKSPACE),
	closedCode(closedCode),
	owner(owner)
{
	PanelView* background = new PanelView(Bounds());
	AddChild(background);

	ggEdit1 = background->AddField(BRect(10, 10, 90, 60), "gg1", "GG Code", kCode1Changed, 50, 3);
	background->AddLabel(BRect(90, 15, 100, 25), " --");
	ggEdit2 = background->AddField(BRect(100, 10, 130, 60), "gg2", "", kCode2Changed, 0, 3);
	background->AddLabel(BRect(130, 15, 140, 25), " --");
	ggEdit3 = background->AddField(BRect(140, 10, 170, 60), "gg3", "", kCode3Changed, 0, 3);
	addressEdit =
		background->AddField(BRect(10, 40, 100, 60), "hc1", "Hex Code", kAddressChanged, 50, 4);
	background->AddLabel(BRect(102, 35, 108, 55), "?");
	compareEdit = background->AddField(BRect(110, 40, 140, 60), "hc2", "", kCompareChanged, 0, 2);
	background->AddLabel(BRect(142, 35, 148, 55), " :");
	valueEdit = background->AddField(BRect(150, 40, 180, 60), "hc3", "", kValueChanged, 0, 2);
	xorEdit = background->AddField(BRect(190, 40, 205, 60), "hc3", "", kXorChanged, 0, 1);
	background->AddButton(BRect(210, 10, 260, 30), "Clear", kClear);
	background->AddButton(BRect(210, 40, 260, 60), "Close", B_QUIT_REQUESTED);
	BRadioButton* gameBoy = MakeRadio(10, 80, "Game Boy", kGameBoyChosen);
	gameBoy->SetValue(1);
	background->AddChild(gameBoy);
	background->AddChild(MakeRadio(90, 170, "Game Gear", kGameGearChosen));

	// The modification message of this write finds the hexadecimal side empty.
	xorText = "8";
	xorEdit->SetDlgItemText(xorText);

	// The menu cannot ask which console is chosen, which the window keeps to its own thread: it
	// offers the copy where either console has a line.
	AddConverterKeys(this, [this] {
		return !CopiedLine(Console::GameBoy).empty() || !CopiedLine(Console::GameGear).empty();
	});
	// A paste is read as a form of either console; the window converts it for the one chosen.
	SetPasteReader(FormPasteReader({Console::GameBoy, Console::GameGear},
		{{{ggEdit1, 3}, {ggEdit2, 3}, {ggEdit3, 3}}, addressEdit, compareEdit, valueEdit}));
}

void GBoy::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case kCode1Changed:
			OnChangeEdit1();
			break;
		case kCode2Changed:
			OnChangeEdit2();
			break;
		case kCode3Changed:
			OnChangeEdit3();
			break;
		case kAddressChanged:
			OnChangeEdit4();
			break;
		case kCompareChanged:
			OnChangeEdit5();
			break;
		case kValueChanged:
			OnChangeEdit6();
			break;
		case kXorChanged:
			OnChangeEdit7();
			break;
		case kClear:
			Clear();
			break;
		case kCopyCodeAndPatch:
			CopyLine(CopiedLine(ggear ? Console::GameGear : Console::GameBoy));
			break;
		case kGameBoyChosen:
			OnRadio1();
			break;
		case kGameGearChosen:
			OnRadio2();
			break;
		default:
			BWindow::MessageReceived(message);
			break;
	}
}

void GBoy::Quit()
{
	ReturnToOwner(owner, closedCode);
	BWindow::Quit();
}

// Code to hexadecimal. A field written here raises its own modification message, whose
// handler converts back; the chain ends when the texts agree. One or two letters in the
// third group are a nine-letter code still being typed.
void GBoy::OnChangeEdit1()
{
	if (!ReadCodeFields()) {
		if (ggText1.GetLength() == 3)
			ggEdit2->SetFocus();
		return;
	}
	if (!ThirdGroupIncomplete())
		WriteHexFields();
}

// Also runs when the hexadecimal side rewrites the second group, and then moves the focus too.
void GBoy::OnChangeEdit2()
{
	if (!ReadCodeFields() || ThirdGroupIncomplete())
		return;
	ggEdit3->SetFocus();
	WriteHexFields();
}

void GBoy::OnChangeEdit3()
{
	if (ReadCodeFields() && !ThirdGroupIncomplete())
		WriteHexFields();
}

// Hexadecimal to code. While the address or the value is incomplete, a completed address
// moves the focus to the compare value and a completed compare value to the value.
void GBoy::OnChangeEdit4()
{
	if (ReadHexFields())
		WriteCodeFields();
	else if (addressText.GetLength() == 4)
		compareEdit->SetFocus();
}

void GBoy::OnChangeEdit5()
{
	if (ReadHexFields())
		WriteCodeFields();
	else if (compareText.GetLength() == 2)
		valueEdit->SetFocus();
}

void GBoy::OnChangeEdit6()
{
	if (ReadHexFields())
		WriteCodeFields();
}

// An emptied XOR digit converts nothing by itself; nine-letter conversions then get a
// hexadecimal form one character short, which the library rejects.
void GBoy::OnChangeEdit7()
{
	xorEdit->GetDlgItemText(xorText);
	if (xorText.GetLength() == 1)
		OnChangeEdit4();
}

// The fields keep their texts; the next edit converts for the console chosen.
void GBoy::OnRadio1()
{
	ggear = false;
}

void GBoy::OnRadio2()
{
	ggear = true;
}

// Copies the three code fields; true when the first two groups hold three letters each.
bool GBoy::ReadCodeFields()
{
	ggEdit1->GetDlgItemText(ggText1);
	ggEdit2->GetDlgItemText(ggText2);
	ggEdit3->GetDlgItemText(ggText3);
	return ggText1.GetLength() == 3 && ggText2.GetLength() == 3;
}

bool GBoy::ThirdGroupIncomplete() const
{
	return ggText3.GetLength() == 1 || ggText3.GetLength() == 2;
}

// An empty third group makes a six-letter code, a full one a nine-letter code. A code the
// library rejects comes back as dashes and is split like any other result.
void GBoy::WriteHexFields()
{
	CString hex = ggText3.GetLength() == 0 ? GB6GGtoHex(ggText1 + ggText2, ggear)
										   : GB9GGtoHex(ggText1 + ggText2 + ggText3, ggear);
	addressEdit->SetDlgItemText(hex.Left(4));
	if (hex.GetLength() == 9) {
		compareEdit->SetDlgItemText(hex.Mid(4, 2));
		xorEdit->SetDlgItemText(hex.Mid(6, 1));
	} else {
		compareEdit->SetDlgItemText(CString());
	}
	valueEdit->SetDlgItemText(hex.Right(2));
}

// Copies the three hexadecimal fields; true when address and value are complete.
bool GBoy::ReadHexFields()
{
	addressEdit->GetDlgItemText(addressText);
	compareEdit->GetDlgItemText(compareText);
	valueEdit->GetDlgItemText(valueText);
	return addressText.GetLength() == 4 && valueText.GetLength() == 2;
}

// The compare field alone picks the code length: empty gives six letters, two digits give
// nine, a single digit is still being typed and converts nothing.
void GBoy::WriteCodeFields()
{
	if (compareText.GetLength() == 1)
		return;
	CString code = compareText.GetLength() == 0
		? GB6HextoGG(addressText + valueText, ggear)
		: GB9HextoGG(addressText + compareText + xorText + valueText, ggear);
	ggEdit1->SetDlgItemText(code.Left(3));
	if (code.GetLength() == 9) {
		ggEdit2->SetDlgItemText(code.Mid(3, 3));
		ggEdit3->SetDlgItemText(code.Right(3));
	} else {
		ggEdit2->SetDlgItemText(code.Right(3));
		ggEdit3->SetDlgItemText(CString());
	}
}

// The printed patch has no XOR digit.
std::string GBoy::CopiedLine(Console console) const
{
	return ResultLine(console, std::string(ggEdit1->Text()) + ggEdit2->Text() + ggEdit3->Text(),
		addressEdit->Text(), compareEdit->Text(), valueEdit->Text());
}

// Written with SetText, not SetDlgItemText; the XOR digit and the console stay as they are.
// The modification messages that follow find nothing complete and convert nothing.
void GBoy::Clear()
{
	ggEdit1->SetText("");
	ggEdit2->SetText("");
	ggEdit3->SetText("");
	addressEdit->SetText("");
	compareEdit->SetText("");
	valueEdit->SetText("");
}
