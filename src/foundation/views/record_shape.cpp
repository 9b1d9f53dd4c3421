/*
 * Tests numbers and list lengths against their limits and notes the first departure as a path
 * followed by a reason. Faults are not thrown: fail stores them, and the loop over list elements
 * stops by asking fits.
 */
#include "foundation/views/record_shape.h"

namespace libp {

void shape_check::fail(const std::string& what)
{
    if (!fits())
        return;
    // The parts "local", "monster_info" and "[2]" become local.monster_info[2], as a dot goes
    // before a name but not before a subscript or at the start.
    for (const std::string& part : path) {
        if (!departure.empty() && part.front() != '[')
            departure += '.';
        departure += part;
    }
    departure += (departure.empty() ? "" : " ") + what;
}

void shape_check::index(long long number, const char* table)
{
    if (tables && table && !tables->indexes(table, number))
        fail(std::to_string(number) + " is no index of the " + table + " table");
}

void shape_check::index(std::string part, long long number, const char* table)
{
    inside(std::move(part), [&] { index(number, table); });
}

void shape_check::range(long long number, const char* range)
{
    if (tables && range && !tables->holds(range, number))
        fail(std::to_string(number) + " lies outside the " + range + " range");
}

void shape_check::limit(long long number, field_limits limits)
{
    index(number, limits.values);
    range(number, limits.within);
}

void shape_check::limit(const DynamicList& list, field_limits limits)
{
    // This limit needs no tables, so it holds even when none were given.
    if (limits.max_length > 0 && list.size() > limits.max_length)
        fail("holds " + std::to_string(list.size()) + " elements, more than " +
             std::to_string(limits.max_length));
    if (tables && limits.indexed_by && list.size() < tables->length(limits.indexed_by))
        fail("holds " + std::to_string(list.size()) + " elements, fewer than the " + limits.indexed_by +
             " table's " + std::to_string(tables->length(limits.indexed_by)));
    if (!limits.values && !limits.within)
        return;
    for (int position = 0; position < list.size() && fits(); ++position) {
        const Dynamic& element = list.get(position);
        long long number = 0;
        // Both integer kinds are widened to long long, and elements of any other kind are passed
        // over without a fault.
        if (element.cast_check<int>())
            number = element.cast<int>();
        else if (element.cast_check<long long>())
            number = element.cast<long long>();
        else
            continue;
        // The subscript is on the path only while the element is checked, so a fault names its
        // position.
        inside(subscript(position), [&] {
            index(number, limits.values);
            range(number, limits.within);
        });
    }
}

} // namespace libp
