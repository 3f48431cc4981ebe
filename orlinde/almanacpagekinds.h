// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of pages the Almanac Pages window prints, a row each: its name, its caption,
// which of the window's inputs it takes, what it comes to, and the routine that draws it.
// Another kind of pages is one more row of the table in almanacpagekinds.cpp, with a
// routine of the shape of DrawPages (as printTables, orlinde/print/tableprinter.h).
//
// The inputs, as the window's fields hold them and as readPageRequest() reads them:
//   Year              a whole year 1900–2100
//   Latitudes         from, and to (empty: the same), whole degrees within 89° ("38N")
//   Dates             a first date yyyy-mm-dd and a number of days 1–366, the last of
//                     them within the almanac (to 2100-12-31)

#include <functional>
#include <span>
#include <QString>
#include "almanac/civiltime.h"
#include "almanac/outcome.h"

namespace platform {
class DrawingSurface;
}

namespace orlinde {

enum class PageInput : unsigned { Year = 1u << 0, Latitudes = 1u << 1, Dates = 1u << 2 };

constexpr unsigned operator|(PageInput a, PageInput b) { return unsigned(a) | unsigned(b); }

struct PageRequest {
    int year = 2000;
    int firstLatitude = 0;   // whole degrees, north positive
    int lastLatitude = 0;
    almanac::CivilDate firstDate;
    int days = 3;
};

// The window's fields as typed.
struct PageTexts {
    QString year, latFrom, latTo, firstDate, days;
};

// Draws every page of the request on `page`, calling `newPage` between pages (false from
// it ends the drawing); leaves ending the document to the caller. False when a page
// could not be started or there was nothing to draw.
using DrawPages = bool (*)(platform::DrawingSurface& page, const PageRequest& request,
                           const std::function<bool()>& newPage);

struct PageKind {
    const char* name;      // "polaris", as the command line names the tables
    const char* caption;   // as the window lists it, translated in orlinde::AlmanacPages
    unsigned inputs;       // PageInput bits
    // What the pages come to, a line for the window (translated).
    QString (*summary)(const PageRequest& request);
    DrawPages draw;

    bool takes(PageInput input) const { return (inputs & unsigned(input)) != 0; }
};

// In the order the window lists them.
std::span<const PageKind> pageKinds();

// The request from the texts of the inputs `kind` takes (the others are not read), or a
// sentence naming the field that does not read and why.
almanac::Outcome<PageRequest> readPageRequest(const PageKind& kind, const PageTexts& texts);

} // namespace orlinde
