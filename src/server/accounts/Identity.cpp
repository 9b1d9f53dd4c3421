/*
 * Sorts native ids into guests, signed-in accounts and invalid ones, and draws random user ids.
 * For an invalid id the constructor leaves both members at their defaults, which is what isValid()
 * reports; a non-decimal id is kept as a digest.
 */
#include "server/accounts/Identity.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace server {
namespace {

constexpr std::size_t MaxNativeIdLength = 256;
constexpr std::size_t UserIdDigits = 12;

void startSodium()
{
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("libsodium does not start");
}

bool isDecimal(std::string_view text)
{
    // A negative number counts as decimal, and so does empty text. That keeps both away from the
    // digest, and the constructor then finds no guest in them either.
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return std::ranges::all_of(text, [](char character) { return character >= '0' && character <= '9'; });
}

} // namespace

std::string Identity::digestOf(std::string_view text)
{
    startSodium();
    std::string digest(crypto_generichash_BYTES, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), digest.size(),
                       reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
    return digest;
}

UserId Identity::randomUserId()
{
    // Two draws, because one has only 32 bits.
    constexpr unsigned Million = 1'000'000;
    // 900'000'000'000 / 1'000'000 = 900'000, which fits the 32-bit bound of randombytes_uniform().
    // The bound itself is excluded, so the largest sum is exactly LastUserId.
    constexpr unsigned MillionsInRange = (LastUserId + 1 - FirstUserId) / Million;
    startSodium();
    return FirstUserId + UserId{Million} * randombytes_uniform(MillionsInRange) +
           randombytes_uniform(Million);
}

Identity::Identity(const std::string& nativeId)
{
    if (nativeId.size() > MaxNativeIdLength)
        return;
    // Twelve characters keep std::stoll() far from overflow.
    if (!isDecimal(nativeId))
        hash = digestOf(nativeId);
    else if (nativeId.size() == UserIdDigits && std::stoll(nativeId) >= FirstUserId)
        guest = std::stoll(nativeId);
}

} // namespace server
