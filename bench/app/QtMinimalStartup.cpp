// SPDX-License-Identifier: MIT
// The smallest Qt Widgets program to compare the launcher with: one window, one line edit.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include "FirstPaint.h"

int main(int argc, char** argv)
{
	QApplication application(argc, argv);
	FirstPaint firstPaint([] { QCoreApplication::quit(); });
	QWidget window;
	window.resize(330, 80);
	QLineEdit edit(&window);
	edit.move(10, 10);
	window.show();
	return application.exec();
}
