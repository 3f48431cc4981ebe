// SPDX-License-Identifier: GPL-3.0-or-later
// varnaby's Paste: the clipboard's lines each taken as a well-formed item, refused by
// its number as no item, or refused as one the sheet would not draw, in order, the blank
// ones skipped; what was taken, copied again, is pasted again as it is, and the paste's
// message is there exactly when a line was refused.
#include "fuzzcheck.h"
#include "varnaby/pastelines.h"

using namespace varnaby;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::typedText(data, size);
    const QStringList lines = clipboardLines(text);
    qsizetype nonBlank = 0;
    for (const QString& line : lines)
        nonBlank += line.trimmed().isEmpty() ? 0 : 1;

    const PasteReading r = readPastedText(text);
    FUZZ_CHECK(r.items.size() + r.refused.size() + r.undrawable.size() == nonBlank, text);
    for (const QString& item : r.items)
        FUZZ_CHECK(isWellFormedItem(item) && item == item.trimmed() && !item.isEmpty(), text);
    int before = 0;
    for (const int line : r.refused) {
        FUZZ_CHECK(line > before && line <= lines.size() && !lines[line - 1].trimmed().isEmpty(), text);
        before = line;
    }
    FUZZ_CHECK(pasteRefusalMessage(r.refused).isEmpty() == r.refused.isEmpty(), text);
    before = 0;
    for (const UndrawableLine& u : r.undrawable) {
        FUZZ_CHECK(u.line > before && u.line <= lines.size() && !r.refused.contains(u.line)
                       && isWellFormedItem(lines[u.line - 1].trimmed()),
                   text);
        before = u.line;
    }
    FUZZ_CHECK(pasteMessage(r).isEmpty() == (r.refused.isEmpty() && r.undrawable.isEmpty()), text);

    const PasteReading again = readPastedText(copyText(r.items, -1));
    FUZZ_CHECK(again.items == r.items && again.refused.isEmpty(), text);
    return 0;
}
