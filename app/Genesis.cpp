#include "Genesis.h"

#include <AppDefs.h>
#include <Button.h>
#include <InterfaceDefs.h>
#include <Message.h>
#include <StringView.h>

#include <optional>

#include "CEdit.h"
#include "ConverterCore.h"

namespace {

constexpr uint32 kCode1Changed = 'ide1';
constexpr uint32 kCode2Changed = 'ide2';
constexpr uint32 kAddressChanged = 'ide3';
constexpr uint32 kValueChanged = 'ide4';
constexpr uint32 kClear = 'clea';

constexpr uint32 kFollowTopLeft = B_FOLLOW_LEFT | B_FOLLOW_TOP;
constexpr uint32 kControlFlags = B_WILL_DRAW | B_NAVIGABLE;

// An empty field that reports every change of its text with `changed`; without a divider the
// label keeps the width the platform gives it.
CEdit* MakeField(BRect frame, const char* name, const char* label, uint32 changed,
	std::optional<float> divider, int maxChars)
{
	CEdit* field = new CEdit(frame, name, label, "", nullptr, kFollowTopLeft, kControlFlags);
	field->SetModificationMessage(new BMessage(changed));
	if (divider)
		field->SetDivider(*divider);
	field->SetMaxChars(maxChars);
	return field;
}

BStringView* MakeLabel(BRect frame, const char* text)
{
	return new BStringView(frame, "", text, kFollowTopLeft, B_WILL_DRAW);
}

BButton* MakeButton(BRect frame, const char* label, uint32 command)
{
	return new BButton(frame, "", label, new BMessage(command), kFollowTopLeft,
		kControlFlags);
}

}  // namespace

Genesis::Genesis(BRect frame, BWindow* owner, unsigned long closedCode)
	:
	BWindow(frame, "Genesis", B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE,
		B_CURRENT_WORKSPACE),
	closedCode(closedCode),
	owner(owner)
{
	BView* background = new BView(Bounds(), "", B_FOLLOW_ALL_SIDES, B_WILL_DRAW);
	background->SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
	AddChild(background);

	ggEdit1 = MakeField(BRect(10, 10, 100, 60), "gg1", "GG Code", kCode1Changed, 50, 4);
	background->AddChild(ggEdit1);
	background->AddChild(MakeLabel(BRect(100, 15, 110, 25), " --"));
	ggEdit2 = MakeField(BRect(110, 10, 150, 60), "gg2", "", kCode2Changed, 0, 4);
	background->AddChild(ggEdit2);
	addressEdit = MakeField(BRect(10, 40, 110, 60), "hc1", "Hex Code", kAddressChanged,
		std::nullopt, 6);
	background->AddChild(addressEdit);
	background->AddChild(MakeLabel(BRect(112, 35, 120, 55), " :"));
	valueEdit = MakeField(BRect(120, 40, 165, 60), "hc2", "", kValueChanged, 0, 4);
	background->AddChild(valueEdit);
	background->AddChild(MakeButton(BRect(200, 10, 250, 30), "Clear", kClear));
	background->AddChild(MakeButton(BRect(200, 40, 250, 60), "Close", B_QUIT_REQUESTED));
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
		default:
			BWindow::MessageReceived(message);
			break;
	}
}

void Genesis::Quit()
{
	// The closed code goes ahead of the launcher's reappearance, so the launcher has
	// forgotten this window before the user can press one of its buttons again.
	owner->PostMessage(closedCode);
	owner->Show();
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

// Written with SetText, not SetDlgItemText; the modification messages that follow find
// nothing complete and convert nothing.
void Genesis::Clear()
{
	ggEdit1->SetText("");
	ggEdit2->SetText("");
	addressEdit->SetText("");
	valueEdit->SetText("");
}
