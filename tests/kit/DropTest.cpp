// SPDX-License-Identifier: MIT
// Drops on a window: files are files to open, wherever they land; anything else dropped on a field
// is pasted there, as before.
#include <AppDefs.h>
#include <Entry.h>
#include <TextControl.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "KitFixture.h"

using kit_testing::LineEditOf;
using kit_testing::Settle;
using kit_testing::WidgetOf;

namespace kit_tests {
namespace {

class DropTest : public WindowTest {
protected:
	void SetUp() override
	{
		WindowTest::SetUp();
		field = Add(new BTextControl(BRect(10, 10, 200, 30), "field", "", "AB", nullptr));
		// Discards files reported to the application earlier, so that the tests count only their
		// own.
		kit_testing::TakeRefsReceived();
	}

	// Drops on the widget as the window system hands a drop over: entering, then dropping.
	static void Drop(QWidget* widget, const QMimeData& data)
	{
		const QPointF where = QRectF(widget->rect()).center();
		// The enter event comes first because it is where a widget accepts or refuses the data.
		// Both events point at the middle of the widget.
		QDragEnterEvent enter(where.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
		QCoreApplication::sendEvent(widget, &enter);
		QDropEvent drop(where, Qt::CopyAction, &data, Qt::LeftButton, {});
		QCoreApplication::sendEvent(widget, &drop);
		ASSERT_TRUE(Settle());
	}

	static std::vector<std::string> Refs(const BMessage& message)
	{
		std::vector<std::string> paths;
		entry_ref ref;
		// The refs are numbered from 0, and the first index without one ends the loop.
		for (int32 index = 0; message.FindRef("refs", index, &ref) == B_OK; index++)
			paths.push_back(ref.path);
		return paths;
	}

	std::string FieldText()
	{
		return Locked([&] { return std::string(field->Text()); });
	}

	BTextControl* field = nullptr;
};

TEST_F(DropTest, FilesDroppedOnAFieldOrOnTheWindowGoToTheApplicationToOpen)
{
	// The space in the second path checks that names survive the way through a URL and back.
	const std::vector<std::string> files = {"/tmp/cheats/a.cht", "/tmp/cheats/b c.bml"};
	QMimeData data;
	data.setUrls({QUrl::fromLocalFile(QString::fromStdString(files[0])),
		QUrl::fromLocalFile(QString::fromStdString(files[1]))});
	// The data offers text too, so a field that looked at the text first would paste it; "AB" must
	// stay unchanged.
	data.setText(QStringLiteral("file:///tmp/cheats/a.cht"));

	for (QWidget* target : {static_cast<QWidget*>(LineEditOf(field)), WidgetOf(window)}) {
		SCOPED_TRACE(target->metaObject()->className());
		Drop(target, data);
		EXPECT_EQ(FieldText(), "AB");
		// Received() keeps the messages of the first round, so only the last is compared.
		// TakeRefsReceived() empties its store, so exactly one is expected each time.
		const std::vector<BMessage> dropped = Received(B_SIMPLE_DATA);
		ASSERT_FALSE(dropped.empty());
		EXPECT_EQ(Refs(dropped.back()), files);
		const std::vector<BMessage> opened = kit_testing::TakeRefsReceived();
		ASSERT_EQ(opened.size(), 1u);
		EXPECT_EQ(Refs(opened[0]), files);
	}
}

TEST_F(DropTest, ATextOrAWebAddressDroppedOnAFieldIsPastedThere)
{
	QMimeData data;
	// A URL that isn't a local file must not count as a file to open.
	data.setUrls({QUrl(QStringLiteral("https://example.org/a.cht"))});
	data.setText(QStringLiteral("CD"));
	Drop(LineEditOf(field), data);

	// The middle of the field lies to the right of its short text, so the dropped text lands after
	// "AB".
	EXPECT_EQ(FieldText(), "ABCD");
	EXPECT_TRUE(Received(B_SIMPLE_DATA).empty());
	EXPECT_TRUE(kit_testing::TakeRefsReceived().empty());
}

}  // namespace
}  // namespace kit_tests
