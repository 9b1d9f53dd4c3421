/*
 * Stores the message and writes it to the log, below a heading, during construction.
 */
#include "foundation/error.h"

#include "foundation/logprint.h"

namespace libp {

error::error(const std::string& message)
{
    init(message);
}

void error::init(const std::string& text)
{
    message = text;
    logprint("An error thrown:");
    logprint(message.c_str());
}

} // namespace libp
