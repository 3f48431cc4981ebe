// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed tables on the command line, without a window:
//
//   orlinde --tables increments|altitude --export FILE.txt|FILE.pdf
//   orlinde --tables polaris [--year 2027] --export FILE.txt|FILE.pdf
//   orlinde --tables reduction --lat 35N [--to 40N] --export FILE.txt|FILE.pdf
//   (and --paper a4|letter beside a .pdf)
//
// writes the table as text (almanac/tablelines.h) or as pages (orlinde/tablepages.h) on
// A4 or Letter (orlinde/pagepaper.h) through the checked write path. It
// reads --lat and --export, which the window's command line shares, with its own rules:
// a whole degree of latitude within 89°; any other option beside it is refused, and so
// is a table the almanac cannot make, before anything is written.

#include <string>
#include <vector>
#include <QString>
#include "orlinde/pagepaper.h"
#include "orlinde/print/tableprinter.h"

class QTextStream;

namespace suite {
class CommandLine;
struct StartOutcome;
}

namespace orlinde {

class TablesCommandLine {
public:
    explicit TablesCommandLine(suite::CommandLine& commandLine);
    // Adds --tables (which runs without a window), --to, --year and --paper.
    void addOptions();

    // After a parse: --tables was given.
    bool asked() const;
    // The refusal of the command line's values for --tables, or an empty text; on success
    // the table's text (or its pages, for a PDF) is kept. Before the application exists (the parse that only
    // chooses the display) it checks nothing.
    QString check();
    // Writes the kept text or draws the kept pages to the --export file: status 0, or 1 with the reason on `err`.
    suite::StartOutcome write(QTextStream& err) const;

private:
    // The Polaris tables of --year (this year without it) into the text or the pages.
    QString checkPolaris();

    suite::CommandLine& commandLine_;
    std::string text_;
    std::vector<PrintedTable> pages_;
    // The reduction tables' pages are made a latitude at a time as they are drawn, so a
    // range of them never holds every page's text at once.
    int firstLatitude_ = 0, lastLatitude_ = 0;
    bool reductionPdf_ = false;
    bool pdf_ = false;
    Paper paper_ = Paper::A4;
};

} // namespace orlinde
