#include "Beep.h"

#include "Platform.h"

status_t beep()
{
	kit::platform::Beep();
	return B_OK;
}
