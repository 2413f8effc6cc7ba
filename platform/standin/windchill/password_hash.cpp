/*
 * Makes and checks libsodium's self-describing password hashes, and wipes secret bytes. Each
 * public call starts the library first, so callers need no setup order.
 */
#include "platform/standin/windchill/password_hash.h"

#include <sodium.h>

#include <stdexcept>

namespace standin {
namespace {

void StartLibrary()
{
    // sodium_init returns 1 when the library is already running, so only a negative result is a
    // failure, and repeated calls are harmless.
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot start");
    }
}

}  // namespace

std::string HashPassword(std::string_view password, HashCost cost)
{
    StartLibrary();
    bool least = cost == HashCost::Least;
    unsigned long long operations = least ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    size_t memory = least ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    // crypto_pwhash_str writes a terminated text into this buffer of crypto_pwhash_STRBYTES, so it
    // can be returned as a std::string.
    char hash[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str(hash, password.data(), password.size(), operations, memory) != 0) {
        throw std::runtime_error("cannot hash the password (out of memory)");
    }
    return hash;
}

bool PasswordMatches(const std::string& hash, std::string_view password)
{
    StartLibrary();
    // The cost and salt are read back out of the stored hash, so one call verifies hashes of
    // either cost.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void WipeSecret(void* bytes, size_t size) { sodium_memzero(bytes, size); }

}  // namespace standin
