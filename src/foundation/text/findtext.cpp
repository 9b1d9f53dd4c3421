#include "foundation/text/findtext.h"

#include <cstring>

const char* findtext(const char* text, const char* pattern)
{
    return text && pattern ? std::strstr(text, pattern) : nullptr;
}
