#include "Floor.h"

CString Floor(CString text)
{
	return CString(text.String());
}
