// SPDX-License-Identifier: MIT
// The application's session with the display: the QApplication and what hangs off it.
#include <AppDefs.h>
#include <Message.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSessionManager>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

#include "AppCore.h"
#include "AppPlatform.h"
#include "AppResources.h"
#include "DesktopLook.h"
#include "FontMetrics.h"
#include "GuiThread.h"
#include "InterfacePlatform.h"
#include "KitAccess.h"
#include "QtOptions.h"
#include "QuitSignals.h"
#include "SingleLaunch.h"
#include "WindowMirror.h"

namespace kit {
namespace {

// Room above and below a list row's text, for the caret of a cell being edited.
constexpr int kRowPadding = 6;

struct Session {
	std::unique_ptr<QApplication> application;
	std::unique_ptr<QuitSignals> quitSignals;
	std::unique_ptr<LaunchGate> launchGate;
	bool running = false;
};

Session* sSession = nullptr;
// Written once before any window exists, then only read.
FontMetrics sPlainFont;
std::atomic<int> sBeeps{0};

[[noreturn]] void ExitWithoutDisplay()
{
	// The program is named as it was started, like every command's messages.
	std::fprintf(stderr, "%s: cannot open a display; set DISPLAY or run it in a desktop session.\n",
		program_invocation_short_name);
	std::_Exit(EXIT_FAILURE);
}

bool IsSet(const char* variable)
{
	const char* value = std::getenv(variable);
	return value != nullptr && *value != '\0';
}

// The platform Qt is asked for: the -platform option, else QT_QPA_PLATFORM; null for none.
const char* RequestedPlatform()
{
	const char* option = TakenQtOptionValue("platform");
	return option != nullptr ? option : std::getenv("QT_QPA_PLATFORM");
}

// Whether Qt's platform, as the options or the environment choose it, finds a display to open.
// Platforms that need none (offscreen, vnc...) always do.
bool DisplayNamed()
{
	const char* requested = RequestedPlatform();
	if (requested == nullptr || *requested == '\0')
		return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
	// A list like "wayland;xcb" is tried in order.
	for (const QString& platform : QString::fromLocal8Bit(requested).split(QLatin1Char(';'))) {
		if (platform.startsWith(QLatin1String("xcb"))           ? IsSet("DISPLAY")
				: platform.startsWith(QLatin1String("wayland")) ? IsSet("WAYLAND_DISPLAY")
																: true)
			return true;
	}
	return false;
}

// While the QApplication is made, Qt's complaints about the platform are held back: if it fails
// (a display that is named but cannot be reached), one clear line replaces them.
class PlatformStartWatch {
public:
	PlatformStartWatch() { sPrevious = qInstallMessageHandler(&Hold); }
	~PlatformStartWatch()
	{
		qInstallMessageHandler(sPrevious);
		for (const Held& message : sHeld)
			sPrevious(message.type, QMessageLogContext(), message.text);
		sHeld.clear();
	}

private:
	struct Held {
		QtMsgType type;
		QString text;
	};

	static void Hold(QtMsgType type, const QMessageLogContext&, const QString& text)
	{
		if (type == QtFatalMsg)
			ExitWithoutDisplay();
		sHeld.push_back({type, text});
	}

