// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For targets that draw: the one QGuiApplication of the process, on the offscreen
// platform, made before the first input. It is given a command line of its own, so it
// never reads libFuzzer's options.

#include <memory>
#include <QGuiApplication>

namespace fuzz {

inline void startOffscreenGui()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const std::unique_ptr<QGuiApplication> app = std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace fuzz
