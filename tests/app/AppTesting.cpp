#include "AppTesting.h"

#include <Application.h>

#include <cstring>

namespace app_testing {
namespace {

class WindowLock {
public:
	explicit WindowLock(BWindow* window) : fWindow(window) { fWindow->Lock(); }
	~WindowLock() { fWindow->Unlock(); }
	WindowLock(const WindowLock&) = delete;
	WindowLock& operator=(const WindowLock&) = delete;

private:
	BWindow* fWindow;
};

template<typename Match>
BView* FindDepthFirst(BView* view, Match& match)
{
	if (match(view))
		return view;
	for (int32 i = 0; i < view->CountChildren(); i++) {
		if (BView* found = FindDepthFirst(view->ChildAt(i), match))
			return found;
	}
	return nullptr;
}

template<typename Match>
BView* FindInWindow(BWindow* window, Match match)
{
	WindowLock lock(window);
	for (int32 i = 0; i < window->CountChildren(); i++) {
		if (BView* found = FindDepthFirst(window->ChildAt(i), match))
			return found;
	}
	return nullptr;
}

void Settled()
{
	ASSERT_TRUE(kit_testing::Settle()) << "the windows did not come to rest";
}

}  // namespace

BView* ViewNamed(BWindow* window, const char* name, int index)
{
	int seen = 0;
	return FindInWindow(window, [&](BView* view) {
		return std::strcmp(view->Name(), name) == 0 && seen++ == index;
	});
}

BTextControl* FieldNamed(BWindow* window, const char* name, int index)
{
	return dynamic_cast<BTextControl*>(ViewNamed(window, name, index));
}

BControl* ControlLabelled(BWindow* window, const char* label)
{
	return dynamic_cast<BControl*>(FindInWindow(window, [&](BView* view) {
		auto* control = dynamic_cast<BControl*>(view);
		return control != nullptr && std::strcmp(control->Label(), label) == 0;
	}));
}

BWindow* WindowTitled(const char* title)
{
	for (int32 i = 0; i < be_app->CountWindows(); i++) {
		BWindow* window = be_app->WindowAt(i);
		if (std::strcmp(window->Title(), title) == 0)
			return window;
	}
	return nullptr;
}

void Type(BTextControl* field, const char* keys)
{
	QLineEdit* edit = kit_testing::LineEditOf(field);
	QTest::mouseClick(edit, Qt::LeftButton);
	Settled();
	QTest::keyClicks(edit, keys);
	Settled();
}

void Erase(BTextControl* field)
{
	QLineEdit* edit = kit_testing::LineEditOf(field);
	QTest::mouseClick(edit, Qt::LeftButton);
	QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
	QTest::keyClick(edit, Qt::Key_Delete);
	Settled();
}

void Click(BControl* control)
{
	QTest::mouseClick(kit_testing::WidgetOf(control), Qt::LeftButton);
	Settled();
}

std::string TextOf(BTextControl* field)
{
	WindowLock lock(field->Window());
	return field->Text();
}

bool HasFocus(BView* view)
{
	WindowLock lock(view->Window());
	return view->IsFocus();
}

}  // namespace app_testing
