// SPDX-License-Identifier: MIT
#include <AppImages.h>
#include <TranslationUtils.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include "AppResources.h"

namespace kit {
namespace {

// Finds an application image by trying a list of "res" folders in order and returning the first
// bitmap that loads, or null. The order is the working directory, the executable's folder, then
// the data folder if the resources name one.
QStringList ImageFolders()
{
	const QDir executableFolder(QCoreApplication::applicationDirPath());
	QStringList folders{QStringLiteral("res"), executableFolder.filePath(QStringLiteral("res"))};
	const AppResources resources = ReadAppResources();
	if (!resources.dataFolder.empty()) {
		const QDir data(executableFolder.filePath(QString::fromStdString(resources.dataFolder)));
		folders.append(data.filePath(QStringLiteral("res")));
	}
	return folders;
}

}  // namespace

BBitmap* GetAppImage(const char* fileName)
{
	// Built on the first call and kept, though the relative "res" still follows the working
	// directory at each lookup.
	static const QStringList folders = ImageFolders();
	for (const QString& folder : folders) {
		const QByteArray path =
			QDir(folder).filePath(QString::fromLocal8Bit(fileName)).toLocal8Bit();
		if (BBitmap* bitmap = BTranslationUtils::GetBitmap(path.constData()))
			return bitmap;
	}
	return nullptr;
}

}  // namespace kit
