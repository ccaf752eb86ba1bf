// SPDX-License-Identifier: MIT
#include "ConverterOpening.h"

#include <RadioButton.h>
#include <TextControl.h>

#include <cstring>

#include "GBoy.h"
#include "GGWin.h"
#include "Genesis.h"
#include "Nes.h"
#include "Snes.h"

namespace {

// Builds a converter window, without showing it, and enters a code through the controls a user
// would use. NewConverter picks class and frame by console, Game Boy and Game Gear sharing one
// class. NewConverterWith then chooses the radio button before it pastes, since that window
// converts for whichever console is chosen at the time.
BWindow* NewConverter(Console console, BWindow* owner, uint32 closedCode)
{
	switch (console) {
		case Console::Nes:
			return new Nes(kConverterFrame, owner, closedCode);
		case Console::Snes:
			return new Snes(kSnesFrame, owner, closedCode);
		case Console::Genesis:
			return new Genesis(kConverterFrame, owner, closedCode);
		case Console::GameBoy:
		case Console::GameGear:
			break;
	}
	return new GBoy(kConverterFrame, owner, closedCode);
}

// The radio button labelled label among the views under view, or null.
BRadioButton* RadioLabelled(BView* view, const char* label)
{
	for (int32 index = 0; index < view->CountChildren(); index++) {
		BView* child = view->ChildAt(index);
		if (auto* radio = dynamic_cast<BRadioButton*>(child);
			radio != nullptr && std::strcmp(radio->Label(), label) == 0)
			return radio;
		if (BRadioButton* found = RadioLabelled(child, label))
			return found;
	}
	return nullptr;
}

}  // namespace

BWindow* NewConverterWith(Console console, const std::string& code, BWindow* owner,
	uint32 closedCode)
{
	BWindow* window = NewConverter(console, owner, closedCode);
	if (console == Console::GameGear) {
		for (int32 index = 0; index < window->CountChildren(); index++) {
			if (BRadioButton* gameGear = RadioLabelled(window->ChildAt(index), "Game Gear")) {
				gameGear->SetValue(1);
				// SetValue only marks the button; Invoke sends the message that makes the window
				// switch to Game Gear.
				gameGear->Invoke();
			}
		}
	}
	// A window without a text control named "gg1" is returned with no code entered.
	if (auto* field = dynamic_cast<BTextControl*>(window->FindView("gg1")))
		window->PasteInto(field, code.c_str());
	return window;
}
