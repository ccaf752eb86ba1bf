#include "Floor.h"

CString SameLengthText(CString text)
{
    return CString(text.String(), text.GetLength());
}
