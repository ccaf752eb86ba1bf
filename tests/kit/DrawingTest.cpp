// SPDX-License-Identifier: MIT
// Draw() overrides drawing through the kit's calls, read back from the rendered widget.
#include <Bitmap.h>
#include <Button.h>

#include <QImage>
#include <QWidget>

#include <cstring>

#include "KitFixture.h"

using kit_testing::WidgetOf;

namespace kit_tests {
namespace {

constexpr rgb_color kWhite = {255, 255, 255, 255};
constexpr rgb_color kInk = {0, 0, 160, 255};
constexpr QRgb kRed = 0xFFFF0000;

// A 10 by 6 red bitmap.
std::unique_ptr<BBitmap> RedBitmap()
{
	auto bitmap = std::make_unique<BBitmap>(BRect(0, 0, 9, 5), B_RGB32);
	auto* pixels = static_cast<uint32*>(bitmap->Bits());
	std::fill(pixels, pixels + bitmap->BitsLength() / 4,
		0x00FF0000u);  // B_RGB32 leaves alpha unused
	return bitmap;
}

// Draws an 'H' with its baseline at (5, 20) and the bitmap at (30, 5).
class PaintingView : public BView {
public:
	explicit PaintingView(const BBitmap* bitmap) :
		BView(BRect(10, 10, 69, 39), "painting", B_FOLLOW_NONE, B_WILL_DRAW),
		fBitmap(bitmap)
	{
		SetViewColor(kWhite);
	}

	void Draw(BRect) override
	{
		SetHighColor(kInk);
		DrawChar('H', BPoint(5, 20));
		DrawBitmap(fBitmap, fBitmap->Bounds(), BRect(30, 5, 39, 10));
	}

private:
	const BBitmap* fBitmap;
};

// A button with a letter drawn on top of the platform's button.
class LetterButton : public BButton {
public:
	LetterButton() : BButton(BRect(100, 10, 120, 72), "letter", "", new BMessage(kClicked)) {}

	void Draw(BRect updateRect) override
	{
		BButton::Draw(updateRect);
		SetHighColor(kInk);
		DrawChar('I', BPoint(12, 30));
	}
};

bool HasInk(const QImage& image, QRect area)
{
	for (int y = area.top(); y <= area.bottom(); y++) {
		for (int x = area.left(); x <= area.right(); x++) {
			const QColor pixel = image.pixelColor(x, y);
			if (pixel.blue() > 100 && pixel.red() < 120 && pixel.green() < 120)
				return true;
		}
	}
	return false;
}

using DrawingTest = WindowTest;

TEST_F(DrawingTest, DrawCharAndDrawBitmapPaintWhereTheyAreTold)
{
	std::unique_ptr<BBitmap> bitmap = RedBitmap();
	PaintingView* view = Add(new PaintingView(bitmap.get()));
	const QImage image = WidgetOf(view)->grab().toImage();

	ASSERT_EQ(image.size(), QSize(60, 30));
	// The letter stands on its baseline, right of x = 5.
	EXPECT_TRUE(HasInk(image, QRect(QPoint(5, 12), QPoint(13, 20))));
	EXPECT_FALSE(HasInk(image, QRect(QPoint(0, 22), QPoint(25, 29))));
	EXPECT_FALSE(HasInk(image, QRect(QPoint(0, 0), QPoint(4, 29))));
	// The bitmap covers exactly its 10 by 6 pixels.
	EXPECT_EQ(image.pixel(30, 5), kRed);
	EXPECT_EQ(image.pixel(39, 10), kRed);
	EXPECT_EQ(image.pixel(40, 10), QColor(255, 255, 255).rgb());
	EXPECT_EQ(image.pixel(39, 11), QColor(255, 255, 255).rgb());
	EXPECT_EQ(image.pixel(29, 5), QColor(255, 255, 255).rgb());
}

TEST_F(DrawingTest, AButtonSubclassDrawsOnTopOfThePlatformsButton)
{
	LetterButton* button = Add(new LetterButton);
	const QImage image = WidgetOf(button)->grab().toImage();

	EXPECT_TRUE(HasInk(image, QRect(QPoint(11, 20), QPoint(17, 30))));
	// Under it, the platform's button: its frame is darker than its face.
	EXPECT_LT(image.pixelColor(0, 25).lightness(), image.pixelColor(5, 25).lightness());
}

}  // namespace
}  // namespace kit_tests
