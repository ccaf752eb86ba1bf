// SPDX-License-Identifier: MIT
#include "GGWin.h"

#include <AppDefs.h>
#include <AppImages.h>
#include <Application.h>
#include <Bitmap.h>
#include <InterfaceDefs.h>
#include <Message.h>

#include <memory>
#include <vector>

#include "BitmapView.h"
#include "ConverterKeys.h"
#include "GBoy.h"
#include "Genesis.h"
#include "Nes.h"
#include "PanelView.h"
#include "Snes.h"
#include "VertButton.h"

namespace {

constexpr uint32 kShowNes = 'shne';
constexpr uint32 kShowSnes = 'shsn';
constexpr uint32 kShowGenesis = 'shge';
constexpr uint32 kShowGBoy = 'shgb';
constexpr uint32 kConverterClosed = 'qsne';

constexpr uint32 kFollowTopLeft = B_FOLLOW_LEFT | B_FOLLOW_TOP;
constexpr uint32 kButtonFlags = B_WILL_DRAW | B_NAVIGABLE;

// The views that show the launcher's images do not own them; they stay allocated until the
// program ends and are freed at exit, after the last window is gone.
std::vector<std::unique_ptr<BBitmap>>& LauncherImages()
{
	static std::vector<std::unique_ptr<BBitmap>> images;
	return images;
}

BBitmap* ReadImage(const char* name)
{
	BBitmap* bitmap = kit::GetAppImage(name);
	if (bitmap != nullptr)
		LauncherImages().emplace_back(bitmap);
	return bitmap;
}

// An image that cannot be read is left out; the buttons do not depend on it.
void AddImage(BView* parent, const char* name, BPoint where)
{
	BBitmap* image = ReadImage(name);
	if (image == nullptr)
		return;
	BitmapView* view = new BitmapView(image->Bounds(), image);
	parent->AddChild(view);
	view->MoveTo(where);
}

// Name and label stay empty: the button shows only the text drawn down it.
VertButton* MakeVertButton(const char* text, BRect frame, uint32 command)
{
	return new VertButton(text, frame, "", "", new BMessage(command), kFollowTopLeft, kButtonFlags);
}

}  // namespace

GGWin::GGWin(BRect frame) :
	BWindow(frame, "Varkel", B_TITLED_WINDOW, B_NOT_RESIZABLE | B_NOT_ZOOMABLE,
		B_CURRENT_WORKSPACE),
	snesWindow(nullptr),
	nesWindow(nullptr),
	genesisWindow(nullptr),
	gboyWindow(nullptr)
{
	PanelView* background = new PanelView(Bounds());
	AddChild(background);

	AddImage(background, "nes.bmp", BPoint(9, 9));
	background->AddChild(MakeVertButton(" NES", BRect(40, 8, 60, 70), kShowNes));
	AddImage(background, "snes.bmp", BPoint(69, 9));
	background->AddChild(MakeVertButton("SNES", BRect(100, 8, 120, 70), kShowSnes));
	AddImage(background, "gen.bmp", BPoint(129, 9));
	background->AddChild(MakeVertButton(" GEN", BRect(160, 8, 180, 70), kShowGenesis));
	AddImage(background, "gboy.bmp", BPoint(189, 9));
	AddImage(background, "ggear.bmp", BPoint(219, 9));
	background->AddButton(BRect(189, 45, 250, 60), "GB/GG", kShowGBoy);
	AddImage(background, "quit.bmp", BPoint(269, 9));
	background->AddChild(MakeVertButton("QUIT", BRect(300, 8, 320, 70), B_QUIT_REQUESTED));
	AddApplicationKeys(this);
}

GGWin::~GGWin() = default;

// At most one converter window of each kind: a button message that arrives while one is
// recorded open changes nothing.
template<class Converter>
void GGWin::Open(Converter*& window, BRect frame)
{
	if (window != nullptr)
		return;
	window = new Converter(frame, this, kConverterClosed);
	window->Show();
	Hide();
}

void GGWin::MessageReceived(BMessage* message)
{
	switch (message->what) {
		case kShowNes:
			Open(nesWindow, kConverterFrame);
			break;
		case kShowSnes:
			Open(snesWindow, kSnesFrame);
			break;
		case kShowGenesis:
			Open(genesisWindow, kConverterFrame);
			break;
		case kShowGBoy:
			Open(gboyWindow, kConverterFrame);
			break;
		case kConverterClosed:
			// The closing window has already shown the launcher again.
			snesWindow = nullptr;
			nesWindow = nullptr;
			genesisWindow = nullptr;
			gboyWindow = nullptr;
			break;
		default:
			BWindow::MessageReceived(message);
			break;
	}
}

bool GGWin::QuitRequested()
{
	be_app->PostMessage(B_QUIT_REQUESTED);
	return true;
}

void ReturnToOwner(BWindow* owner, uint32 closedCode)
{
	// The closed code goes ahead of the launcher's reappearance, so the launcher has
	// forgotten the window before the user can press one of its buttons again.
	owner->PostMessage(closedCode);
	owner->Show();
}
