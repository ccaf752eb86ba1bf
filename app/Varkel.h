#ifndef VARKEL_H
#define VARKEL_H

#include <Application.h>

class GGWin;

// The application: creates the launcher and shows it. The launcher frees itself when it quits.
class Varkel : public BApplication {
public:
	Varkel();
	~Varkel() override;

private:
	GGWin* launcher;
};

#endif
