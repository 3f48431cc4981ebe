// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target shares: the input bytes as the program would see them, and a
// check that stops the run with a report, as a sanitizer would, when a reading breaks
// a rule its header states.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <QByteArray>
#include <QString>

namespace fuzz {

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Typed text: the bytes as UTF-8, broken sequences read as replacement characters.
inline QString typedText(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

[[noreturn]] inline void fail(const char* what, const QString& input)
{
    std::fprintf(stderr, "fuzz check failed: %s\n  input: \"%s\"\n", what, qPrintable(input.left(200)));
    std::abort();
}

} // namespace fuzz

#define FUZZ_CHECK(cond, input)                 \
    do {                                        \
        if (!(cond))                            \
            ::fuzz::fail(#cond, (input));       \
    } while (false)
