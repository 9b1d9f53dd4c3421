#include "foundation/error.h"

namespace libp {

error::error(const std::string& message)
{
    init(message);
}

void error::init(const std::string& text)
{
    message = text;
}

} // namespace libp
