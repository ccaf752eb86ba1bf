// SPDX-License-Identifier: MIT
// The cheat window on a RetroArch file of 10,000 entries: opening it until its list shows every
// row (goal: under half a second), a page of scrolling, and one key of an in-place edit with the
// patch following live, each until every queue is empty and every mirror current.
#include <Window.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "CheatWindow.h"
#include "KitTesting.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEntries = 10000;

// A file of kEntries entries, in a folder named as the libretro database names the NES; removed
// with the object.
class TenThousandEntries {
public:
	TenThousandEntries() :
		fFolder(std::filesystem::temp_directory_path() /
			("varkel-cheat-bench-" + std::to_string(getpid())))
	{
		std::filesystem::create_directories(fFolder / "Nintendo - Nintendo Entertainment System");
		std::ofstream file(Path(), std::ios::binary);
		file << "cheats = " << kEntries << "\n\n";
		const char* codes[] = {"SXIOPO", "AEKPTZGE+ZEXPYGLA", "GOSSIP", "0075:09"};
		for (int index = 0; index < kEntries; index++) {
			file << "cheat" << index << "_desc = \"Entry " << index << "\"\n"
				 << "cheat" << index << "_code = \"" << codes[index % 4] << "\"\n"
				 << "cheat" << index << "_enable = \"" << (index % 2 ? "true" : "false")
				 << "\"\n\n";
		}
	}
	~TenThousandEntries() { std::filesystem::remove_all(fFolder); }

	std::string Path() const
	{
		return (fFolder / "Nintendo - Nintendo Entertainment System" / "game.cht").string();
	}

private:
	std::filesystem::path fFolder;
};

CheatWindow* OpenAndShow(const std::string& path)
{
	std::string why;
	CheatWindow* window = CheatWindow::Open(path, why);
	if (window != nullptr)
		window->Show();
	return window;
}

void Close(CheatWindow* window)
{
	window->Lock();
	window->Quit();
	(void)kit_testing::Settle();
}

QTableView* TableOf(CheatWindow* window)
{
	return static_cast<QTableView*>(kit_testing::WidgetOf(window->FindView("entries")));
}

void OpenTenThousand(benchmark::State& state)
{
	const TenThousandEntries file;
	for (auto _ : state) {
		const Clock::time_point start = Clock::now();
		CheatWindow* window = OpenAndShow(file.Path());
		const bool rested = window != nullptr && kit_testing::Settle();
		QApplication::processEvents();  // the first paint of the list
		state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
		const bool complete = rested && TableOf(window)->model()->rowCount() == kEntries;
		if (window != nullptr)
			Close(window);
		if (!complete) {
			state.SkipWithError("the window did not show every entry");
			break;
		}
	}
}
BENCHMARK(OpenTenThousand)->UseManualTime()->Unit(benchmark::kMillisecond);

// One key in a window of kEntries: a page down in the list, or a letter of a code being edited in
// place, from the key until the window is at rest again.
void KeyInTenThousand(benchmark::State& state, bool editing)
{
	const TenThousandEntries file;
	CheatWindow* window = OpenAndShow(file.Path());
	if (window == nullptr || !kit_testing::Settle()) {
		state.SkipWithError("the window did not open");
		return;
	}
	QTableView* table = TableOf(window);
	QTest::keyClick(table, Qt::Key_Right);
	QTest::keyClick(table, Qt::Key_Right);
	if (editing) {
		QTest::keyClick(table, Qt::Key_End);
		QTest::keyClick(table, Qt::Key_F2);
	}
	(void)kit_testing::Settle();
	QWidget* target =
		editing ? static_cast<QWidget*>(table->viewport()->findChild<QLineEdit*>()) : table;
	if (target == nullptr) {
		state.SkipWithError("no cell is being edited");
		Close(window);
		return;
	}
	int keys = 0;
	for (auto _ : state) {
		const Clock::time_point start = Clock::now();
		if (editing)
			QTest::keyClick(target, keys++ % 2 ? Qt::Key_Backspace : Qt::Key_A);
		else
			QTest::keyClick(target, keys++ % 40 < 20 ? Qt::Key_PageDown : Qt::Key_PageUp);
		const bool rested = kit_testing::Settle();
		QApplication::processEvents();
		state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
		if (!rested) {
			state.SkipWithError("the window did not come to rest");
			break;
		}
	}
	Close(window);
}
BENCHMARK_CAPTURE(KeyInTenThousand, PageOfScrolling, false)
	->UseManualTime()
	->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(KeyInTenThousand, LetterOfAnEditedCode, true)
	->UseManualTime()
	->Unit(benchmark::kMicrosecond);

}  // namespace
