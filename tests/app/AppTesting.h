// Drives the program's windows the way a user does: real key and mouse events on the real Qt
// widgets, then waits until every window's queue and every mirror has come to rest.
#pragma once

#include <Button.h>
#include <TextControl.h>
#include <View.h>
#include <Window.h>

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "KitTesting.h"

namespace app_testing {

// The index-th view named `name` among the descendants of `window`, depth first (some windows
// give two fields the same name).
BView* ViewNamed(BWindow* window, const char* name, int index = 0);
BTextControl* FieldNamed(BWindow* window, const char* name, int index = 0);
// The first control whose label is `label`.
BControl* ControlLabelled(BWindow* window, const char* label);

// The window whose title is `title` among the application's windows, or nullptr.
BWindow* WindowTitled(const char* title);

// Clicks the field, types `keys` into it and settles.
void Type(BTextControl* field, const char* keys);
// Selects all of the field's text, deletes it and settles.
void Erase(BTextControl* field);
// Clicks a button or radio button with the mouse and settles.
void Click(BControl* control);

// Kit state, read under the window's lock.
std::string TextOf(BTextControl* field);
bool HasFocus(BView* view);

}  // namespace app_testing
