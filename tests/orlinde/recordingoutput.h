// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A print target on a recording page of 8 x 10.5 inches at unequal resolutions, whose
// printer dialog gives a fixed answer and whose page can fail to begin or to end.

#include <optional>
#include "platform/printtarget.h"
#include "platform/surface/recordingpage.h"

namespace printtest {

class FailingPage : public platform::RecordingPage {
public:
    enum class Fail { None, Begin, End };
    explicit FailingPage(Fail f) : RecordingPage(8.0, 10.5, 600, 300), fail(f) {}
    bool endDoc() override
    {
        const bool ok = RecordingPage::endDoc();
        return fail == Fail::End ? false : ok;
    }
    Fail fail;

protected:
    QPainter* beginPaint() override { return fail == Fail::Begin ? nullptr : RecordingPage::beginPaint(); }
};

class RecordingOutput : public platform::PrintTarget {
public:
    explicit RecordingOutput(std::optional<int> answer, FailingPage::Fail fail = FailingPage::Fail::None)
        : page_(fail), answer_(answer)
    {
    }
    std::optional<int> askCopies(QWidget*) override
    {
        ++asked;
        return answer_;
    }
    platform::DrawingSurface& page() override { return page_; }
    bool documentBegun() const override { return page_.documentOpen(); }

    FailingPage page_;
    std::optional<int> answer_;
    int asked = 0;
};

} // namespace printtest
