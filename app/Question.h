// SPDX-License-Identifier: MIT
#ifndef QUESTION_H
#define QUESTION_H

#include <Message.h>
#include <Messenger.h>
#include <Window.h>

#include <string>
#include <vector>

class BLooper;

// A question the user answers with one of its buttons: a small window in front of the others
// that posts reply, with "which" the index of the button pressed, to target and closes. Escape
// presses the last button; its close box answers nothing.
class Question : public BWindow {
public:
	Question(const char* title, const char* text, const std::vector<std::string>& buttons,
		const BMessage& reply, BLooper* target);

	void MessageReceived(BMessage* message) override;

private:
	BMessage fReply;
	BMessenger fTarget;
};

#endif
