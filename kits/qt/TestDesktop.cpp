// SPDX-License-Identifier: MIT
#include "TestDesktop.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace kit_testing {

std::optional<TestDesktop> TestDesktop::FromEnvironment()
{
	const char* stated = std::getenv("VARKEL_TEST_DESKTOP");
	// An empty value counts as unset, and the process keeps the desktop it has.
	if (stated == nullptr || *stated == '\0')
		return std::nullopt;
	std::istringstream words(stated);
	std::string scheme;
	int pixels = 0;
	// A value that is set but malformed, such as "darker" alone or "darker 0", ends the process
	// instead of letting it start on another desktop.
	if (!(words >> scheme >> pixels) || pixels <= 0) {
		std::fprintf(stderr, "VARKEL_TEST_DESKTOP: '%s' is not \"SCHEME PIXELS\"\n", stated);
		std::exit(EXIT_FAILURE);
	}
	const QString colors =
		QStringLiteral("/usr/share/qt6ct/colors/%1.conf").arg(QString::fromStdString(scheme));
	if (!QFile::exists(colors)) {
		std::fprintf(stderr, "VARKEL_TEST_DESKTOP: no colour scheme %s (install qt6ct)\n",
			colors.toLocal8Bit().constData());
		std::exit(EXIT_FAILURE);
	}
	TestDesktop desktop;
	// Copies of the object share one directory, which is deleted with the last of them.
	desktop.fConfig = std::make_shared<QTemporaryDir>();
	const QString folder = desktop.fConfig->path() + QStringLiteral("/qt6ct");
	QFile config(folder + QStringLiteral("/qt6ct.conf"));
	// The order matters: when no temporary directory could be made, mkpath() must not run on a
	// path built from it.
	if (!desktop.fConfig->isValid() || !QDir().mkpath(folder) ||
		!config.open(QIODevice::WriteOnly)) {
		std::fprintf(stderr, "VARKEL_TEST_DESKTOP: cannot write a qt6ct configuration\n");
		std::exit(EXIT_FAILURE);
	}
	QTextStream(&config) << "[Appearance]\n"
						 << "color_scheme_path=" << colors << "\n"
						 << "custom_palette=true\n"
						 << "style=Fusion\n"
						 << "[Fonts]\n"
						 << "general=\"DejaVu Sans,-1," << pixels
						 << ",5,400,0,0,0,0,0,0,0,0,0,0,1\"\n";
	config.close();
	// Qt reads both variables while the application is constructed, and they replace the user's
	// own settings for this process only.
	setenv("XDG_CONFIG_HOME", desktop.fConfig->path().toLocal8Bit().constData(), 1);
	setenv("QT_QPA_PLATFORMTHEME", "qt6ct", 1);
	return desktop;
}

}  // namespace kit_testing
