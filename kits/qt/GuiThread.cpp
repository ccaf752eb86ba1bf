// SPDX-License-Identifier: MIT
#include "GuiThread.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cassert>
#include <deque>
#include <mutex>

#include "Activity.h"
#include "AppPlatform.h"

namespace kit {
namespace {

// Posting: lock, append, wake the GUI thread with one event when the queue was empty, unlock.
// The wake is posted under the lock, which the GUI thread takes before it reads the event. The
// work travels in the kit's own queue, not in the event.
const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

std::atomic<GuiThread*> sGuiThread{nullptr};
std::mutex sQueueMutex;
std::deque<std::function<void()>> sQueue;

std::deque<std::function<void()>> TakeQueued()
{
	std::lock_guard hold(sQueueMutex);
	return std::exchange(sQueue, {});
}

}  // namespace

void GuiThread::Start()
{
	sGuiThread.store(new GuiThread);
}

void GuiThread::Stop()
{
	RunQueued();
	delete sGuiThread.exchange(nullptr);
	// Whatever came in meanwhile has no GUI thread to run on any more.
	const std::deque<std::function<void()>> dropped = TakeQueued();
	Activity::End(static_cast<std::int64_t>(dropped.size()));
}

void GuiThread::RunQueued()
{
	// Work may queue more work; that runs in the same round.
	for (std::deque<std::function<void()>> batch = TakeQueued(); !batch.empty();
		 batch = TakeQueued()) {
		for (std::function<void()>& work : batch) {
			work();
			Activity::End();
		}
	}
}

bool GuiThread::IsCurrent()
{
	GuiThread* thread = sGuiThread.load();
	return thread != nullptr && thread->thread() == QThread::currentThread();
}

bool GuiThread::event(QEvent* event)
{
	// A wake event is made on the posting thread under the queue's lock. Qt hands it over under
	// locks of its own, which ThreadSanitizer cannot see in an uninstrumented Qt; taking the
	// queue's lock before reading the event orders the two where it can.
	{
		std::lock_guard hold(sQueueMutex);
	}
	if (event->type() != kWakeEvent)
		return QObject::event(event);
	RunQueued();
	return true;
}

GuiThreadHold::GuiThreadHold(LooperCore& window) : fLock(window.lock)
{
	assert(GuiThread::IsCurrent());
	fLock.Lock();
}

namespace platform {

void PostToGuiThread(std::function<void()> work)
{
	GuiThread* thread = sGuiThread.load();
	if (thread == nullptr)
		return;
	// The wake event is made under the lock too, which the GUI thread takes before it frees it.
	std::lock_guard hold(sQueueMutex);
	const bool wasEmpty = sQueue.empty();
	sQueue.push_back(std::move(work));
	Activity::Begin();
	if (wasEmpty)
		QCoreApplication::postEvent(thread, new QEvent(kWakeEvent));
}

}  // namespace platform
}  // namespace kit
