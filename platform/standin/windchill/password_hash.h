// Salted password hashes for the accounts of stand-in servers: no password
// is ever kept in the clear, not even in a test's fixture.
#pragma once

#include <string>
#include <string_view>

namespace standin {

// What a hash costs to make and to check: the normal cost for real accounts,
// or the least the library allows, for test fixtures that make many. Either
// hash keeps its cost in it, so both verify the same way.
enum class HashCost { Normal, Least };

// A self-describing salted hash (Argon2id, with its salt and cost) of the
// password's bytes; throws std::runtime_error when the library fails.
std::string HashPassword(std::string_view password, HashCost cost = HashCost::Normal);

// True when `password` is the one `hash` was made from.
bool PasswordMatches(const std::string& hash, std::string_view password);

// Overwrites bytes that held a secret, in a way the compiler keeps.
void WipeSecret(void* bytes, size_t size);

}  // namespace standin
