// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface/recordingpage.h"

#include <algorithm>
#include <cmath>
#include "platform/surface/color.h"

namespace platform {

namespace {

// Collects printed output in memory: drawing goes into one image per page while record() lists the
// figures beside it. beginPaint(), record() and newPage() all go through openDocument(), so
// whichever comes first starts the document. newPage() and endDoc() store the current image and
// reset it to white; endDoc() also moves the document to the ended list.
constexpr Color kPaper = rgb(255, 255, 255);

int sidePixels(double inches, double dpi)
{
    const double px = inches * dpi;
    if (!std::isfinite(px) || px <= 0.0)
        return 0;
    // Capped while still a double, since converting an out-of-range value to int is undefined. 2.5
    // inches at 203 dpi are 507.5, rounded to 508.
    return int(std::min(std::round(px), double(ImageSurface::kMaxSide)));
}

double validDpi(double dpi) { return std::isfinite(dpi) && dpi > 0.0 ? dpi : 96.0; }

} // namespace

RecordingPage::RecordingPage(double widthInches, double heightInches, double dpiX, double dpiY)
    : ImageSurface(sidePixels(widthInches, validDpi(dpiX)), sidePixels(heightInches, validDpi(dpiY)),
                   validDpi(dpiX), validDpi(dpiY))
{
}

RecordingPage::~RecordingPage() = default;

void RecordingPage::openDocument()
{
    if (open_)
        return;
    open_ = true;
    page_ = 0;
    current_ = RecordedDocument();
    resetImage(kPaper);
}

bool RecordingPage::endDoc()
{
    if (!open_)
        return true;
    current_.pages.push_back(image());
    ended_.push_back(std::move(current_));
    // A moved-from document has unspecified content; a fresh one keeps primitives() empty between
    // documents.
    current_ = RecordedDocument();
    open_ = false;
    resetImage(kPaper);
    return true;
}

bool RecordingPage::newPage()
{
    // With none open this starts a document, so its blank first page is kept and drawing goes on
    // with page_ at 1.
    openDocument();
    current_.pages.push_back(image());
    resetImage(kPaper);
    ++page_;
    return true;
}

bool RecordingPage::documentOpen() const { return open_; }
int RecordingPage::documentsEnded() const { return int(ended_.size()); }
const std::vector<RecordedDocument>& RecordingPage::documents() const { return ended_; }
const std::vector<PagePrimitive>& RecordingPage::primitives() const { return current_.primitives; }

std::vector<PagePrimitive> RecordingPage::primitivesOfKind(PrimitiveKind kind) const
{
    const std::vector<PagePrimitive>* source = &current_.primitives;
    if (!open_ && !ended_.empty())
        source = &ended_.back().primitives;
    std::vector<PagePrimitive> out;
    std::copy_if(source->begin(), source->end(), std::back_inserter(out),
                 [kind](const PagePrimitive& p) { return p.kind == kind; });
    return out;
}

const QImage& RecordingPage::pageImage() const { return image(); }

QPainter* RecordingPage::beginPaint()
{
    // Opening resets the image, so it comes before painting on it begins.
    openDocument();
    return ImageSurface::beginPaint();
}

std::int64_t RecordingPage::devicePixel(int, int) const { return -1; }

void RecordingPage::clearDevice(Color) {}

bool RecordingPage::recordsPrimitives() const { return true; }

void RecordingPage::record(const PagePrimitive& primitive)
{
    openDocument();
    current_.primitives.push_back(primitive);
    // The zero-based index this page will have in pages once newPage() or endDoc() stores it.
    current_.primitives.back().page = page_;
}

} // namespace platform
