/*
 * Turns presses into lines of text and back; text() and parse() both take the button names from
 * nameOf(), so what one writes the other reads.
 */
#include "maps/play/Solution.h"

#include "foundation/error.h"

#include <sstream>

namespace maps {
namespace {

const char* nameOf(Button button)
{
    return button == Button::Turn ? "turn" : "reverse";
}

} // namespace

Solution Solution::parse(const std::string& text)
{
    Solution solution;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        int ms = 0;
        std::string name;
        std::istringstream(line) >> ms >> name;
        const Button button = name == nameOf(Button::Turn) ? Button::Turn : Button::Reverse;
        // Any name but "turn" was taken for Reverse, so "jump" is caught here. A line without a
        // leading number fails too, as the name then stays empty.
        if (name != nameOf(button))
            throw libp::error("Solution::parse() this is no press: " + line);
        solution.presses.push_back({ms, button});
    }
    return solution;
}

std::string Solution::text() const
{
    std::string lines;
    for (const Press& press : presses)
        lines += std::to_string(press.ms) + ' ' + nameOf(press.button) + '\n';
    return lines;
}

} // namespace maps
