// The number of elements of an array, for the tables' build-time checks:
// the DOS build is freestanding, without <iterator> and so std::size.
#pragma once

template <typename T, int N>
constexpr int countOf(const T (&)[N]) { return N; }
