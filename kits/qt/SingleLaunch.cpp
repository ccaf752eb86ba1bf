#include "SingleLaunch.h"

#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <cstdio>
#include <unistd.h>

namespace kit {
namespace {

constexpr int kAnswerTimeoutMs = 2000;
const QByteArray kComeForward = "front\n";
const QByteArray kDone = "done\n";

QString SocketPath(const std::string& signature)
{
	QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
	if (folder.isEmpty())
		folder = QDir::tempPath() + QStringLiteral("/varkel-kit-%1").arg(getuid());
	QDir().mkpath(folder);
	QString name = QString::fromStdString(signature);
	name.replace(QLatin1Char('/'), QLatin1Char('_'));
	return folder + QLatin1Char('/') + name + QStringLiteral(".launch");
}

// Asks a running instance to come forward; false if none answers.
bool AskRunningInstance(const QString& path)
{
	QLocalSocket socket;
	socket.connectToServer(path);
	if (!socket.waitForConnected(kAnswerTimeoutMs))
		return false;
	socket.write(kComeForward);
	socket.waitForBytesWritten(kAnswerTimeoutMs);
	socket.waitForReadyRead(kAnswerTimeoutMs);
	return true;
}

}  // namespace

LaunchGate::LaunchGate(std::function<void()> comeForward) : fComeForward(std::move(comeForward))
{
	fServer.setSocketOptions(QLocalServer::UserAccessOption);
	QObject::connect(&fServer, &QLocalServer::newConnection, &fServer, [this] {
		while (QLocalSocket* socket = fServer.nextPendingConnection()) {
			QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
				Answer(socket);
			});
			QObject::connect(socket, &QLocalSocket::disconnected, socket,
				&QObject::deleteLater);
		}
	});
}

void LaunchGate::Answer(QLocalSocket* socket)
{
	if (!socket->canReadLine())
		return;
	if (socket->readLine() == kComeForward)
		fComeForward();
	socket->write(kDone);
	socket->disconnectFromServer();
}

std::unique_ptr<LaunchGate> LaunchGate::Claim(const std::string& signature,
	std::function<void()> comeForward)
{
	const QString path = SocketPath(signature);
	// Two starts at the same moment take turns here.
	QLockFile turn(path + QStringLiteral(".lock"));
	turn.lock();
	if (AskRunningInstance(path))
		return nullptr;
	std::unique_ptr<LaunchGate> gate(new LaunchGate(std::move(comeForward)));
	QLocalServer::removeServer(path);  // left behind by an instance that did not end cleanly
	if (!gate->fServer.listen(path)) {
		std::fprintf(stderr, "Varkel: cannot guard against a second instance: %s\n",
			qPrintable(gate->fServer.errorString()));
	}
	return gate;
}

}  // namespace kit
