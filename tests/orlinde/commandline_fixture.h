// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// orlinde's command line parsed in-process: what it decided and what it printed on each
// stream, as a user's shell would see them.
#include <string>
#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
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

// `args` with `option` set to `value`: the value after the option replaced, or the two
// appended when the option is not there.
inline QStringList withOption(QStringList args, const QString& option, const QString& value)
{
    const qsizetype at = args.indexOf(option);
    if (at >= 0)
        args[at + 1] = value;
    else
        args << option << value;
    return args;
}

// `args` without `option` and its value.
inline QStringList withoutOption(QStringList args, const QString& option)
{
    args.remove(args.indexOf(option), 2);
    return args;
}

// Refused as the command line refuses: status 2, nothing on stdout, "orlinde: " and the
// message, then the --help hint.
inline void expectRefused(const Ran& r, const std::string& message)
{
    EXPECT_TRUE(r.outcome.exitNow);
    EXPECT_EQ(r.outcome.exitCode, 2);
    EXPECT_EQ(r.out.toStdString(), "");
    EXPECT_EQ(r.err.toStdString(), "orlinde: " + message + "\nTry 'orlinde --help'.\n");
}

// The bytes of a file a mode wrote; empty when there is none.
inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A folder of the test's own for the files the modes write.
class ExportTest : public testing::Test {
protected:
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The mode run with --export to the file `name`, which it must write with nothing
    // on the standard output or error; the file's bytes.
    QByteArray exported(QStringList args, const char* name)
    {
        args << QStringLiteral("--export") << file(name);
        const Ran r = parse(args);
        EXPECT_TRUE(r.outcome.exitNow);
        EXPECT_EQ(r.outcome.exitCode, 0);
        EXPECT_EQ(r.err.toStdString(), "");
        EXPECT_EQ(r.out.toStdString(), "");
        return bytesOf(file(name));
    }

    QTemporaryDir dir;
};

} // namespace orlindetest
