// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace almanac {

// A value, or the message that says why there is none. Messages are plain sentences
// without the program's name; the caller prefixes "orlinde: " or shows them by a field.
template <typename T>
struct Outcome {
    std::optional<T> value;
    std::string error;

    static Outcome ok(T v) { return Outcome{std::move(v), {}}; }
    static Outcome refused(std::string message) { return Outcome{std::nullopt, std::move(message)}; }
    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const& { return *value; }
    // From a temporary, a copy: a reference into it would dangle (as in a range-for).
    T operator*() && { return std::move(*value); }
    const T* operator->() const { return &*value; }
};

} // namespace almanac
