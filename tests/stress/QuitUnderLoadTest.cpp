// SPDX-License-Identifier: MIT
// The program told to quit while a converter window is open and typed into without a pause, its
// cascades running: by SIGTERM, by SIGINT, by SIGHUP (its terminal closing), or by the
// application's own quit request. The
// application's loop must end with every window gone, and the process must then end normally
// (a freed window touched aborts under AddressSanitizer). Each case ends the application, so CTest
// runs every case in a process of its own.
#include <AppDefs.h>
#include <Application.h>

#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <tuple>
#include <vector>

#include "AppTesting.h"
#include "Consoles.h"
#include "KitTesting.h"

using namespace stress;

namespace {

struct QuitRequest {
	const char* name;
	void (*send)();
};

void PrintTo(const QuitRequest& request, std::ostream* out)
{
	*out << request.name;
}

const QuitRequest kQuitRequests[] = {
	{"SigTerm", [] { std::raise(SIGTERM); }},
	{"SigInt", [] { std::raise(SIGINT); }},
	{"SigHup", [] { std::raise(SIGHUP); }},
	{"QuitRequest", [] { be_app->PostMessage(B_QUIT_REQUESTED); }},
};

// Typing rounds before the request is sent; the typing goes on after it, into every field that
// still exists.
constexpr int kRoundsBeforeQuit = 40;

class QuitUnderLoadTest : public ::testing::TestWithParam<std::tuple<Console, QuitRequest>> {};

TEST_P(QuitUnderLoadTest, RunEndsWithEveryWindowGone)
{
	const auto& [console, request] = GetParam();
	BWindow* launcher = app_testing::ShowLauncher();
	BWindow* window = Open(launcher, console);
	ASSERT_NE(window, nullptr);
	std::vector<QPointer<QLineEdit>> fields;
	for (const Field& field : console.fields)
		fields.emplace_back(kit_testing::LineEditOf(FieldOf(window, field)));

	// Each round fills every field anew, so every round starts whole conversions.
	int rounds = 0;
	QTimer typist;
	QObject::connect(&typist, &QTimer::timeout, [&] {
		const std::string text = std::string(console.alphabet).substr(rounds % 7, 9);
		for (const QPointer<QLineEdit>& field : fields) {
			if (field.isNull())
				continue;
			QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
			QTest::keyClicks(field, QString::fromStdString(text));
		}
		if (++rounds == kRoundsBeforeQuit)
			request.send();
	});
	typist.start(0);
	bool timedOut = false;
	QTimer::singleShot(30000, [&timedOut] {
		timedOut = true;
		be_app->PostMessage(B_QUIT_REQUESTED);
	});

	be_app->Run();
	typist.stop();

	EXPECT_FALSE(timedOut) << "the quit request did not end the application's loop";
	EXPECT_GE(rounds, kRoundsBeforeQuit);
	EXPECT_EQ(be_app->CountWindows(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, QuitUnderLoadTest,
	::testing::Combine(::testing::ValuesIn(AllConsoles()), ::testing::ValuesIn(kQuitRequests)),
	[](const ::testing::TestParamInfo<std::tuple<Console, QuitRequest>>& info) {
		return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
	});

}  // namespace
