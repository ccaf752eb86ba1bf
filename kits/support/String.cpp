#include <String.h>

#include <algorithm>
#include <cstring>

BString& BString::operator<<(const BString& text)
{
    Append(text.Data(), text.fLength);
    return *this;
}

BString& BString::operator<<(const char* text)
{
    Append(text, BoundedLength(text, kMaxLength));
    return *this;
}

void BString::Assign(const char* text, int32 length)
{
    if (length > fCapacity) {
        // The old text is dropped, so there is nothing to carry over.
        fLength = 0;
        Grow(length, text, length);
        return;
    }
    char* data = Data();
    if (length > 0)
        std::memmove(data, text, static_cast<size_t>(length));
    data[length] = '\0';
    fLength = length;
}

void BString::Append(const char* text, int32 length)
{
    if (length == 0)
        return;
    if (fLength + length > fCapacity) {
        Grow(std::max(fLength + length, 2 * fCapacity), text, length);
        return;
    }
    // text may lie in this string's own buffer, but always before the end being written.
    char* data = Data();
    std::memcpy(data + fLength, text, static_cast<size_t>(length));
    fLength += length;
    data[fLength] = '\0';
}

void BString::Grow(int32 capacity, const char* extra, int32 extraLength)
{
    char* block = new char[static_cast<size_t>(capacity) + 1]();
    std::memcpy(block, Data(), static_cast<size_t>(fLength));
    if (extraLength > 0)
        std::memcpy(block + fLength, extra, static_cast<size_t>(extraLength));
    const int32 length = fLength + extraLength;
    Release();
    fHeap = block;
    fCapacity = capacity;
    fLength = length;
}

void BString::Release()
{
    if (IsOnHeap())
        delete[] fHeap;
}
