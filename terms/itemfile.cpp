// SPDX-License-Identifier: GPL-3.0-or-later
#include "terms/itemfile.h"

#include <QDir>
#include <QFileInfo>
#include "platform/files/datafiles.h"

namespace terms {

namespace {
// Finds the item file by trying places in order and returning the first that holds a regular file,
// with the platform's lookup as the last resort.
const QString quiz = QStringLiteral("tallowin");
const QString name = QStringLiteral("q.txt");
}

QString itemFilePathFrom(const QString& folder)
{
    const QString beside = folder + QDir::separator() + name;
    if (QFileInfo(beside).isFile())
        return beside;
    // From /b/varnaby this gives /b/tallowin/q.txt; cleanPath folds the ".." away.
    const QString sibling = QDir::toNativeSeparators(QDir::cleanPath(folder + QStringLiteral("/../") + quiz + QLatin1Char('/') + name));
    if (QFileInfo(sibling).isFile())
        return sibling;
    return platform::dataFilePathFrom(folder, quiz, name);
}

QString itemFilePath()
{
    return itemFilePathFrom(platform::programFolder());
}

} // namespace terms
