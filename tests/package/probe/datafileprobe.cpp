// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where a program in this probe's folder would find its data files, one line per
// <program> <name> pair of arguments. The package test puts a copy into the staged bin/
// folder, so that the lookup runs against the installed layout as the programs see it.
#include <QCoreApplication>
#include <QTextStream>

#include "platform/files/datafiles.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.size() % 2 != 0) {
        QTextStream(stderr) << "usage: datafileprobe <program> <name> [<program> <name>...]\n";
        return 2;
    }
    QTextStream out(stdout);
    for (qsizetype i = 0; i < args.size(); i += 2)
        out << platform::dataFilePath(args[i], args[i + 1]) << '\n';
    return 0;
}
