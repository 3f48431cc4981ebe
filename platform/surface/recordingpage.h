// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printer page in memory, for tests of printed output: the same semantics as
// PrinterPage (printable area, its own x and y resolution, twips by default, the
// first drawing opens a document, endDoc() ends it, Point() gives −1), drawing into
// an image per page and keeping a list of every figure in inches.

#include <vector>
#include <QImage>
#include "platform/surface/imagesurface.h"
#include "platform/surface/pageprimitive.h"

namespace platform {

struct RecordedDocument {
    std::vector<PagePrimitive> primitives;
    std::vector<QImage> pages;
};

class RecordingPage : public ImageSurface {
public:
    // A printable area of the given inches at dpiX × dpiY device pixels per inch
    // (each side at most ImageSurface::kMaxSide pixels).
    RecordingPage(double widthInches, double heightInches, double dpiX, double dpiY);
    ~RecordingPage() override;

    bool endDoc() override;
    bool newPage();
    bool documentOpen() const;
    int documentsEnded() const;
    const std::vector<RecordedDocument>& documents() const;
    // The open document's figures so far (empty when none is open).
    const std::vector<PagePrimitive>& primitives() const;
    // The figures of one kind, of the open document or else of the last ended one.
    std::vector<PagePrimitive> primitivesOfKind(PrimitiveKind kind) const;
    // The page being drawn (blank when no document is open).
    const QImage& pageImage() const;

protected:
    QPainter* beginPaint() override;
    std::int64_t devicePixel(int x, int y) const override;
    void clearDevice(Color background) override;
    bool recordsPrimitives() const override;
    void record(const PagePrimitive& primitive) override;

private:
    void openDocument();

    bool open_ = false;
    int page_ = 0;
    RecordedDocument current_;
    std::vector<RecordedDocument> ended_;
};

} // namespace platform
