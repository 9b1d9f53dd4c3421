/*
 * Checks that the three measuring functions give the length of the first complete document in a
 * text, or zero where none is complete.
 */
#include "foundation/text/findlength.h"

#include <gtest/gtest.h>

namespace {

using namespace libp;

TEST(FindLength, MeasuresTheFirstCompleteDocument)
{
    EXPECT_EQ(findlength_ns("x[a[b]c]d"), 8);
    EXPECT_EQ(findlength_xml("<?xml?><a><b/></a>tail"), 18);
    // The comment in front counts too: 10 + 3 + 10 + 4 is 27, and the second element is left out.
    EXPECT_EQ(findlength_xml("<!-- c --><a><!-- d --></a><e/>"), 27);
    EXPECT_EQ(findlength_plist("<plist></plist>\n"), 15);
}

TEST(FindLength, IsZeroWithoutOne)
{
    for (const char* text :
         {static_cast<const char*>(nullptr), "", "][]", "[[]", "<a><b/>", "</a>", "<?x?>", "<"}) {
        EXPECT_EQ(findlength_ns(text), 0) << text;
        EXPECT_EQ(findlength_xml(text), 0) << text;
        EXPECT_EQ(findlength_plist(text), 0) << text;
    }
}

} // namespace
