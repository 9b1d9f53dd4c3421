#include "foundation/geometry/Point.h"

#include "foundation/buffers/shared_buf.h"
#include "foundation/error.h"
#include "foundation/numbers/rounding.h"
#include "foundation/numbers/scan.h"

namespace libp {
namespace {

int snap(float coordinate)
{
    constexpr double Grid = 0.0001;
    return static_cast<int>(fconv_i8(static_cast<float>(coordinate / Grid)));
}

int scan(const char* text, int* value)
{
    return scan_i4(text, value);
}

int scan(const char* text, float* value)
{
    return scan_f4(text, value);
}

template <typename T>
int readCoordinate(const char* text, T* value)
{
    const int used = scan(text, value);
    if (used == 0)
        throw error(make_str("PointParser::parse() input is not valid! - %0", text));
    return used;
}

} // namespace

std::uint64_t PointHashGenerator<float>::hash(float x, float y)
{
    return PointHashGenerator<int>::hash(snap(x), snap(y));
}

template <typename T>
int PointParser<T>::parse(const char* text, T* x, T* y)
{
    int used = readCoordinate(text, x);
    if (text[used] != '\0')
        ++used;
    return used + readCoordinate(text + used, y);
}

template <typename T>
int Point<T>::serialize(shared_buf& buf) const
{
    const int start = buf.cursor();
    buf.print(x);
    buf.print('#');
    buf.print(y);
    return buf.cursor() - start;
}

template <typename T>
int Point<T>::deserialize(const char* text)
{
    if (!text)
        throw error("Point::deserialize() input is null.");
    return PointParser<T>::parse(text, &x, &y);
}

template struct PointParser<int>;
template struct PointParser<float>;
template int Point<int>::serialize(shared_buf&) const;
template int Point<int>::deserialize(const char*);
template int Point<float>::serialize(shared_buf&) const;
template int Point<float>::deserialize(const char*);

} // namespace libp
