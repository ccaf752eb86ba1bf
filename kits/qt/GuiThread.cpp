#include "GuiThread.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cassert>

#include "Activity.h"
#include "Platform.h"

namespace kit {
namespace {

const QEvent::Type kWorkEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class WorkEvent : public QEvent {
public:
	explicit WorkEvent(std::function<void()> work) : QEvent(kWorkEvent), fWork(std::move(work))
	{
		Activity::Begin();
	}
	// Run or discarded, the work is no longer pending.
	~WorkEvent() override { Activity::End(); }

	void Run() { fWork(); }

private:
	std::function<void()> fWork;
};

std::atomic<GuiThread*> sGuiThread{nullptr};

}  // namespace

void GuiThread::Start()
{
	sGuiThread.store(new GuiThread);
}

void GuiThread::Stop()
{
	RunQueued();
	delete sGuiThread.exchange(nullptr);
}

void GuiThread::RunQueued()
{
	if (GuiThread* thread = sGuiThread.load())
		QCoreApplication::sendPostedEvents(thread, kWorkEvent);
}

bool GuiThread::IsCurrent()
{
	GuiThread* thread = sGuiThread.load();
	return thread != nullptr && thread->thread() == QThread::currentThread();
}

bool GuiThread::event(QEvent* event)
{
	if (event->type() != kWorkEvent)
		return QObject::event(event);
	static_cast<WorkEvent*>(event)->Run();
	return true;
}

GuiThreadHold::GuiThreadHold(WindowCore& window) : fLock(window.lock)
{
	assert(GuiThread::IsCurrent());
	fLock.Lock();
}

namespace platform {

void PostToGuiThread(std::function<void()> work)
{
	if (GuiThread* thread = sGuiThread.load())
		QCoreApplication::postEvent(thread, new WorkEvent(std::move(work)));
}

}  // namespace platform
}  // namespace kit