	static inline QtMessageHandler sPrevious = nullptr;
	static inline std::vector<Held> sHeld;
};

QApplication* StartApplication()
{
	if (!DisplayNamed())
		ExitWithoutDisplay();
	// QApplication keeps references to both for its whole life, and takes Qt's options from them.
	static std::vector<std::string> options = TakenQtOptions();
	static std::vector<char*> argv = [] {
		std::vector<char*> arguments{program_invocation_short_name};
		for (std::string& option : options)
			arguments.push_back(option.data());
		arguments.push_back(nullptr);
		return arguments;
	}();
	static int argc = static_cast<int>(argv.size()) - 1;
	PlatformStartWatch watch;
	return new QApplication(argc, argv.data());
}

FontMetrics Measure(const QFont& font)
{
	FontMetrics measures;
	const QFontMetricsF metrics(font);
	measures.ascent = static_cast<float>(metrics.ascent());
	measures.descent = static_cast<float>(metrics.descent());
	measures.leading = static_cast<float>(metrics.leading());
	for (std::size_t c = ' '; c < measures.asciiAdvances.size() - 1; c++) {
		measures.asciiAdvances[c] =
			static_cast<float>(metrics.horizontalAdvance(QLatin1Char(static_cast<char>(c))));
	}
	measures.otherAdvance = static_cast<float>(metrics.averageCharWidth());
	QLineEdit field;
	field.setFont(font);
	measures.fieldHeight = field.sizeHint().height();
	QPushButton button(QStringLiteral("X"));
	button.setFont(font);
	measures.buttonHeight = button.sizeHint().height();
	QMenuBar bar;
	bar.setFont(font);
	bar.addMenu(QStringLiteral("File"));
	measures.menuBarHeight = bar.sizeHint().height();
	measures.rowHeight = static_cast<int>(std::ceil(metrics.height())) + kRowPadding;
	return measures;
}

void BringWindowsToFront(AppCore& app)
{
	for (const AppCore::Window& window : app.Windows()) {
		GuiThreadHold hold(*window.core);
		if (window.core->looper == nullptr)
			continue;
		if (WindowMirror* mirror = Access::Core(*window.window)->mirror)
			mirror->BringToFront();
	}
}

void PostQuitRequest(AppCore& app)
{
	app.Post(std::make_unique<BMessage>(B_QUIT_REQUESTED));
}

void Close(Session& session)
{
	session.launchGate.reset();
	session.quitSignals.reset();
	// Mirrors of freed windows go with the work still queued.
	GuiThread::Stop();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	session.application.reset();
}

}  // namespace

namespace platform {

void OpenSession(AppCore& app)
{
	// Qt takes its options; the application, and a running instance told of this start, get the
	// rest.
	app.arguments = TakeQtOptions(app.arguments);
	auto session = std::make_unique<Session>();
	session->application.reset(StartApplication());
	AdoptDesktopLook(*session->application);
	session->application->setQuitOnLastWindowClosed(false);
	GuiThread::Start();

	const AppResources resources = ReadAppResources();
	if (!resources.icon.isNull())
		QApplication::setWindowIcon(resources.icon);
	if (!resources.desktopEntry.empty())
		QGuiApplication::setDesktopFileName(QString::fromStdString(resources.desktopEntry));
	if (resources.SingleLaunch()) {
		session->launchGate = LaunchGate::Claim(
			app.signature, LaunchArguments{app.cwd, app.arguments},
			[&app] { BringWindowsToFront(app); },
			[&app](LaunchArguments launch) {
				app.Post(AppCore::ArgvMessage(launch.cwd, launch.arguments));
			});
		if (session->launchGate == nullptr) {
			Close(*session);
			std::exit(EXIT_SUCCESS);
		}
	}

	// In kit coordinates: the font the frames are laid out for.
	sPlainFont = Measure(BaseFont());
	session->quitSignals = std::make_unique<QuitSignals>([&app] { PostQuitRequest(app); });
	QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
		[&app](QSessionManager&) { PostQuitRequest(app); });
	sSession = session.release();
}

void CloseSession()
{
	if (sSession == nullptr)
		return;
	Close(*sSession);
	delete sSession;
	sSession = nullptr;
}

void RunEventLoop()
{
	sSession->running = true;
	QApplication::exec();
	sSession->running = false;
}

void ExitEventLoop()
{
	PostToGuiThread([] {
		if (sSession != nullptr && sSession->running)
			QCoreApplication::exit(0);
	});
}

void WriteClipboardText(std::string text)
{
	PostToGuiThread([text = std::move(text)] {
		if (sSession != nullptr)
			QGuiApplication::clipboard()->setText(QString::fromStdString(text));
	});
}

void Beep()
{
	PostToGuiThread([] {
		if (sSession == nullptr)
			return;
		QApplication::beep();
		sBeeps++;
	});
}

int BeepCount()
{
	return sBeeps;
}

const FontMetrics& PlainFont()
{
	return sPlainFont;
}

}  // namespace platform
}  // namespace kit
