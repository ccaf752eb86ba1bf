// SPDX-License-Identifier: MIT
// A looper: a message loop on a thread of its own (a window) or on the main thread (the
// application). Messages posted to it are handled one at a time, in order, with its lock held.
#ifndef LOOPER_H
#define LOOPER_H

#include <SupportDefs.h>

#include <memory>

class BMessage;

namespace kit {
class LooperCore;
struct AppAccess;
}  // namespace kit

class BLooper {
public:
	virtual ~BLooper();
	BLooper(const BLooper&) = delete;
	BLooper& operator=(const BLooper&) = delete;

	// Queue a message and return at once; B_ERROR if the looper has quit.
	status_t PostMessage(uint32 command);
	status_t PostMessage(BMessage* message);  // posts a copy

	bool Lock();
	void Unlock();
	bool IsLocked() const;  // by the calling thread

	virtual void MessageReceived(BMessage* message);
	virtual bool QuitRequested();
	virtual void Quit();

	// Handles one message: B_QUIT_REQUESTED asks QuitRequested() and then calls Quit(); any other
	// message goes to MessageReceived().
	virtual void DispatchMessage(BMessage* message);
	// The message being handled, while a handler runs; null otherwise.
	BMessage* CurrentMessage() const;

protected:
	explicit BLooper(std::shared_ptr<kit::LooperCore> core);

private:
	friend struct kit::AppAccess;

	std::shared_ptr<kit::LooperCore> fLooperCore;
};

#endif  // LOOPER_H
