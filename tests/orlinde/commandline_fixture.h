// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// orlinde's command line parsed in-process: what it decided and what it printed on each
// stream, as a user's shell would see them.
#include <QStringList>
#include <QTextStream>
#include "orlinde/commandline.h"

namespace orlindetest {

struct Ran {
    orlinde::CommandLineOutcome outcome;
    QString out, err;
};

// `args` without the program's name, which is put first as a shell does.
inline Ran parse(QStringList args)
{
    args.prepend(QStringLiteral("orlinde"));
    Ran r;
    QTextStream out(&r.out), err(&r.err);
    orlinde::CommandLine commandLine;
    r.outcome = commandLine.parse(args, out, err);
    return r;
}

} // namespace orlindetest
