/*
 * Copies text into a new buffer and ends it with a zero; the XML variant first measures the text
 * and takes a length of 0 as invalid.
 */
#include "foundation/buffers/textbuf.h"

#include "foundation/error.h"
#include "foundation/text/findlength.h"

#include <algorithm>

namespace libp {

shared_buf make_textbuf(const char* text, int length)
{
    if (!text)
        throw error("libp::make_buf() input should not be null!");
    // Reserves the zero's byte as well. A negative length gives a buffer that holds just the zero.
    shared_buf copy(std::clamp(length, 0, shared_buf::MaxCapacity) + 1);
    copy.print(text, length);
    copy.print('\0');
    return copy;
}

shared_buf make_xmlbuf(const char* text)
{
    const int length = findlength_xml(text);
    if (length == 0)
        throw error("libp::make_xmlbuf() input is not valid!");
    return make_textbuf(text, length);
}

} // namespace libp
