// Patterns for program paths.
#pragma once

#include <string_view>

// '*' stands for any run of characters and '?' for any one; '|' makes the next character literal.
bool MatchWildcard(std::string_view pattern, std::string_view text, bool caseSensitive);
