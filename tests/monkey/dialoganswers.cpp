// SPDX-License-Identifier: GPL-3.0-or-later
#include "monkey/dialoganswers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QToolButton>
#include "monkey/monkey.h"
#include "monkey/userevents.h"

namespace monkey {

namespace {

// Answers a window that has opened the way a random user might, and returns one line telling what
// was done. answerDialog picks a helper by the dialog's run-time type, and answerPopup deals with
// menus and drop-down lists; both take their chances from the Monkey's generator. Files chosen or
// written go through its tempPath, so what one answer saves or prints can be offered by a later
// file dialog for opening.
QString classOf(const QWidget* w)
{
    return QString::fromLatin1(w->metaObject()->className());
}

QString answerMessage(QMessageBox* box, Rng& rng)
{
    const QList<QAbstractButton*> choices = box->buttons();
    // Cut to 60 characters and freed of newlines so that the report stays one short line.
    const QString text = box->text().left(60).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (choices.isEmpty()) {
        box->reject();
        return QStringLiteral("message \"%1\": closed").arg(text);
    }
    QAbstractButton* b = choices[rng.below(int(choices.size()))];
    // The texts are read before the click, which may end the box.
    const QString what = QStringLiteral("message \"%1\": %2").arg(text, b->text());
    clickWidget(b);
    return what;
}

// Accepted, the dialog's printer writes a PDF in the temporary folder: a printer the
// machine may have is never used.
QString answerPrinter(QPrintDialog* dialog, Monkey& m)
{
    if (m.rng().chance(0.35)) {
        dialog->reject();
        return QStringLiteral("printer dialog: Cancel");
    }
    const int copies = m.rng().chance(0.8) ? 1 : m.rng().between(2, 3);
    if (auto* box = dialog->findChild<QSpinBox*>(QStringLiteral("copies")))
        box->setValue(copies);
    QPrinter* printer = dialog->printer();
    dialog->accept();
    // Set after accept(), so that nothing accepting writes to the printer can replace the PDF
    // output. A caller waiting in the dialog's exec() resumes only once this function has
    // returned, and so prints with these settings.
    printer->setOutputFormat(QPrinter::PdfFormat);
    // The remainder limits the names to printed-0.pdf to printed-7.pdf; after 19 events the name
    // is printed-3.pdf, replacing any earlier one.
    printer->setOutputFileName(m.tempPath(QStringLiteral("printed-%1.pdf").arg(m.eventsSent() % 8)));
    return QStringLiteral("printer dialog: Print %1 copies to PDF").arg(copies);
}

QString answerPreview(QPrintPreviewDialog* dialog, Rng& rng)
{
    if (rng.chance(0.5)) {
        dialog->reject();
        return QStringLiteral("print preview: closed");
    }
    QList<QToolButton*> tools;
    // Only buttons a user could click now are candidates; findChildren also returns hidden and
    // disabled ones.
    for (QToolButton* b : dialog->findChildren<QToolButton*>())
        if (b->isVisible() && b->isEnabled())
            tools.append(b);
    if (tools.isEmpty()) {
        dialog->reject();
        return QStringLiteral("print preview: closed");
    }
    QToolButton* b = tools[rng.below(int(tools.size()))];
    const QString what = QStringLiteral("print preview: %1").arg(b->toolTip().isEmpty() ? b->text() : b->toolTip());
    clickWidget(b);
    return what;
}

// Files to open: what was saved before, and files written to be refused.
QString fileToOpen(Monkey& m)
{
    Rng& rng = m.rng();
    // Hostile files written by earlier calls lie in this folder too, so they can come up again
    // here.
    const QFileInfoList existing = QDir(m.tempPath(QString())).entryInfoList(QDir::Files);
    if (!existing.isEmpty() && rng.chance(0.5))
        return existing[rng.below(int(existing.size()))].absoluteFilePath();
    QByteArray bytes;
    QString name;
    switch (rng.below(4)) {
    case 0:
        name = QStringLiteral("empty.txt");
        break;
    case 1:
        name = QStringLiteral("garbage.txt");
        for (int n = rng.between(1, 4096); n > 0; --n)
            bytes.append(char(rng.below(256)));
        break;
    case 2: {
        name = QStringLiteral("lines.txt");
        for (int n = rng.between(1, 40); n > 0; --n)
            bytes.append(hostileText(rng).left(200).toUtf8()).append("\r\n");
        break;
    }
    default: {
        // A file saved earlier, cut off anywhere.
        name = QStringLiteral("truncated.txt");
        // Takes the first listed file whose name starts with "plot", as three of the names in
        // fileToSave do. With none there, bytes stays empty and truncated.txt is written empty.
        for (const QFileInfo& f : existing) {
            QFile in(f.absoluteFilePath());
            if (f.fileName().startsWith(QLatin1String("plot")) && in.open(QIODevice::ReadOnly)) {
                bytes = in.readAll();
                // The + 1 lets the whole length be drawn: a 10-byte file keeps 0 to 10 bytes. It
                // also keeps the bound above zero for an empty file.
                bytes.truncate(rng.below(int(bytes.size()) + 1));
                break;
            }
        }
    }
    }
    const QString path = m.tempPath(name);
    QFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(bytes);
    return path;
}

QString fileToSave(Monkey& m)
{
    // Names with and without a suffix, one with a space, a suffix in capitals, an unknown one, a
    // folder that is not created here, and non-ASCII letters, written as UTF-8 bytes and hence
    // read with fromUtf8.
    static const char* const names[] = {
        "plot.txt", "plot", "plot two.txt", "export.pdf", "export.png", "export.svg", "export.PDF",
        "export.bad", "no/such/folder/plot.txt", "\xc3\xbcml\xc3\xa4ut.txt", "diagram"};
    Rng& rng = m.rng();
    // With its suffix the name has 304 characters, more than the 255 that common file systems
    // allow.
    if (rng.chance(0.05))
        return m.tempPath(QString(300, QLatin1Char('x')) + QStringLiteral(".txt"));
    return m.tempPath(QString::fromUtf8(names[rng.below(int(std::size(names)))]));
}

QString answerFile(QFileDialog* dialog, Monkey& m)
{
    if (m.rng().chance(0.3)) {
        dialog->reject();
        return QStringLiteral("file dialog: Cancel");
    }
    const QString path = dialog->acceptMode() == QFileDialog::AcceptOpen ? fileToOpen(m) : fileToSave(m);
    dialog->selectFile(path);
    const QString what = QStringLiteral("file dialog \"%1\": %2").arg(dialog->windowTitle(), QFileInfo(path).fileName().left(40));
    // accept() is protected in QFileDialog but public and virtual in QDialog, so the call through
    // the base class still reaches the override.
    static_cast<QDialog*>(dialog)->accept();   // QFileDialog's own accept(), which checks the name
    return what;
}

} // namespace

QString answerPopup(QWidget* popup, Monkey& m)
{
    Rng& rng = m.rng();
    if (auto* menu = qobject_cast<QMenu*>(popup)) {
        const QList<QAction*> actions = menu->actions();
        if (actions.isEmpty() || rng.chance(0.3)) {
            sendKey(menu, Qt::Key_Escape);
            return QStringLiteral("menu: Escape");
        }
        QAction* a = actions[rng.below(int(actions.size()))];
        menu->setActiveAction(a);
        // Read before Return is sent, since the triggered action may do away with the menu.
        const QString what = QStringLiteral("menu: %1").arg(a->text());
        sendKey(menu, Qt::Key_Return);
        return what;
    }
    QPointer<QWidget> alive(popup);
    // The pop-up of a combo box holds its list as a child view. The chance is drawn only when a
    // view with a model was found.
    if (auto* view = popup->findChild<QAbstractItemView*>(); view && view->model() && !rng.chance(0.3)) {
        const int rows = view->model()->rowCount();
        // An empty list has no row to choose and is left with Escape below.
        if (rows > 0) {
            const int row = rng.below(rows);
            view->setCurrentIndex(view->model()->index(row, 0));
            sendKey(view, Qt::Key_Return);
            return QStringLiteral("list pop-up: row %1").arg(row);
        }
    }
    sendKey(popup, Qt::Key_Escape);
    if (alive && alive->isVisible())
        alive->close();
    return QStringLiteral("pop-up %1: Escape").arg(classOf(popup));
}

QString answerDialog(QWidget* dialog, Monkey& m)
{
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        return answerMessage(box, m.rng());
    if (auto* print = qobject_cast<QPrintDialog*>(dialog))
        return answerPrinter(print, m);
    if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog))
        return answerPreview(preview, m.rng());
    if (auto* files = qobject_cast<QFileDialog*>(dialog))
        return answerFile(files, m);
    // Must stay after the casts above: those four classes derive from QDialog and would match here
    // as well, losing their own answers.
    if (auto* other = qobject_cast<QDialog*>(dialog)) {
        if (m.rng().chance(0.5)) {
            other->accept();
            return QStringLiteral("%1: accepted").arg(classOf(dialog));
        }
        other->reject();
        return QStringLiteral("%1: rejected").arg(classOf(dialog));
    }
    dialog->close();
    return QStringLiteral("%1: closed").arg(classOf(dialog));
}

} // namespace monkey
